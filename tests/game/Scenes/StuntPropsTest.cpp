/*
 * Builds the spaghetti prop and the stunt effects on a bare engine, without a scene, and drives
 * them through time steps and events raised by hand. The spaghetti goes through its whole cycle of
 * delayed appearance, break, fade and reset. The effects are judged by tracked sounds and live
 * particles, first with their bursts on, then with them off.
 */
#include "Scenes/StuntProps.h"

#include <gtest/gtest.h>

#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace CodeBase;

namespace {
// Input and movement do nothing here, so an outcome comes only when the test raises it.
class OutcomeSlider : public BaseScoringSlider {
 public:
  void HandleInput(const engine::ui::PointerEventData&) override {}

 protected:
  void Move() override {}
};
}  // namespace

TEST(StuntProps, TheSpaghettiShowsAfterATenthOfASecondAndBreaksIntoFadingPieces) {
  engine::Engine e;
  auto& props = engine::GameObject::Create("Props");
  SpaghettiBreakController& spaghetti = Scenes::BuildSpaghettiProp(props, {0, 1});
  engine::GameObject& root = spaghetti.Owner();
  auto* whole = root.Find("Whole")->GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(whole->IsEnabled());
  // Two steps make 0.125 s, just past the 0.1 s delay; a single step of 0.0625 s would fall short
  // of it.
  e.StepFrames(2, 0.0625);
  EXPECT_TRUE(whole->IsEnabled());
  ASSERT_EQ(spaghetti._parts.size(), 5u);

  spaghetti.BreakSpaghetti();
  EXPECT_FALSE(whole->Owner().ActiveSelf());
  EXPECT_TRUE(root.Find("Break")->GetComponent<engine::ParticleEffect>()->IsPlaying());
  for (std::size_t n = 0; n < 5; ++n) EXPECT_TRUE(root.Find("Pieces/" + std::to_string(n))->ActiveSelf()) << n;
  // Six steps make 1.5 s, well beyond the 0.8 s fade.
  e.StepFrames(6, 0.25);
  for (const auto& part : spaghetti._parts)
    EXPECT_FLOAT_EQ(part->meshRenderer->GetColor("_Color").a, 0) << "faded out after 0.8 s";
  spaghetti.ResetSpaghetti();
  EXPECT_TRUE(whole->Owner().ActiveSelf());
  for (const auto& part : spaghetti._parts) EXPECT_FALSE(part->Owner().ActiveSelf());
}

TEST(StuntProps, EffectsPlayTheirBurstAndSoundOnlyWhileTheirChallengesObjectsAreOn) {
  engine::Engine e;
  testsupport::ServiceRoot services;
  services.TrackSounds({SoundType::DanceSuccess, SoundType::DanceFail});
  auto& props = engine::GameObject::Create("Props");
  auto& slider = engine::GameObject::Create("Slider").AddComponent<OutcomeSlider>();
  FX_Controller& fx = Scenes::BuildStuntEffects(props, slider, SoundType::DanceSuccess, SoundType::DanceFail, {0, 2});
  // The effects join the slider on their first frame, so this step has to come before any outcome
  // is raised.
  e.Step(0.01);
  // Each read hands over the counts since the previous one, so this call clears whatever the
  // set-up played.
  services.Sounds();
  slider.onSuccess.Raise();
  slider.onFail.Raise();
  auto sounds = services.Sounds();
  EXPECT_EQ(sounds[SoundType::DanceSuccess], 1);
  EXPECT_EQ(sounds[SoundType::DanceFail], 1);
  EXPECT_GT(fx._succesFx->ParticleCount(), 0u);
  EXPECT_GT(fx._failFx->ParticleCount(), 0u);

  // Another challenge is chosen: its activator switches the two bursts off.
  fx._succesFx->Owner().SetActive(false);
  fx._failFx->Owner().SetActive(false);
  slider.onSuccess.Raise();
  slider.onFail.Raise();
  sounds = services.Sounds();
  EXPECT_EQ(sounds[SoundType::DanceSuccess] + sounds[SoundType::DanceFail], 0);
}
