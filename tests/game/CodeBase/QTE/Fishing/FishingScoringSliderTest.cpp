/*
 * Plays the fishing slider tap by tap and checks what each hit, catch and miss does to the points,
 * speed, record multiplier, catch bar and band. The fixture builds the slider with its controls
 * inside a SliderScene, whose counters record the outcomes. Make shows the slider and runs its
 * first frame; Tap then places the pointer relative to the current band, so results do not depend
 * on where the band stands. A test that changes the config or the click bounds afterwards calls
 * Show again to start from a reset slider.
 */
#include "CodeBase/QTE/Fishing/FishingScoringSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CodeBase/QTE/SliderFixture.h"
#include "engine/Log.h"

using namespace CodeBase;

namespace {

class FishingSliderTest : public ::testing::Test {
 public:
  // With complete set to false the catch bar is left unassigned, which is the state the missing
  // controls test needs.
  FishingScoringSlider& Make(bool complete = true) {
    FishingScoringSlider& f = scene.Make<FishingScoringSlider>(&config);
    auto& root = *f.Owner().GetComponent<engine::ui::RectTransform>();
    root.Place({0.5f, 0.5f}, {100, 1000});
    auto& pointer = engine::ui::RectTransform::Create("Pointer", root);
    pointer.Stretch();
    f.mainSlider = &pointer.Owner().AddComponent<engine::ui::Slider>();
    auto& container = engine::ui::RectTransform::Create("Zone", root);
    container.Stretch();
    f.zoneImage = &engine::ui::RectTransform::Create("Band", container).Owner().AddComponent<engine::ui::Image>();
    if (complete)
      f.fishingProgress = &engine::ui::RectTransform::Create("Catch", root).Owner().AddComponent<engine::ui::Slider>();
    // The subscription captures the fixture and sits in the slider's own bag, so it is tied to the
    // slider and not to the test body.
    f.Bag().Add(f.onHit.Subscribe([this] { ++hits; }));
    f.Show();
    scene.e.Step(1.0 / 60);  // its first frame
    return f;
  }
  // A tap at a share of the band's half height from its centre; the points it added.
  int Tap(FishingScoringSlider& f, float fromCentre = 0) {
    // Band positions are shares of the track while the slider runs from 0 to 100, hence the
    // factor. At 0 the tap is on the centre, at 0.5 half way to the upper edge.
    f.mainSlider->SetValueWithoutNotify(100 * (f.ZoneCenter() + f.ZoneHalfWidth() * fromCentre));
    const int before = scene.views.CounterValue();
    f.HandleInput(engine::ui::PointerEventData{});
    return scene.views.CounterValue() - before;
  }
  float Bar(FishingScoringSlider& f) const { return f.fishingProgress->Value(); }

  testsupport::SliderScene scene;
  // Passed to the slider by address, so a test can still change the balance after Make.
  FishingSliderConfig config;
  int hits = 0;
};

}  // namespace

// Centre taps at the defaults: three hits for the first two fish, two for the next as the speed
// and the record grow with every catch.
TEST_F(FishingSliderTest, CentreTapsCatchFasterAsSpeedAndRecordGrow) {
  FishingScoringSlider& f = Make();
  // The speed is the one the tap is judged at, before its own step is added. Plain hits add 28, so
  // 120 becomes 148 and then 176; the catching third hit goes to 260.32, a rise of 84.32. From the
  // sixth hit on the speed sits at the cap of 360, and the points stay at 370.
  struct Hit {
    float speedBefore;
    int points;
    bool catches;
  } run[] = {{120, 134, false}, {148, 158, false}, {176, 181, true},  {260.32f, 265, false},
             {288.32f, 290, true}, {360, 370, false}, {360, 370, true}};
  float record = 1;
  for (const Hit& h : run) {
    SCOPED_TRACE(h.points);
    const int caught = scene.successes;
    EXPECT_NEAR(f.CurrentSpeed(), h.speedBefore, 1e-3);
    // Read before the tap, because a catch moves the band during it.
    const float band = f.ZoneCenter();
    EXPECT_EQ(Tap(f), h.points);
    EXPECT_EQ(scene.successes, caught + (h.catches ? 1 : 0));
    if (h.catches) {
      record *= 1.05f;
      EXPECT_FLOAT_EQ(Bar(f), 0);
      EXPECT_NE(f.ZoneCenter(), band) << "a catch moves the band";
    } else {
      EXPECT_EQ(f.ZoneCenter(), band) << "a hit leaves it";
    }
    EXPECT_FLOAT_EQ(f.recordMultiplier(), record);
  }
  // Three catches give 1.05 * 1.05 * 1.05 = 1.157625.
  EXPECT_NEAR(f.recordMultiplier(), 1.158f, 1e-3);
  // All seven taps count, so a hit that ends in a catch raises onHit as well.
  EXPECT_EQ(hits, 7);
  EXPECT_EQ(scene.fails, 0);
}

