#pragma once
// The world dressing of the stunts, for each challenge's props: the breaking spaghetti and a pair
// of outcome effects. The effects are gated by their two burst objects' own flags, so the
// challenge switches `Effects/Success` and `Effects/Fail` themselves with its other objects: then
// only the chosen challenge's effects play.
#include "CodeBase/Gameplay/FX_Controller.h"
#include "CodeBase/Gameplay/SpaghettiBreakController.h"
#include "CodeBase/Infrastructure/SoundType.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "engine/GameObject.h"

namespace Scenes {

// `Spaghetti` under `props`: the whole spaghetti held before the character (`Whole`), the break
// burst (`Break`) and five pieces (`Pieces/<n>`) that fly a little apart and fade out over 0.8 s.
CodeBase::SpaghettiBreakController& BuildSpaghettiProp(engine::GameObject& props, engine::Vec2 position);

// `Effects` under `props`: the success and failure bursts (`Success`, `Fail`, green and red
// sparks at `position`) and the controller that plays them with the two sounds for `slider`.
CodeBase::FX_Controller& BuildStuntEffects(engine::GameObject& props, CodeBase::BaseScoringSlider& slider,
                                           CodeBase::SoundType success, CodeBase::SoundType fail,
                                           engine::Vec2 position);

}  // namespace Scenes
