/*
 * Checks the vertical slider zone: a pointer bounces along a track while a band waits at some
 * height, and a tap scores by how near the pointer is to the band's centre. Tests build a zone,
 * show it and step at least one frame, since taps before the first frame are ignored. From there
 * they move the pointer by stepping time or by PointAt, tap, and read the outcome from the scene's
 * counters and the zone's own state.
 */
#include "CodeBase/QTE/VerticalSliderScoringZone.h"

#include <gtest/gtest.h>

#include "CodeBase/QTE/Configs/RadialSliderConfig.h"
#include "ZoneSliders.h"
#include "engine/Log.h"

using namespace CodeBase;
using testsupport::kTrackHeight;

namespace {

class VerticalSliderTest : public ::testing::Test {
 public:
  VerticalSliderScoringZone& Make(bool withSlider = true, bool withBand = true) {
    return testsupport::MakeVertical(scene, &config, withSlider, withBand);
  }
  // The event is left empty because the score depends on where the pointer stands on the slider,
  // set by PointAt or by stepped frames, and not on the touch position.
  void Tap(VerticalSliderScoringZone& z) { z.HandleInput(engine::ui::PointerEventData{}); }
  // Puts the pointer at a share of the height.
  static void PointAt(VerticalSliderScoringZone& z, float share) { z.slider->SetValue(100 * share); }

  testsupport::SliderScene scene;
  SliderScoring::Configs::VerticalSliderConfig config;
};

}  // namespace

TEST_F(VerticalSliderTest, WithoutSliderOrBandItLogsOnceAndIgnoresFramesAndTaps) {
  for (auto [withSlider, withBand] : {std::pair{false, true}, {true, false}, {false, false}}) {
    // A fresh capture for each combination, so the count of one covers the Show, three frames and
    // two taps of that zone alone.
    engine::LogCapture log;
    VerticalSliderScoringZone& z = Make(withSlider, withBand);
    z.Show();
    scene.e.StepFrames(3, 0.1);
    Tap(z);
    Tap(z);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Slider и ZoneImage должны быть назначены."));
    EXPECT_FALSE(z.IsEnabled());
    EXPECT_FLOAT_EQ(z.SliderPhase(), 0);
    EXPECT_EQ(scene.viewsEvents + scene.successes + scene.fails, 0);
  }
}

TEST_F(VerticalSliderTest, ATapBeforeTheFirstFrameOrWhileHiddenIsIgnored) {
  VerticalSliderScoringZone& z = Make();
  z.Show();
  Tap(z);
  EXPECT_EQ(scene.viewsEvents, 0) << "before its first frame";
  scene.e.Step(1.0 / 60);
  z.Hide();
  Tap(z);
  EXPECT_EQ(scene.viewsEvents, 0) << "hidden";
  // One frame is enough for good: after Hide and Show the tap counts without another step.
  z.Show();
  Tap(z);
  EXPECT_EQ(scene.viewsEvents, 1);
}

TEST_F(VerticalSliderTest, ThePointerBouncesBetweenTheEndsInGameTime) {
  VerticalSliderScoringZone& z = Make();
  int notified = 0;
  z.slider->onValueChanged.AddListener([&](float) { ++notified; });
  z.Show();
  scene.e.Step(0.25);  // its first frame
  const float start = z.SliderPhase();
  scene.e.Step(0.25);  // 120 units a second over a range of 100
  EXPECT_FLOAT_EQ(z.SliderPhase(), start + 0.3f);
  EXPECT_FLOAT_EQ(z.slider->Value(), 100 * z.SliderPhase());
  EXPECT_GT(notified, 0) << "the pointer moves the slider as a normal change";
  scene.e.Step(0.3);  // 0.66 in all, then 0.36 more carries it past the top
  scene.e.Step(0.3);
  EXPECT_FLOAT_EQ(z.SliderPhase(), 1) << "stopped at the top, no overshoot";
  EXPECT_EQ(z.Direction(), -1);
  // Down from the top by 120 * 0.25 / 100 = 0.3, which leaves 0.7.
  scene.e.Step(0.25);
  EXPECT_FLOAT_EQ(z.SliderPhase(), 0.7f);
  scene.e.SetTimeScale(0);
  scene.e.StepFrames(5, 0.25);
  EXPECT_FLOAT_EQ(z.SliderPhase(), 0.7f) << "stands still while time does";
  // Hidden and shown again, it goes on where it stopped.
  z.Hide();
  z.Show();
  EXPECT_FLOAT_EQ(z.SliderPhase(), 0.7f);
  EXPECT_EQ(z.Direction(), -1);
}

