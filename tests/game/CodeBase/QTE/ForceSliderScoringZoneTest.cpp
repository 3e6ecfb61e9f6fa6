#include "CodeBase/QTE/ForceSliderScoringZone.h"

#include <gtest/gtest.h>

#include <vector>

#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"
#include "SliderFixture.h"
#include "engine/Log.h"

using namespace CodeBase;

namespace {

class ForceSliderTest : public ::testing::Test {
 public:
  // The meter as a scene lays it out: the slider and, beside it, the band's container over the
  // same track.
  ForceSliderScoringZone& Make(bool withSlider = true, bool withBand = true,
                               engine::ui::SliderDirection direction = engine::ui::SliderDirection::BottomToTop) {
    auto& z = scene.Make<ForceSliderScoringZone>(&config);
    auto& root = *z.Owner().GetComponent<engine::ui::RectTransform>();
    root.Place({0.5f, 0.5f}, {100, 1000});
    if (withSlider) {
      auto& rect = engine::ui::RectTransform::Create("Meter", root);
      rect.Stretch();
      auto& s = rect.Owner().AddComponent<engine::ui::Slider>();
      s.SetDirection(direction);
      s.SetWholeNumbers(true);
      z.slider = &s;
    }
    auto& container = engine::ui::RectTransform::Create("Zone", root);
    container.Stretch();
    if (withBand) {
      auto& band = engine::ui::RectTransform::Create("Band", container).Owner().AddComponent<engine::ui::Image>();
      band.color = engine::Color{0.2f, 0.4f, 0.6f, 1};
      z.zoneImage = &band;
    }
    return z;
  }
  // Shown and past its first frame, with some real time gone so that the first tap has a time.
  ForceSliderScoringZone& MakeShown(engine::ui::SliderDirection direction = engine::ui::SliderDirection::BottomToTop) {
    ForceSliderScoringZone& z = Make(true, true, direction);
    z.Show();
    scene.e.Step(0.125);
    return z;
  }
  // Taps once and returns the points it added.
  int Tap(ForceSliderScoringZone& z) {
    const int before = scene.views.CounterValue();
    z.HandleInput(engine::ui::PointerEventData{});
    return scene.views.CounterValue() - before;
  }

  testsupport::SliderScene scene;
  SliderScoring::Configs::ForceSliderConfig config;
};

}  // namespace

TEST_F(ForceSliderTest, WithoutMeterOrBandItLogsOnceAndIgnoresFramesAndTaps) {
  for (auto [withSlider, withBand] : {std::pair{false, true}, {true, false}, {false, false}}) {
    engine::LogCapture log;
    ForceSliderScoringZone& z = Make(withSlider, withBand);
    z.Show();  // the reset before the first frame runs without its references too
    scene.e.StepFrames(3, 0.1);
    Tap(z);
    Tap(z);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ForceSliderScoringZone: Slider и ZoneImage должны быть назначены."));
    EXPECT_FALSE(z.IsEnabled());
    EXPECT_FLOAT_EQ(z.Value01(), 0);
    EXPECT_EQ(scene.viewsEvents + scene.successes + scene.fails, 0);
  }
}

