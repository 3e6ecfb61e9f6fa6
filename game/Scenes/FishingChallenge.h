#pragma once
// The forest's one challenge: the fishing slider `Fishing` in the play panel's area (its pointer
// track with the band, and the catch bar beside it) with the fishing music and the outcome
// effects at the line's end, as a scene set of the activator.
#include "engine/Math.h"

namespace engine {
class AssetDatabase;
class GameObject;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace CodeBase {
class ChallengeActivator;
class FishingScoringSlider;
}  // namespace CodeBase

namespace Scenes {

class SceneCheck;

inline constexpr const char* kForestDefaultChallenge = "Challenges/Fishing";

// Adds the set to `activator` and returns its slider (inactive until the activator shows it).
CodeBase::FishingScoringSlider& AddFishingSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea,
                                              engine::GameObject& world, engine::Vec2 effectsAt,
                                              const engine::AssetDatabase& data, const SceneCheck& check);

}  // namespace Scenes
