#include "Scenes/StuntSets.h"

#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/Gameplay/PlayerAnimator.h"
#include "CodeBase/QTE/Rhythm/RhythmScoringAdapter.h"
#include "CodeBase/QTE/Swipes/SwipeScoringAdapter.h"
#include "Scenes/ForceSliderContent.h"
#include "Scenes/RhythmLanesContent.h"
#include "Scenes/StuntProps.h"
#include "Scenes/SwipeArrowsContent.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

namespace {

using CodeBase::ChallengeType;
using CodeBase::MusicType;
using CodeBase::SoundType;

constexpr int kPropOrder = 20;          // before the character
constexpr engine::Vec2 kChest{0, -3.2f};  // where the outcome bursts go off, at the character's chest

// `World/Props/<Type>`, off until its challenge is chosen.
engine::GameObject& OwnProps(engine::GameObject& world, ChallengeType type) {
  engine::GameObject* props = world.Find("Props");
  if (!props) props = &engine::GameObject::Create("Props", &world);
  auto& own = engine::GameObject::Create(CodeBase::ChallengeTypeName(type), props);
  own.SetActive(false);
  return own;
}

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
  engine::GameObject* tap = playArea.Owner().Find("Tap");
  if (!tap) check.Missing(game, "tapButton", "no Tap in the play area; the tap area stays as it is");
  return tap;
}

// The set itself: the mini-game, the music, the props with the effects' two bursts, and the
// bindings of its outcomes to the character's animations and face.
void AddSet(CodeBase::ChallengeActivator& activator, ChallengeType type, CodeBase::BaseScoringSlider& game,
            MusicType music, engine::GameObject& own, SoundType success, SoundType fail) {
  CodeBase::FX_Controller& fx = BuildStuntEffects(own, game, success, fail, kChest);
  // The bursts gate each other by their own flags, so they go on and off with the props.
  fx._succesFx->Owner().SetActive(false);
  fx._failFx->Owner().SetActive(false);

  CodeBase::ChallengeObjects& set = activator._challengeObjectsCollection.emplace_back();
  set.challengeType = type;
  set.scoringSlider = &game;
  set.challengeMusic = music;
  set.challengeObjects = {&own, &fx._succesFx->Owner(), &fx._failFx->Owner()};

  engine::Ref<CodeBase::PlayerAnimator> player = activator._playerAnimator;
  engine::Ref<CodeBase::EmojiController> face;
  if (CodeBase::PlayerAnimator* p = player.Get()) face = p->Owner().GetComponent<CodeBase::EmojiController>();
  set.onSuccess.AddListener([player, face] {
    if (CodeBase::PlayerAnimator* p = player.Get()) p->PlayAction();
    if (CodeBase::EmojiController* f = face.Get()) f->StayHappy();
  });
  set.onFail.AddListener([player, face] {
    if (CodeBase::PlayerAnimator* p = player.Get()) p->PlayFail();
    if (CodeBase::EmojiController* f = face.Get()) f->StaySad();
  });
}

}  // namespace

void AddPumpUpSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                  const engine::AssetDatabase& data, const SceneCheck& check) {
  const auto* config = data.Get<SliderScoring::Configs::ForceSliderConfig>("Scoring/ForceSliderConfig");
  CodeBase::ForceSliderScoringZone& meter = BuildForceSlider(playArea, config);
  if (!config) check.Missing(meter.Owner(), "config", "no Scoring/ForceSliderConfig asset; the meter scores nothing");

  engine::GameObject& own = OwnProps(world, ChallengeType::PumpUp);
  Prop(own, "Dumbbells", "prop_dumbbells", {-3.0f, -4.9f}, {2.4f, 2.0f});
  Prop(own, "Pump", "prop_pump", {2.3f, -4.7f}, {1.2f, 2.0f});
  AddSet(activator, ChallengeType::PumpUp, meter, MusicType::Pump, own, SoundType::PumpUp, SoundType::Farting);
}

void AddGuitarPlaySet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea,
                      engine::GameObject& world, const engine::AssetDatabase& data, const SceneCheck& check) {
  const auto* config = data.Get<CodeBase::RhythmConfig>("Rhythm/GuitarConfigs");
  const RhythmLanesContent lanes = BuildRhythmLanes(playArea, config);
  if (!config) check.Missing(lanes.gameplay->Owner(), "config", "no Rhythm/GuitarConfigs asset; the lanes stay still");
  // The adapter lives on the game's own object, which it shows and hides with the game.
  auto& adapter = lanes.gameplay->Owner().AddComponent<CodeBase::RhythmScoringAdapter>();
  adapter.SetGameplay(lanes.gameplay);
  adapter.SetTapButton(TapArea(playArea, check, adapter.Owner()));

  engine::GameObject& own = OwnProps(world, ChallengeType::GuitarPlay);
  Prop(own, "Guitar", "prop_guitar", {0.35f, -3.6f}, {1.4f, 2.8f}, -30);
  AddSet(activator, ChallengeType::GuitarPlay, adapter, MusicType::Guitar, own, SoundType::Guitar, SoundType::GuitarFail);
}

void AddDanceSet(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                 const engine::AssetDatabase& data, const SceneCheck& check) {
  const auto* config = data.Get<CodeBase::SwipeArrowsConfig>("Swipes/SwipeArrowsConfig");
  const SwipeArrowsContent arrows = BuildSwipeArrows(playArea, config);
  if (!config) check.Missing(arrows.gameplay->Owner(), "config", "no Swipes/SwipeArrowsConfig asset; no arrow comes");
  // The adapter lives on the gesture surface: hidden, the surface goes with it and leaves the
  // presses to the tap area of the other challenges.
  engine::GameObject& surface = arrows.input->Owner();
  surface.SetActive(false);
  auto& adapter = surface.AddComponent<CodeBase::SwipeScoringAdapter>();
  adapter.SetGameplay(arrows.gameplay);
  adapter.SetTapButtonToHide(TapArea(playArea, check, surface));

  engine::GameObject& own = OwnProps(world, ChallengeType::Dance);
  Prop(own, "DiscoLight", "prop_disco", {2.6f, 5.6f}, {1.4f, 2.1f});
  AddSet(activator, ChallengeType::Dance, adapter, MusicType::Dance, own, SoundType::DanceSuccess, SoundType::DanceFail);
}

void AddStuntSets(CodeBase::ChallengeActivator& activator, engine::ui::RectTransform& playArea, engine::GameObject& world,
                  const engine::AssetDatabase& data, const SceneCheck& check) {
  AddPumpUpSet(activator, playArea, world, data, check);
  AddGuitarPlaySet(activator, playArea, world, data, check);
  AddDanceSet(activator, playArea, world, data, check);
}

}  // namespace Scenes