TEST_F(VerticalSliderTest, TheBandSpansItsShareOfTheContainer) {
  config.goodZoneHeight = 0.9f;  // centres between 0.45 and 0.55 only
  VerticalSliderScoringZone& z = Make();
  z.Show();
  scene.e.Step(1.0 / 60);
  auto* band = z.zoneImage->Owner().GetComponent<engine::ui::RectTransform>();
  for (int i = 0; i < 200; ++i) {
    ASSERT_GE(z.ZoneCenter(), 0.45f);
    ASSERT_LE(z.ZoneCenter(), 0.55f);
    const float lo = z.ZoneCenter() - 0.45f, hi = z.ZoneCenter() + 0.45f;
    EXPECT_NEAR(z.ZoneHalfWidth(), 0.45f, 1e-6);
    EXPECT_EQ(band->AnchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(band->AnchorMax(), (engine::Vec2{1, 0}));
    EXPECT_EQ(band->Pivot(), (engine::Vec2{0.5f, 0}));
    // With the centre at 0.5 the band starts at 0.05 of the track, so it sits 50 above the bottom
    // and is 900 high.
    EXPECT_NEAR(band->AnchoredPosition().y, lo * kTrackHeight, 1e-2);
    EXPECT_NEAR(band->Size().y, (hi - lo) * kTrackHeight, 1e-2);
    EXPECT_FLOAT_EQ(band->Size().x, 100) << "the container's full width";
    Tap(z);  // every tap draws a new band
  }
}

// The centre scores as the rule says, the edge and beyond miss; hit or miss, the band moves.
TEST_F(VerticalSliderTest, TapsAreScoredByTheirDistanceFromTheBandsCentre) {
  VerticalSliderScoringZone& z = Make();
  z.Show();
  scene.e.Step(1.0 / 60);
  float band = z.ZoneCenter();
  PointAt(z, band);
  Tap(z);
  EXPECT_EQ(scene.views.CounterValue(), 134);
  EXPECT_NE(z.ZoneCenter(), band);

  // Outside the band: a miss, and the ladder starts over.
  band = z.ZoneCenter();
  // The end farther from the centre lies outside a band that fits the track: a centre at 0.6
  // leaves the bottom free, one at 0.4 the top.
  PointAt(z, band > 0.5f ? 0 : 1);
  Tap(z);
  EXPECT_EQ(scene.fails, 1);
  EXPECT_FLOAT_EQ(z.CurrentSpeed(), 120);
  EXPECT_NE(z.ZoneCenter(), band);

  // Half way to the edge: good, not excellent (71 at base speed).
  PointAt(z, z.ZoneCenter() + z.ZoneHalfWidth() * 0.5f);
  Tap(z);
  // The miss brought the speed back to base, so this hit adds 71 and the counter reads 205.
  EXPECT_EQ(scene.views.CounterValue(), 134 + 71);
}

TEST_F(VerticalSliderTest, ABalanceOfAnotherKindNeitherMovesNorScores) {
  SliderScoring::Configs::RadialSliderConfig radial;
  // The zone gets its config through the base type, so a config of another kind compiles and has
  // to be dealt with at run time.
  VerticalSliderScoringZone& z = testsupport::MakeVertical(scene, &radial);
  z.Show();
  scene.e.StepFrames(3, 0.1);
  Tap(z);
  EXPECT_FLOAT_EQ(z.SliderPhase(), 0);
  EXPECT_EQ(scene.viewsEvents, 0);
}
