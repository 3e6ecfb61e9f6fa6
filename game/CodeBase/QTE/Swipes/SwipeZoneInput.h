#pragma once
// Records one gesture from a press to its release and hands it to the swipe game, which decides
// what it was. Its own rectangle is a practically invisible touch surface; forwarders elsewhere
// on the screen can start the same gesture. The release reaches the surface that took the press
// wherever the pointer is let go, so a gesture may end anywhere.
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace CodeBase {

class SwipeZoneInput : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
 public:
  // Target
  engine::Ref<SwipeArrowsGameplay> gameplay;
  const SwipeArrowsConfig* config = nullptr;  // stored only
  // Собственный приём событий
  bool handleOwnPointerEvents = true;

  // A press starts (or restarts) the gesture; the release ends it once.
  void BeginSwipe(const engine::ui::PointerEventData& e);
  void EndSwipe(const engine::ui::PointerEventData& e);
  void BeginSwipe(engine::Vec2 screenPos, float timestamp);
  void EndSwipe(engine::Vec2 screenPos, float timestamp);

  void OnPointerDown(const engine::ui::PointerEventData& e) override;
  void OnPointerUp(const engine::ui::PointerEventData& e) override;
  void Awake() override;

  bool Armed() const { return _armed; }
  void SetRaycastSurface(bool ensure, float alpha) {
    ensureRaycastGraphic = ensure;
    invisibleAlpha = alpha;
  }

 private:
  // Raycast (для собственного приёма)
  bool ensureRaycastGraphic = true;
  float invisibleAlpha = 0.001f;

  engine::Vec2 _startPos{};
  float _startTime = 0;
  bool _armed = false;
};

}  // namespace CodeBase
