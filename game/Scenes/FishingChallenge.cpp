#include "Scenes/FishingChallenge.h"

#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"
#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/QTE/Configs/FishingSliderConfig.h"
#include "CodeBase/QTE/Fishing/FishingScoringSlider.h"
#include "Scenes/PointerTrack.h"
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
}  // namespace

CodeBase::FishingScoringSlider& AddFishingSet(CodeBase::ChallengeActivator& activator, RectTransform& playArea,
                                              engine::GameObject& world, engine::Vec2 effectsAt,
                                              CodeBase::EmojiController* faces, const engine::AssetDatabase& data,
                                              const SceneCheck& check) {
  // On the right, clear of the screen's middle where the player taps.
  RectTransform& root = RectTransform::Create("Fishing", playArea);
  root.Place({0.5f, 0.5f}, {140, 900}, {380, 0});
  auto& fishing = root.Owner().AddComponent<CodeBase::FishingScoringSlider>();
  if (const auto* config = data.Get<FishingSliderConfig>("Scoring/FishingSliderConfig"))
    fishing.config = config;
  else
    check.Missing(root.Owner(), "config", "no Scoring/FishingSliderConfig asset; the slider neither moves nor scores");
  const PointerTrack track = BuildPointerTrack(root);
  fishing.mainSlider = track.pointer;
  fishing.zoneImage = track.band;

  // The catch bar beside the track, filling as the fish comes in.
  RectTransform& bar = RectTransform::Create("Catch", root);
  bar.Place({0, 0}, {36, 900}, {164, 0});  // beside the track, outside it
  Kit::Fill(bar, Color::FromHex("#E3E7F2"), "pill", true).raycastTarget = false;
  RectTransform& fillArea = RectTransform::Create("FillArea", bar);
  fillArea.Stretch();
  RectTransform& fill = RectTransform::Create("Fill", fillArea);
  Kit::Fill(fill, Kit::Views(), "pill", true).raycastTarget = false;
  auto& progress = bar.Owner().AddComponent<engine::ui::Slider>();
  progress.SetDirection(engine::ui::SliderDirection::BottomToTop);
  progress.interactable = false;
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
