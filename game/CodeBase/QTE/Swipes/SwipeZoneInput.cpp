/*
 * Stores the place and real time of a press, then passes them with the release to TrySwipe. The
 * zone's own events and the forwarders' share this one start point, so a second press before the
 * release replaces the first.
 */
#include "CodeBase/QTE/Swipes/SwipeZoneInput.h"

#include "CodeBase/QTE/InvisibleTouchSurface.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace CodeBase {

namespace {
float RealNow() { return static_cast<float>(engine::Engine::Current().Frame().realNow); }
}  // namespace

void SwipeZoneInput::Awake() {
  // A zone fed by forwarders alone gets no touch surface.
  if (ensureRaycastGraphic && handleOwnPointerEvents) MakeInvisibleTouchSurface(Owner(), invisibleAlpha);
}

void SwipeZoneInput::BeginSwipe(const engine::ui::PointerEventData& e) { BeginSwipe(e.position, RealNow()); }

void SwipeZoneInput::EndSwipe(const engine::ui::PointerEventData& e) { EndSwipe(e.position, RealNow()); }

void SwipeZoneInput::BeginSwipe(engine::Vec2 screenPos, float timestamp) {
  _startPos = screenPos;
  _startTime = timestamp;
  _armed = true;
}

void SwipeZoneInput::EndSwipe(engine::Vec2 screenPos, float timestamp) {
  if (!_armed) return;
  // Disarmed before the game is called, so a second release without a new press is ignored.
  _armed = false;
  if (SwipeArrowsGameplay* game = gameplay.Get()) game->TrySwipe(_startPos, screenPos, timestamp - _startTime);
}

void SwipeZoneInput::OnPointerDown(const engine::ui::PointerEventData& e) {
  if (handleOwnPointerEvents) BeginSwipe(e);
}

void SwipeZoneInput::OnPointerUp(const engine::ui::PointerEventData& e) {
  if (handleOwnPointerEvents) EndSwipe(e);
}

}  // namespace CodeBase
