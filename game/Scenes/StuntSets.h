#pragma once
// The home scene's pump-up, guitar and dance sets, one per challenge, each added to the
// activator's list:
// - its mini-game in the play area, inactive until the activator shows it: the force meter
//   (`ForceSlider`), the rhythm lanes (`Rhythm`, lane buttons at `Rhythm/Lanes/<n>`) or the swipe
//   arrows (`SwipeArrows`, with the gesture surface `Swipe` over the area);
// - its music;
// - its props under `World/Props/<Type>`, with the stunt effects (`Effects`) whose two bursts the
//   activator switches with the props, so only the chosen challenge's effects play;
// - the scene's bindings of its outcomes: a success plays the character's action and a happy face,
//   a failure the fail animation and a sad face.
// The rhythm and swipe games hide the play panel's tap area (`Tap`) while they are shown.
#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"
#include "Scenes/SceneCheck.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

void AddPumpUpSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                  const engine::AssetDatabase& data, const SceneCheck& check);
void AddGuitarPlaySet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea,
                      engine::GameObject& world, const engine::AssetDatabase& data, const SceneCheck& check);
void AddDanceSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                 const engine::AssetDatabase& data, const SceneCheck& check);

// All three, in unlock order.
void AddStuntSets(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                  const engine::AssetDatabase& data, const SceneCheck& check);

}  // namespace Scenes