// Half way to the band's edge every fish takes three hits until the record lifts the points.
TEST_F(FishingSliderTest, GoodTapsTakeTheMostHitsPerFish) {
  FishingScoringSlider& f = Make();
  std::vector<int> points;
  for (int i = 0; i < 6; ++i) points.push_back(Tap(f, 0.5f));
  // Within a fish the points rise by 12 or 13 a tap. The jump from 96 to 140 follows the first
  // catch, which raised both speed and record.
  EXPECT_EQ(points, (std::vector<int>{71, 83, 96, 140, 153, 166}));
  EXPECT_EQ(scene.successes, 2);
}

TEST_F(FishingSliderTest, AMissEmptiesTheBarAndStartsOverEvenWithTheGasMask) {
  FishingScoringSlider& f = Make();
  scene.Booster(BoosterType::GasMask, true);
  Tap(f);
  Tap(f);
  Tap(f);  // a catch
  Tap(f);
  // Without progress on the second fish, the empty bar expected after the miss would prove
  // nothing.
  ASSERT_GT(Bar(f), 0);
  const float band = f.ZoneCenter();
  // Picks the end of the track farther from the band, so the tap misses wherever the band was
  // placed.
  const float pointer = f.ZoneCenter() > 0.5f ? 0 : 1;
  f.mainSlider->SetValueWithoutNotify(100 * pointer);
  // Counts are taken after the four hits, so the differences below belong to the miss alone.
  const int events = scene.viewsEvents, successes = scene.successes, hitsBefore = hits;
  f.HandleInput(engine::ui::PointerEventData{});
  EXPECT_EQ(scene.fails, 1);
  EXPECT_EQ(scene.viewsEvents, events + 1) << "the miss signal";
  EXPECT_EQ(hits, hitsBefore) << "no onHit for a miss";
  EXPECT_FLOAT_EQ(Bar(f), 0);
  EXPECT_FLOAT_EQ(f.CurrentSpeed(), 120);
  EXPECT_FLOAT_EQ(f.recordMultiplier(), 1);
  EXPECT_NE(f.ZoneCenter(), band);
  EXPECT_FLOAT_EQ(f.mainSlider->Value(), 100 * pointer) << "the pointer keeps its place";
  // The next fish takes the full count of hits again.
  EXPECT_EQ(Tap(f), 134);
  EXPECT_EQ(Tap(f), 158);
  EXPECT_EQ(Tap(f), 181);
  EXPECT_EQ(scene.successes, successes + 1);
}

// However the points and the float sums fall, a fish takes no more than maxClicksPerCatch hits:
// with both bounds equal, exactly that many.
TEST_F(FishingSliderTest, AFishTakesExactlyTheBoundWhenBothBoundsAreEqual) {
  // Sizes such as 0.1 and 0.7 have no exact float form, so adding n equal steps may end just short
  // of the full bar. The catch must still come on hit n.
  const float sizes[] = {0.1f, 0.3f, 0.7f, 1, 1.3f, 2.9f, 10, 0.15f};
  const int clicks[] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
  FishingScoringSlider& f = Make();
  for (float size : sizes) {
    for (int n : clicks) {
      SCOPED_TRACE(testing::Message() << "progressMax " << size << ", clicks " << n);
      config.progressMax = size;
      f.minClicksPerCatch = f.maxClicksPerCatch = n;
      f.Show();
      // Three fish in a row, so the bound is also checked after catches have raised the speed and
      // the record.
      for (int fish = 0; fish < 3; ++fish) {
        const int before = scene.successes;
        int taken = 0;
        // Allows one tap more than the bound: a fish that is not caught in time ends the loop with
        // n + 1 and fails the assertion instead of looping forever.
        while (scene.successes == before && taken <= n) {
          Tap(f, 0.9f);
          ++taken;
        }
        ASSERT_EQ(taken, n);
      }
    }
  }
}

TEST_F(FishingSliderTest, TheResetRaisesTheMostHitsToTheFewest) {
  FishingScoringSlider& f = Make();
  f.minClicksPerCatch = 3;
  f.maxClicksPerCatch = 2;
  f.Show();
  EXPECT_EQ(f.maxClicksPerCatch, 3);
  Tap(f);
  // With both bounds at 3 the least and the greatest step are the same third of the bar, so the
  // tap's points no longer matter.
  EXPECT_NEAR(Bar(f), 1.0f / 3, 1e-6);
  Tap(f);
  EXPECT_NEAR(Bar(f), 2.0f / 3, 1e-6);
  Tap(f);
  EXPECT_EQ(scene.successes, 1);
}