TEST_F(ForceSliderTest, TheFirstFrameLaysOutAContinuousMeterAndAFixedBand) {
  ForceSliderScoringZone& z = Make();
  z.Show();
  Tap(z);
  EXPECT_EQ(scene.viewsEvents, 0) << "a tap before the first frame is ignored";
  scene.e.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(z.slider->MinValue(), 0);
  EXPECT_FLOAT_EQ(z.slider->MaxValue(), 100);
  EXPECT_FALSE(z.slider->WholeNumbers());
  auto* band = z.zoneImage->Owner().GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(band->AnchorMin(), (engine::Vec2{0, 0.55f}));
  EXPECT_EQ(band->AnchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(band->Pivot(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(band->AnchoredPosition(), (engine::Vec2{0, 0}));
  EXPECT_EQ(band->SizeDelta(), (engine::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(z.zoneImage->color.a, 0.3f);
  EXPECT_FLOAT_EQ(z.zoneImage->color.b, 0.6f) << "the band keeps its colour";
  for (int i = 0; i < 5; ++i) Tap(z);
  EXPECT_EQ(band->AnchorMin(), (engine::Vec2{0, 0.55f})) << "the band never moves";
}

TEST_F(ForceSliderTest, AMeterFillingFromTopToBottomShowsTheBandFlippedButJudgesTheLevel) {
  ForceSliderScoringZone& z = MakeShown(engine::ui::SliderDirection::TopToBottom);
  auto* band = z.zoneImage->Owner().GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(band->AnchorMin(), (engine::Vec2{0, 0}));
  EXPECT_NEAR(band->AnchorMax().x, 1, 1e-6);
  EXPECT_NEAR(band->AnchorMax().y, 0.45f, 1e-6);
  config.baseGainPerTap = 0.8f;
  EXPECT_EQ(Tap(z), 134) << "judged at 0.8, the band's centre";
  EXPECT_FLOAT_EQ(z.slider->Value(), 80);
}

// Each row starts from an empty meter with no drain; the first tap after the reset gains exactly
// baseGainPerTap, which puts the meter on the level under test.
TEST_F(ForceSliderTest, TheLevelAfterTheGainIsJudgedInFloat) {
  config.decayPerSecond = 0;
  ForceSliderScoringZone& z = MakeShown();
  struct Row {
    float level;
    int points;  // 0 for a miss
  } rows[] = {
      {0.54f, 0},    // below the band
      {0.55f, 0},    // exactly its lower edge: zoneNorm 1, a miss
      {0.56f, 26},   // just inside, good
      {0.72f, 99},  // the excellent core's edges are included
      {0.80f, 134},
      {0.88f, 99},
      {0.89f, 85},   // past the core: good
      {1.00f, 41},   // the top: good at zoneNorm 0.8
  };
  for (const Row& row : rows) {
    z.ResetForGameEnd();
    config.baseGainPerTap = row.level;
    const int fails = scene.fails;
    EXPECT_EQ(Tap(z), row.points) << row.level;
    EXPECT_EQ(scene.fails - fails, row.points == 0 ? 1 : 0) << row.level;
    EXPECT_FLOAT_EQ(z.Value01(), row.level);
  }

  // A tap from 0.54 at full rate gains 0.14 and is judged at 0.68: a good hit.
  z.ResetForGameEnd();
  config.baseGainPerTap = 0.54f;
  Tap(z);
  scene.e.Step(0.125);
  config.baseGainPerTap = 0.06f;
  EXPECT_EQ(Tap(z), 73) << "zoneNorm 0.48 at the base speed";
  EXPECT_NEAR(z.Value01(), 0.68f, 1e-6);

  // At the top the meter holds 1.0.
  config.baseGainPerTap = 0.5f;
  Tap(z);
  EXPECT_FLOAT_EQ(z.Value01(), 1);
}

// The rate comes from real time and the drain from game time. The 8-a-second run comes out the
// same whether game time runs with real time or twice as fast with half the real gap (the rate is
// capped at the full rate either way); frames between taps change nothing.
TEST_F(ForceSliderTest, TapRunsFollowRealTimeForTheRateAndGameTimeForTheDrain) {
  struct Run {
    double realGap;
    int framesPerGap;
    double timeScale;
    std::vector<float> levels;
    std::vector<int> points;
  };
  const std::vector<float> eight = {0.06f, 0.15f, 0.24f, 0.33f, 0.42f, 0.51f, 0.60f,
                                    0.69f, 0.78f, 0.87f, 0.96f, 1.0f,  1.0f,  1.0f};
  const std::vector<int> eightPoints = {0, 0, 0, 0, 0, 0, 41, 90, 170, 158, 97, 77, 85, 92};
  const Run runs[] = {
      {0.125, 1, 1, eight, eightPoints},
      {0.0625, 1, 2, eight, eightPoints},
      {0.125, 5, 1, eight, eightPoints},
      // 4 a second: the drain between taps (0.10) empties the meter, each tap gains 0.10 back.
      {0.25, 1, 1, {0.06f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f}, std::vector<int>(8, 0)},
  };
  for (const Run& run : runs) {
    scene.e.SetTimeScale(run.timeScale);
    ForceSliderScoringZone& z = MakeShown();
    const int fails = scene.fails, successes = scene.successes;
    int misses = 0;
    for (std::size_t i = 0; i < run.levels.size(); ++i) {
      const int points = Tap(z);
      EXPECT_NEAR(z.Value01(), run.levels[i], 1e-5) << "tap " << i << " gap " << run.realGap;
      EXPECT_EQ(points, run.points[i]) << "tap " << i << " gap " << run.realGap;
      if (run.points[i] == 0) ++misses;
      scene.e.StepFrames(run.framesPerGap, run.realGap / run.framesPerGap);
    }
    EXPECT_EQ(scene.fails - fails, misses);
    EXPECT_EQ(scene.successes - successes, static_cast<int>(run.levels.size()) - misses);
    z.Hide();
  }
}

TEST_F(ForceSliderTest, TheRateIsMeasuredFromTheLastTapInRealTime) {
  ForceSliderScoringZone& z = MakeShown();
  Tap(z);
  EXPECT_FLOAT_EQ(z.Value01(), 0.06f) << "the first tap after a reset is a lone tap";
  Tap(z);
  EXPECT_FLOAT_EQ(z.Value01(), 0.12f) << "a second tap in the same frame counts at rate 0";

  // Ten seconds with time stopped: no drain, and the next tap counts as a slow one.
  scene.e.SetTimeScale(0);
  scene.e.StepFrames(100, 0.1);
  EXPECT_FLOAT_EQ(z.Value01(), 0.12f);
  Tap(z);
  EXPECT_NEAR(z.Value01(), 0.12f + 0.06f + 0.08f * (0.1f / 8), 1e-5);

  // A reset empties the meter and forgets the last tap.
  scene.e.SetTimeScale(1);
  scene.e.Step(0.125);
  z.ResetForGameEnd();
  EXPECT_FLOAT_EQ(z.Value01(), 0);
  EXPECT_FLOAT_EQ(z.slider->Value(), 0);
  EXPECT_FLOAT_EQ(z.LastTapTime(), -1);
  scene.e.Step(0.125);
  Tap(z);
  EXPECT_FLOAT_EQ(z.Value01(), 0.06f);
}

TEST_F(ForceSliderTest, TheMeterDrainsInGameTimeOnlyWhileShown) {
  config.baseGainPerTap = 0.5f;
  ForceSliderScoringZone& z = MakeShown();
  Tap(z);
  scene.e.Step(0.25);
  EXPECT_NEAR(z.Value01(), 0.4f, 1e-6);
  EXPECT_NEAR(z.slider->Value(), 40, 1e-4);
  z.Hide();
  scene.e.StepFrames(4, 0.25);
  EXPECT_NEAR(z.Value01(), 0.4f, 1e-6);
  z.Show();
  EXPECT_FLOAT_EQ(z.Value01(), 0) << "showing it empties the meter";
  Tap(z);
  scene.e.StepFrames(8, 0.25);
  EXPECT_FLOAT_EQ(z.Value01(), 0) << "it stops at empty";
}

TEST_F(ForceSliderTest, ABalanceOfAnotherKindNeitherDrainsNorScores) {
  SliderScoring::Configs::VerticalSliderConfig vertical;
  auto& z = scene.Make<ForceSliderScoringZone>(&vertical);
  auto& root = *z.Owner().GetComponent<engine::ui::RectTransform>();
  z.slider = &engine::ui::RectTransform::Create("Meter", root).Owner().AddComponent<engine::ui::Slider>();
  auto& container = engine::ui::RectTransform::Create("Zone", root);
  z.zoneImage = &engine::ui::RectTransform::Create("Band", container).Owner().AddComponent<engine::ui::Image>();
  z.Show();
  scene.e.StepFrames(3, 0.1);
  Tap(z);
  EXPECT_FLOAT_EQ(z.Value01(), 0);
  EXPECT_EQ(scene.viewsEvents, 0);
  EXPECT_TRUE(z.IsEnabled());
}
