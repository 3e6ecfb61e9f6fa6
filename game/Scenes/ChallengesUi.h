#pragma once
// The challenge part of a content scene.
// - `UI/Challenges`: the challenges panel, a card over the room with one entry per listed
//   challenge under `List/<Type>`, `Play` and `Close`; hidden until the menu opens it.
// - The challenge activator (`World/Challenges`), the character's speed on the character, and one
//   scene set per challenge the scene can play: its mini-game inside the play area, its music and
//   its props under `World/Props/<Type>`, among them the outcome effects `Effects`.
// The panel lists, in unlock order, only the challenges whose set the scene has; a default or a
// listed challenge without a set is reported as a missing reference.
#include <vector>

#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"
#include "CodeBase/Gameplay/Challenges/ChallengesView.h"
#include "CodeBase/Infrastructure/MusicType.h"
#include "CodeBase/Infrastructure/SoundType.h"
#include "CodeBase/Menu/GameplayView.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "Scenes/SceneCheck.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

// The home scene's challenges, in unlock order, by asset name.
inline constexpr const char* kHomeChallenges[] = {"Challenges/SpaghettiBreak", "Challenges/PumpUp",
                                                  "Challenges/GuitarPlay", "Challenges/Dance"};
inline constexpr const char* kHomeDefaultChallenge = "Challenges/SpaghettiBreak";
// Where every set's outcome bursts go off in the world: over the character's head.
inline constexpr engine::Vec2 kStuntEffectsAt{0, -1.2f};

// The entry template: card, picture, name, threshold, selection frame and lock overlay.
engine::Prefab ChallengeEntryPrefab();

CodeBase::ChallengesView& BuildChallengesPanel(engine::ui::RectTransform& ui, CodeBase::LevelUpButton* levelUpButton);

// The activator under `world`, with a PlayerAnimator on the character's object driving `character`
// (reported when missing); `view` may be null (the forest).
CodeBase::ChallengeActivator& BuildChallengeActivator(engine::GameObject& world, engine::Animator* character,
                                                      CodeBase::ChallengesView* view, const SceneCheck& check);

// A new scene set of `type` for `slider`, which the caller has placed in the play area: the music,
// and the props `World/Props/<Type>` (the set's first object, off until the challenge is chosen)
// with the outcome effects `Effects` playing `successSound` and `failSound` at `effectsAt`. Their
// two bursts are switched with the props, which gates them to this challenge. The character
// answers the outcomes: the action animation and a happy face on a success, the fail animation
// and a sad face on a failure.
CodeBase::ChallengeObjects& AddChallengeSet(CodeBase::ChallengeActivator& activator, engine::GameObject& world,
                                            CodeBase::ChallengeType type, CodeBase::BaseScoringSlider& slider,
                                            CodeBase::MusicType music, CodeBase::SoundType successSound,
                                            CodeBase::SoundType failSound, engine::Vec2 effectsAt);

// The spaghetti set: the vertical slider in the play area, the spaghetti music and the spaghetti
// held before the character, which breaks on a success and is whole again after a failure.
void AddSpaghettiSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea,
                     engine::GameObject& world, const engine::AssetDatabase& data, const SceneCheck& check);

// The panel's list: of `names`, in their order, the loaded challenges whose set exists.
std::vector<const CodeBase::Challenge*> ChallengesWithSets(CodeBase::ChallengeActivator& activator,
                                                           const engine::AssetDatabase& data,
                                                           const std::vector<const char*>& names);

// Hands every set's mini-game to the play panel, in set order, so every tap and reset reaches it.
// Called once, after the scene has added its last set.
void GiveSetsToPlayPanel(const CodeBase::ChallengeActivator& activator, CodeBase::GameplayView& play);

// Reports the default and every listed challenge that has no set of its type.
void ReportChallengesWithoutSet(CodeBase::ChallengeActivator& activator, const SceneCheck& check);

}  // namespace Scenes
