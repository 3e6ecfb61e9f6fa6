#pragma once
// The play panel's full-screen tap surface. It reports a press at once, then ignores presses for
// 0.1 s of game time. The re-arm waits in game time: while time is stopped one press still gets
// through, and the next only once time has run for 0.1 s. It is a delayed call, which survives
// the tap area being hidden, so taps never die for good.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace CodeBase {

class UI_Pointer : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  // Raised on the press, despite its name.
  engine::Event<const engine::ui::PointerEventData&> onPointerUp;

  void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
  bool CanTap() const { return _canTap; }

 private:
  void ActivateTap();

  bool _canTap = true;
  const float _cooldown = 0.1f;
};

}  // namespace CodeBase
