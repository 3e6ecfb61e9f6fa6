#include "Scenes/FishingChallenge.h"

#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"
#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/QTE/Configs/FishingSliderConfig.h"
#include "CodeBase/QTE/Fishing/FishingScoringSlider.h"
#include "Scenes/StuntProps.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::ui::RectTransform;

// A slider over `rect` that only shows a value: no presses, drawn from the bottom up.
engine::ui::Slider& ShowingSlider(RectTransform& rect) {
  auto& slider = rect.Owner().AddComponent<engine::ui::Slider>();
  slider.SetDirection(engine::ui::SliderDirection::BottomToTop);
  slider.interactable = false;
  return slider;
}

}  // namespace

CodeBase::FishingScoringSlider& AddFishingSet(CodeBase::ChallengeActivator& activator, RectTransform& playArea,
                                              engine::GameObject& world, engine::Vec2 effectsAt,
                                              CodeBase::EmojiController* faces, const engine::AssetDatabase& data,
                                              const SceneCheck& check) {
  // On the right, clear of the screen's middle where the player taps.
  RectTransform& root = RectTransform::Create("Fishing", playArea);
  root.Place({0.5f, 0.5f}, {200, 900}, {380, 0});
  auto& fishing = root.Owner().AddComponent<CodeBase::FishingScoringSlider>();
  if (const auto* config = data.Get<FishingSliderConfig>("Scoring/FishingSliderConfig"))
    fishing.config = config;
  else
    check.Missing(root.Owner(), "config", "no Scoring/FishingSliderConfig asset; the slider neither moves nor scores");

  // The pointer's track, and beside it the band's container of the same height.
  RectTransform& track = RectTransform::Create("Slider", root);
  track.Place({0, 0}, {140, 900}, {0, 0});
  Kit::Fill(track, Color::FromHex("#E6E1DA"), "pill", true).raycastTarget = false;
  RectTransform& handleArea = RectTransform::Create("HandleArea", track);
  handleArea.Stretch();
  RectTransform& handle = RectTransform::Create("Handle", handleArea);
  handle.SetAnchors({0, 0}, {1, 0});
  handle.SetSizeDelta({24, 40});
  Kit::Picture(handle, "pill", Kit::Ink(), true);
  engine::ui::Slider& pointer = ShowingSlider(track);
  pointer.handleRect = &handle;
  fishing.mainSlider = &pointer;
  RectTransform& container = RectTransform::Create("Zone", track);
  container.Stretch();
  RectTransform& band = RectTransform::Create("Band", container);
  fishing.zoneImage = &Kit::Picture(band, nullptr, Color{0.176f, 0.745f, 0.424f, 0.6f});

  // The catch bar beside the track, filling as the fish comes in.
  RectTransform& bar = RectTransform::Create("Catch", root);
  bar.Place({0, 0}, {36, 900}, {164, 0});
  Kit::Fill(bar, Color::FromHex("#E3E7F2"), "pill", true).raycastTarget = false;
  RectTransform& fillArea = RectTransform::Create("FillArea", bar);
  fillArea.Stretch();
  RectTransform& fill = RectTransform::Create("Fill", fillArea);
  Kit::Fill(fill, Kit::Views(), "pill", true).raycastTarget = false;
  engine::ui::Slider& progress = ShowingSlider(bar);
  progress.fillRect = &fill;
  fishing.fishingProgress = &progress;
  root.Owner().SetActive(false);  // the activator shows the active challenge's mini-game

  engine::GameObject* props = world.Find("Props");
  if (!props) props = &engine::GameObject::Create("Props", &world);
  auto& own = engine::GameObject::Create(CodeBase::ChallengeTypeName(CodeBase::ChallengeType::Fishing), props);
  CodeBase::FX_Controller& effects =
      BuildStuntEffects(own, fishing, CodeBase::SoundType::FishingSuccess, CodeBase::SoundType::Click, effectsAt);
  own.SetActive(false);

  CodeBase::ChallengeObjects& set = activator._challengeObjectsCollection.emplace_back();
  set.challengeType = CodeBase::ChallengeType::Fishing;
  set.scoringSlider = &fishing;
  set.challengeMusic = CodeBase::MusicType::Fishing;
  set.challengeObjects.emplace_back(&own);
  // The effects' gates follow their own flags, which the challenge switches with its props.
  set.challengeObjects.emplace_back(effects._succesFx.Get() ? &effects._succesFx->Owner() : nullptr);
  set.challengeObjects.emplace_back(effects._failFx.Get() ? &effects._failFx->Owner() : nullptr);
  engine::Ref<CodeBase::PlayerAnimator> player = activator._playerAnimator;
  engine::Ref<CodeBase::EmojiController> face = faces;
  set.onSuccess.AddListener([player, face] {
    if (CodeBase::PlayerAnimator* p = player.Get()) p->PlayAction();
    if (CodeBase::EmojiController* f = face.Get()) f->StayHappy();
  });
  set.onFail.AddListener([player, face] {
    if (CodeBase::PlayerAnimator* p = player.Get()) p->PlayFail();
    if (CodeBase::EmojiController* f = face.Get()) f->StaySad();
  });
  return fishing;
}

}  // namespace Scenes
