/*
 * Sets up the touch surface on creation if asked to, then passes on each press position, or drops
 * it when no game is set.
 */
#include "CodeBase/QTE/Rhythm/RhythmLaneButton.h"

#include "CodeBase/QTE/InvisibleTouchSurface.h"
#include "engine/GameObject.h"

namespace CodeBase {

void RhythmLaneButton::Awake() {
  if (ensureRaycastGraphic) MakeInvisibleTouchSurface(Owner(), invisibleAlpha);
}

void RhythmLaneButton::OnPointerDown(const engine::ui::PointerEventData& e) {
  if (RhythmGameplay* game = gameplay.Get()) game->TryHitAtScreenPosition(e.position);
}

}  // namespace CodeBase
