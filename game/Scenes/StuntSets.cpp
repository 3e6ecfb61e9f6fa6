/*
 * Assembles three challenges: pump up, guitar and dance. Each function reads its config asset,
 * builds the game's interface in the play area, registers a set with the activator, and then hangs
 * sprites on that set's props object. The force meter is handed over as the scoring slider itself,
 * while the rhythm and swipe games go through an adapter component. A missing config is reported
 * but does not stop the assembly, so the set is registered either way.
 */
#include "Scenes/StuntSets.h"

#include "CodeBase/QTE/Rhythm/RhythmScoringAdapter.h"
#include "CodeBase/QTE/Swipes/SwipeScoringAdapter.h"
#include "Scenes/ChallengesUi.h"
#include "Scenes/ForceSliderContent.h"
#include "Scenes/RhythmLanesContent.h"
#include "Scenes/SwipeArrowsContent.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

namespace {

using CodeBase::ChallengeType;
using CodeBase::MusicType;
using CodeBase::SoundType;

// Lower than the 30 that StuntProps.cpp uses under the same name, so the spaghetti and the bursts
// are drawn over these props.
constexpr int kPropOrder = 20;  // before the character

// The set's props object, `World/Props/<Type>`.
engine::GameObject& OwnProps(const CodeBase::ChallengeObjects& set) { return *set.challengeObjects.front().Get(); }

// Position and rotation are local to the set's props object, so the sprite moves and hides with
// it.
void Prop(engine::GameObject& own, const char* name, const char* sprite, engine::Vec2 position, engine::Vec2 size,
          float rotation = 0) {
  auto& obj = engine::GameObject::Create(name, &own);
  obj.SetLocalPosition({position.x, position.y, 0});
  obj.SetLocalRotation(rotation);
  auto& picture = obj.AddComponent<engine::SpriteRenderer>();
  picture.sprite = sprite;
  picture.size = size;
  picture.sortingOrder = kPropOrder;
}

// The play panel's tap area, which the rhythm and swipe games hide while they are shown.
engine::GameObject* TapArea(engine::ui::RectTransform& playArea, const SceneCheck& check, const engine::GameObject& game) {
  // Looked up by name, so renaming the object in the play area breaks the link. A miss is reported
  // against `game` and returned as null, which the callers pass on to their adapter.
  engine::GameObject* tap = playArea.Owner().Find("Tap");
  if (!tap) check.Missing(game, "tapButton", "no Tap in the play area; the tap area stays as it is");
  return tap;
}

}  // namespace

void AddPumpUpSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                  const engine::AssetDatabase& data, const SceneCheck& check) {
  const auto* config = data.Get<SliderScoring::Configs::ForceSliderConfig>("Scoring/ForceSliderConfig");
  CodeBase::ForceSliderScoringZone& meter = BuildForceSlider(playArea, config);
  // Reported after the meter is built, because the report needs the meter's object to refer to.
  if (!config) check.Missing(meter.Owner(), "config", "no Scoring/ForceSliderConfig asset; the meter scores nothing");

  // The set's props object exists only once this call has returned, so the props come after it.
  const CodeBase::ChallengeObjects& set = AddChallengeSet(activator, world, ChallengeType::PumpUp, meter, MusicType::Pump,
                                                          SoundType::PumpUp, SoundType::Farting, kStuntEffectsAt);
  Prop(OwnProps(set), "Dumbbells", "prop_dumbbells", {-3.0f, -4.9f}, {2.4f, 2.0f});
  Prop(OwnProps(set), "Pump", "prop_pump", {2.3f, -4.7f}, {1.2f, 2.0f});
}

void AddGuitarPlaySet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea,
                      engine::GameObject& world, const engine::AssetDatabase& data, const SceneCheck& check) {
  const auto* config = data.Get<CodeBase::RhythmConfig>("Rhythm/GuitarConfigs");
  // The builder is given the config even when it is null, and the lanes are made all the same.
  const RhythmLanesContent lanes = BuildRhythmLanes(playArea, config);
  if (!config) check.Missing(lanes.gameplay->Owner(), "config", "no Rhythm/GuitarConfigs asset; the lanes stay still");
  // The adapter lives on the game's own object, which it shows and hides with the game.
  auto& adapter = lanes.gameplay->Owner().AddComponent<CodeBase::RhythmScoringAdapter>();
  adapter.SetGameplay(lanes.gameplay);
  // Needs the game's object for the report, so the adapter is added first. The dance set looks up
  // the same Tap.
  adapter.SetTapButton(TapArea(playArea, check, adapter.Owner()));

  const CodeBase::ChallengeObjects& set = AddChallengeSet(activator, world, ChallengeType::GuitarPlay, adapter,
                                                          MusicType::Guitar, SoundType::Guitar, SoundType::GuitarFail,
                                                          kStuntEffectsAt);
  // The only prop here with a rotation: the guitar is tilted by 30 degrees.
  Prop(OwnProps(set), "Guitar", "prop_guitar", {0.35f, -3.6f}, {1.4f, 2.8f}, -30);
}

void AddDanceSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                 const engine::AssetDatabase& data, const SceneCheck& check) {
  const auto* config = data.Get<CodeBase::SwipeArrowsConfig>("Swipes/SwipeArrowsConfig");
  const SwipeArrowsContent arrows = BuildSwipeArrows(playArea, config);
  if (!config) check.Missing(arrows.gameplay->Owner(), "config", "no Swipes/SwipeArrowsConfig asset; no arrow comes");
  // The adapter lives on the gesture surface: hidden, the surface goes with it and leaves the
  // presses to the tap area of the other challenges.
  engine::GameObject& surface = arrows.input->Owner();
  // Switched off before the adapter is added, so both setters below have run by the time the
  // surface is first shown.
  surface.SetActive(false);
  auto& adapter = surface.AddComponent<CodeBase::SwipeScoringAdapter>();
  adapter.SetGameplay(arrows.gameplay);
  // The surface is what the report names if Tap is absent.
  adapter.SetTapButtonToHide(TapArea(playArea, check, surface));

  const CodeBase::ChallengeObjects& set = AddChallengeSet(activator, world, ChallengeType::Dance, adapter,
                                                          MusicType::Dance, SoundType::DanceSuccess,
                                                          SoundType::DanceFail, kStuntEffectsAt);
  Prop(OwnProps(set), "DiscoLight", "prop_disco", {2.6f, 5.6f}, {1.4f, 2.1f});
}

// All three sets share the activator, play area and world, but none uses what another one built.
void AddStuntSets(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                  const engine::AssetDatabase& data, const SceneCheck& check) {
  AddPumpUpSet(activator, playArea, world, data, check);
  AddGuitarPlaySet(activator, playArea, world, data, check);
  AddDanceSet(activator, playArea, world, data, check);
}

}  // namespace Scenes
