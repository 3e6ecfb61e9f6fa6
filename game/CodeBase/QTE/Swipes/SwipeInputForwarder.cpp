/*
 * Passes its presses and releases to the target zone through BeginSwipe and EndSwipe, which do not
 * test handleOwnPointerEvents, so forwarding works even while the zone ignores its own events.
 */
#include "CodeBase/QTE/Swipes/SwipeInputForwarder.h"

#include "CodeBase/QTE/InvisibleTouchSurface.h"
#include "engine/GameObject.h"

namespace CodeBase {

void SwipeInputForwarder::Awake() {
  if (ensureRaycastGraphic) MakeInvisibleTouchSurface(Owner(), invisibleAlpha);
}

void SwipeInputForwarder::OnPointerDown(const engine::ui::PointerEventData& e) {
  if (SwipeZoneInput* zone = target.Get()) zone->BeginSwipe(e);
}

void SwipeInputForwarder::OnPointerUp(const engine::ui::PointerEventData& e) {
  if (SwipeZoneInput* zone = target.Get()) zone->EndSwipe(e);
}

}  // namespace CodeBase
