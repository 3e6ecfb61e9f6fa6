#pragma once
// A further practically invisible touch surface that hands its presses and releases to a gesture
// recorder, so several areas of the screen start one and the same gesture.
#include "CodeBase/QTE/Swipes/SwipeZoneInput.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace CodeBase {

class SwipeInputForwarder : public engine::Component,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
 public:
  engine::Ref<SwipeZoneInput> target;

  void OnPointerDown(const engine::ui::PointerEventData& e) override;
  void OnPointerUp(const engine::ui::PointerEventData& e) override;
  void Awake() override;

  void SetRaycastSurface(bool ensure, float alpha) {
    ensureRaycastGraphic = ensure;
    invisibleAlpha = alpha;
  }

 private:
  // Raycast
  bool ensureRaycastGraphic = true;
  float invisibleAlpha = 0.001f;
};

}  // namespace CodeBase
