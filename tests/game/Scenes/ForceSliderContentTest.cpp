/*
 * Builds the force slider from its shipped configuration inside a test canvas and plays it with a
 * fixed rhythm of taps. The game data is loaded first, because the configuration is fetched from
 * the asset database and handed to the builder. The meter is then initialized with the fixture's
 * counters, shown, and stepped a frame so that its band is laid out before it is measured.
 */
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/ForceSliderContent.h"
#include "Scenes/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "CodeBase/QTE/SliderFixture.h"

using SliderScoring::Configs::ForceSliderConfig;

// The shipped meter: inactive until shown, laid out on its first frame with the band at 0.55 to 1
// of the track, and played at 8 taps a second it reaches the band on the seventh tap.
TEST(ForceSliderContent, TheShippedMeterWaitsInactiveAndPlaysAtTheShippedBalance) {
  testsupport::SliderScene scene;
  Scenes::RegisterAll();
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  const auto* config = engine::AssetDatabase::Shared().Get<ForceSliderConfig>("Scoring/ForceSliderConfig");
  ASSERT_TRUE(config);
  engine::ui::Screen::SetSize({1080, 1920});
  auto& area = engine::ui::RectTransform::Create("Area", *scene.canvas);
  area.Stretch();

  CodeBase::ForceSliderScoringZone& meter = Scenes::BuildForceSlider(area, config);
  EXPECT_EQ(meter.Owner().Name(), "ForceSlider");
  EXPECT_FALSE(meter.Owner().ActiveSelf());
  ASSERT_TRUE(meter.slider.Get());
  ASSERT_TRUE(meter.zoneImage.Get());
  meter.Initialize(CodeBase::LikeFxPrefab(), scene.views, scene.scores, *scene.boosters, *scene.subscribersView);
  int fails = 0, successes = 0;
  meter.Bag().Add(meter.onFail.Subscribe([&] { ++fails; }));
  meter.Bag().Add(meter.onSuccess.Subscribe([&] { ++successes; }));
  // Frames pass before Show() to prove that time alone does not activate the meter.
  scene.e.StepFrames(3, 0.125);
  EXPECT_FALSE(meter.IsActive());

  meter.Show();
  scene.e.Step(0.125);
  auto* band = meter.zoneImage->Owner().GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(band->AnchorMin().y, 0.55f);
  EXPECT_FLOAT_EQ(band->AnchorMax().y, 1);
  EXPECT_FLOAT_EQ(meter.zoneImage->color.a, 0.3f);
  // One tap and then one step of 0.125 s gives the 8 taps a second. Each of the 7 taps reports
  // exactly one outcome: six fall short of the band and fail, the seventh succeeds.
  for (int i = 0; i < 7; ++i) {
    meter.HandleInput(engine::ui::PointerEventData{});
    scene.e.Step(0.125);
  }
  EXPECT_EQ(fails, 6);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(scene.views.CounterValue(), 41);
  EXPECT_GT(meter.slider->fillRect->Size().y, 0) << "the fill follows the meter";
}
