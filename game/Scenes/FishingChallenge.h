#pragma once
// The forest's one challenge: the fishing slider `Fishing` in the play panel's area (its pointer
// track with the band beside it and the catch bar), the fishing music, and its props under
// `World/Props/Fishing`, the outcome effects at the line's end. Its outcomes play the character's
// action and fail animations and its happy and sad faces.
#include "Scenes/SceneCheck.h"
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
class EmojiController;
class FishingScoringSlider;
}  // namespace CodeBase

namespace Scenes {

inline constexpr const char* kForestDefaultChallenge = "Challenges/Fishing";

// Adds the set to `activator` and returns its slider (inactive until the activator shows it).
// `faces` may be null: the set then plays no faces.
CodeBase::FishingScoringSlider& AddFishingSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea,
                                              engine::GameObject& world, engine::Vec2 effectsAt,
                                              CodeBase::EmojiController* faces, const engine::AssetDatabase& data,
                                              const SceneCheck& check);

}  // namespace Scenes