TEST_F(FishingSliderTest, WithOneHitAllowedAStepThatFillsTheBarIsACatch) {
  config.progressMax = 0.1f;
  FishingScoringSlider& f = Make();
  // The fewest hits limit how much one step may fill. At 1 the limit is the whole bar, so a centre
  // tap on this small bar catches at once.
  f.minClicksPerCatch = 1;
  f.Show();
  Tap(f);
  EXPECT_EQ(scene.successes, 1);
}

TEST_F(FishingSliderTest, AHitWorthNothingOnlyRaisesTheSpeedAndOnHit) {
  FishingScoringSlider& f = Make();
  scene.LevelUp(3);  // level factor 0
  EXPECT_EQ(Tap(f), 0);
  EXPECT_FLOAT_EQ(f.CurrentSpeed(), 148);
  // Zero points give no progress at all: the least step per hit is not applied here, unlike for a
  // scoring hit whose raw step comes out as 0.
  EXPECT_FLOAT_EQ(Bar(f), 0);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(scene.successes + scene.fails, 0);
  EXPECT_TRUE(scene.ScoreTexts().empty());
}

// The catch's speed is capped by the maximum and never falls below the base speed.
TEST_F(FishingSliderTest, TheSpeedAfterACatchStaysOnTheLadder) {
  // Large enough to push the speed far below zero, so the 120 expected after the catch can only
  // come from the lower limit.
  config.speedAddOnCatch = -1000;
  FishingScoringSlider& f = Make();
  Tap(f);
  Tap(f);
  Tap(f);
  ASSERT_EQ(scene.successes, 1);
  EXPECT_FLOAT_EQ(f.CurrentSpeed(), 120);
  // A zero cap: the step's speed share takes the divisor's floor instead of dividing by zero.
  config.speedAddOnCatch = 40;
  // Base speed, step and cap are all 0, so the speed share would be 0 / 0, which is NaN in float.
  config.baseSpeed = 0;
  config.speedStep = 0;
  config.maxSpeed = 0;
  f.Show();
  Tap(f);
  EXPECT_FALSE(std::isnan(Bar(f)));
  EXPECT_NEAR(Bar(f), 1.0f / 3, 1e-6) << "the raw step of 0 is raised to the least step, a third";
}

TEST_F(FishingSliderTest, ThePointerBouncesWithoutNotifyingAndTheCatchBarIsReset) {
  FishingScoringSlider& f = Make();
  int notified = 0;
  f.mainSlider->onValueChanged.AddListener([&](float) { ++notified; });
  scene.e.Step(0.25);
  EXPECT_GT(f.Phase(), 0);
  EXPECT_FLOAT_EQ(f.mainSlider->Value(), 100 * f.Phase());
  // At speed 120 on a track of 100 the phase gains 1.2 a second: 0.02 in the first frame, 0.32
  // after the first quarter second, then 0.62 and 0.92. The next step would reach 1.22 and is held
  // at 1.
  scene.e.StepFrames(3, 0.25);  // 0.62, 0.92, then stopped at the top
  EXPECT_FLOAT_EQ(f.Phase(), 1);
  EXPECT_EQ(notified, 0);
  EXPECT_FALSE(f.mainSlider->interactable);
  // Puts progress on the bar, so that the reset by Show has something to clear.
  Tap(f);
  f.Show();
  EXPECT_FLOAT_EQ(f.Phase(), 0) << "Show starts the pointer at the bottom";
  EXPECT_FLOAT_EQ(Bar(f), 0);
  EXPECT_FLOAT_EQ(f.fishingProgress->MaxValue(), 1);
  EXPECT_EQ(f.ViewsCounter(), &scene.views);
}

TEST_F(FishingSliderTest, WithoutItsControlsItLogsOnceAndIgnoresFramesAndTaps) {
  // Must come before Make, which already runs the first frame.
  engine::LogCapture log;
  FishingScoringSlider& f = Make(false);
  scene.e.StepFrames(3, 0.1);
  f.HandleInput(engine::ui::PointerEventData{});
  f.HandleInput(engine::ui::PointerEventData{});
  // One error for four frames and two taps: the slider turns itself off after reporting.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(f.IsEnabled());
  EXPECT_FLOAT_EQ(f.Phase(), 0);
  // None of these counters goes below zero, so a zero sum means that each one is zero.
  EXPECT_EQ(scene.viewsEvents + hits + scene.successes + scene.fails, 0);
}
