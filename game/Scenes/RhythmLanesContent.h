#pragma once
// The rhythm lanes as the play area shows them: four lane columns across the middle of the area,
// each with a spawn zone at its top and a hit zone 96 tall near its bottom that is also the
// lane's touch surface (`Lanes/<n>`, left to right), and the notes' container over the whole area.
// The game's object starts inactive, so nothing spawns before the mini-game is first shown.
#include "CodeBase/QTE/Rhythm/RhythmConfig.h"
#include "CodeBase/QTE/Rhythm/RhythmGameplay.h"
#include "CodeBase/QTE/Rhythm/RhythmLaneButton.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

// A note: a 112 x 112 image anchored and pivoted at its container's pivot, so its anchored
// position is its position in the container.
engine::Prefab RhythmNotePrefab();

struct RhythmLanesContent {
  CodeBase::RhythmGameplay* gameplay = nullptr;         // on `Rhythm`, inactive
  std::vector<CodeBase::RhythmLaneButton*> laneButtons;  // on `Rhythm/Lanes/<n>`
};

// Builds `Rhythm` as the last child of `area`, with `Tracks/<n>` (the lanes' look), `Spawns/<n>`,
// `Notes` (the container) and `Lanes/<n>` (hit zones and lane buttons, drawn over the notes).
RhythmLanesContent BuildRhythmLanes(engine::ui::RectTransform& area, const CodeBase::RhythmConfig* config);

}  // namespace Scenes
