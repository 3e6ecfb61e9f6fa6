#include "Scenes/FishingChallenge.h"

#include "CodeBase/QTE/Configs/FishingSliderConfig.h"
#include "CodeBase/QTE/Fishing/FishingScoringSlider.h"
#include "Scenes/ChallengesUi.h"
#include "Scenes/PointerTrack.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Scenes {

CodeBase::FishingScoringSlider& AddFishingSet(CodeBase::ChallengeActivator& activator,
                                              engine::ui::RectTransform& playArea, engine::GameObject& world,
                                              engine::Vec2 effectsAt, const engine::AssetDatabase& data,
                                              const SceneCheck& check) {
  using engine::ui::RectTransform;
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

  // The catch bar beside the track, outside it, filling as the fish comes in.
  RectTransform& bar = RectTransform::Create("Catch", root);
  bar.Place({0, 0}, {36, 900}, {164, 0});
  Kit::Fill(bar, engine::Color::FromHex("#E3E7F2"), "pill", true).raycastTarget = false;
  RectTransform& fillArea = RectTransform::Create("FillArea", bar);
  fillArea.Stretch();
  RectTransform& fill = RectTransform::Create("Fill", fillArea);
  fill.Stretch();  // the slider moves the y anchors; the fill spans the bar's width
  Kit::Fill(fill, Kit::Views(), "pill", true).raycastTarget = false;
  auto& progress = bar.Owner().AddComponent<engine::ui::Slider>();
  progress.SetDirection(engine::ui::SliderDirection::BottomToTop);
  progress.interactable = false;
  progress.fillRect = &fill;
  fishing.fishingProgress = &progress;
  root.Owner().SetActive(false);  // the activator shows the active challenge's mini-game

  AddChallengeSet(activator, world, CodeBase::ChallengeType::Fishing, fishing, CodeBase::MusicType::Fishing,
                  CodeBase::SoundType::FishingSuccess, CodeBase::SoundType::Click, effectsAt);
  return fishing;
}

}  // namespace Scenes
