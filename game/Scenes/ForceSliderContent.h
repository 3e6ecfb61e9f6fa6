#pragma once
// The pump meter as the play area shows it: a tall rounded track at the area's right with the
// meter filling from the bottom in the views' colour and the target band over it. The game's
// object starts inactive, so it neither drains nor scores before it is first shown.
#include "CodeBase/QTE/Configs/ForceSliderConfig.h"
#include "CodeBase/QTE/ForceSliderScoringZone.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

// Builds `ForceSlider` (with `Track`, `Meter`, `Meter/Fill`, `Zone`, `Zone/Band`) as the last child
// of `area`.
CodeBase::ForceSliderScoringZone& BuildForceSlider(engine::ui::RectTransform& area,
                                                   const SliderScoring::Configs::ForceSliderConfig* config);

}  // namespace Scenes
