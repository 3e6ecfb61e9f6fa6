#pragma once
// The swipe arrows game as the play area shows it: a track across the area with the spawn zone
// at its left and a hit zone 96 wide on the same row, the arrow template, and the touch surface
// `Swipe` that records the gestures over the whole area. The game's object starts inactive, so
// nothing spawns before the mini-game is first shown.
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"
#include "CodeBase/QTE/Swipes/SwipeZoneInput.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

// An arrow: a 120 x 120 image anchored and pivoted at its container's pivot, so its anchored
// position is its position in the container.
engine::Prefab SwipeArrowPrefab();

struct SwipeArrowsContent {
  CodeBase::SwipeArrowsGameplay* gameplay = nullptr;  // on `SwipeArrows`, inactive
  CodeBase::SwipeZoneInput* input = nullptr;           // on `Swipe`
};

// Builds `SwipeArrows` (the game, with `Track`, `Track/Spawn`, `Track/Hit`) and `Swipe` (the
// recorder, stretched over the area) as the last children of `area`; whatever the caller adds
// afterwards (the close button) draws over them and takes its presses first.
SwipeArrowsContent BuildSwipeArrows(engine::ui::RectTransform& area, const CodeBase::SwipeArrowsConfig* config);

}  // namespace Scenes
