/*
 * Runs a dial-shaped slider in a test scene with hand-fed frame times and checks its turning, its
 * drawing and its judgement of taps. A test makes a zone, shows it and steps the scene at least
 * once before tapping, since a tap ahead of the first frame is dropped. Expected angles rest on
 * the config's default values: 120 degrees a second and a wedge 65 degrees wide. Scores and misses
 * are read back from the scene's counters.
 */
#include "CodeBase/QTE/RadialSliderScoringZone.h"

#include <gtest/gtest.h>

#include "CodeBase/QTE/Configs/RadialSliderConfig.h"
#include "SliderFixture.h"

using namespace CodeBase;

namespace {

class RadialSliderTest : public ::testing::Test {
 public:
  // Images are wired before the caller shows the zone. With withImages false the three pointers
  // stay as the zone made them, which tests play without pictures.
  RadialSliderScoringZone& Make(bool withImages = true) {
    RadialSliderScoringZone& z = scene.Make<RadialSliderScoringZone>(&config);
    auto& root = *z.Owner().GetComponent<engine::ui::RectTransform>();
    if (withImages) {
      z.fillImage = &engine::ui::RectTransform::Create("Fill", root).Owner().AddComponent<engine::ui::Image>();
      z.pointer = &engine::ui::RectTransform::Create("Pointer", root);
      z.zoneImage = &engine::ui::RectTransform::Create("Wedge", root).Owner().AddComponent<engine::ui::Image>();
    }
    return z;
  }
  void Tap(RadialSliderScoringZone& z) { z.HandleInput(engine::ui::PointerEventData{}); }
  // Frames of 1/120 s until the pointer is within a degree of the wedge's centre.
  void TurnToTheWedge(RadialSliderScoringZone& z) {
    // A width of 2 makes the half width 1, so the norm here is the distance in degrees. A step
    // turns the pointer by 1 degree, so it cannot jump over the 2 degree target; 1000 steps allow
    // almost three turns.
    for (int i = 0; i < 1000 && RadialSliderScoringZone::ZoneNorm(z.ZoneCenterAngle(), z.CurrentAngle(), 2) > 1; ++i)
      scene.e.Step(1.0 / 120);
  }

  testsupport::SliderScene scene;
  SliderScoring::Configs::RadialSliderConfig config;
};

}  // namespace

// The distance is taken the short way round the dial.
TEST(RadialSliderZoneNorm, WrapsAroundTheDial) {
  // The norm is the short distance over half the wedge: 350 to 10 is 20 degrees across zero, not
  // 340, and 20 / 32.5 is about 0.62. Exactly 1 is the wedge's edge.
  struct Case {
    float centre, pointer, norm;
  } cases[] = {
      {350, 10, 20 / 32.5f}, {10, 350, 20 / 32.5f}, {90, 90, 0},        {0, 360, 0},
      {360, 0, 0},           {0, 180, 180 / 32.5f}, {100, 67.5f, 1},    {100, 132.5f, 1},
      {100, 70, 30 / 32.5f}, {359.5f, 0.5f, 1 / 32.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RadialSliderScoringZone::ZoneNorm(c.centre, c.pointer, 65), c.norm, 1e-5) << c.centre << " " << c.pointer;
}

TEST_F(RadialSliderTest, ThePointerTurnsClockwiseInGameTimeAndFillsTheRing) {
  RadialSliderScoringZone& z = Make();
  z.Show();
  scene.e.Step(0.25);  // the first frame turns it already
  EXPECT_FLOAT_EQ(z.CurrentAngle(), 30);
  EXPECT_FLOAT_EQ(z.fillImage->FillAmount(), 30.0f / 360);
  EXPECT_FLOAT_EQ(z.pointer->Owner().LocalRotation(), -30);
  // Twelve frames of 30 degrees make 360, which must wrap to 0.
  scene.e.StepFrames(11, 0.25);  // three seconds a turn at 120 degrees a second
  EXPECT_NEAR(z.CurrentAngle(), 0, 1e-3);
  scene.e.Step(0.25);
  scene.e.SetTimeScale(0);
  scene.e.StepFrames(4, 0.25);
  EXPECT_NEAR(z.CurrentAngle(), 30, 1e-3) << "still while time stands still";
  scene.e.SetTimeScale(1);
  z.Hide();
  z.Show();
  scene.e.Step(0.25);
  EXPECT_NEAR(z.CurrentAngle(), 60, 1e-3) << "goes on where it stopped";
}

TEST_F(RadialSliderTest, TheWedgeIsARadialFillCentredOnItsAngle) {
  RadialSliderScoringZone& z = Make();
  z.zoneImage->color = {0.2f, 0.4f, 0.6f, 1};
  z.Show();
  scene.e.Step(1.0 / 60);
  const engine::ui::Image& wedge = *z.zoneImage;
  EXPECT_EQ(wedge.type, engine::ui::ImageType::Filled);
  EXPECT_EQ(wedge.fillMethod, engine::ui::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(wedge.FillAmount(), 65.0f / 360);
  // The fill starts at the wedge's leading edge, half a width before the centre: a centre at 100
  // gives -67.5, the rotation the pointer has at 67.5 degrees.
  EXPECT_FLOAT_EQ(wedge.Owner().LocalRotation(), 32.5f - z.ZoneCenterAngle());
  EXPECT_EQ(wedge.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.45f}));
  EXPECT_GE(z.ZoneCenterAngle(), 0);
  EXPECT_LE(z.ZoneCenterAngle(), 360);
}

// A tap at the wedge's centre scores, then a new wedge is drawn; also without any image.
TEST_F(RadialSliderTest, ATapAtTheWedgeScoresAndMovesIt) {
  for (bool withImages : {true, false}) {
    SCOPED_TRACE(withImages);
    RadialSliderScoringZone& z = Make(withImages);
    z.Show();
    scene.e.Step(1.0 / 120);
    TurnToTheWedge(z);
    const float wedge = z.ZoneCenterAngle();
    const int before = scene.views.CounterValue();
    Tap(z);
    EXPECT_GE(scene.views.CounterValue() - before, 130) << "excellent, at the centre";
    EXPECT_NE(z.ZoneCenterAngle(), wedge);
    // Half a turn away from the new wedge: a miss.
    const int fails = scene.fails;
    while (RadialSliderScoringZone::ZoneNorm(z.ZoneCenterAngle(), z.CurrentAngle(), 65) < 1) scene.e.Step(1.0 / 120);
    Tap(z);
    EXPECT_EQ(scene.fails, fails + 1);
    z.Hide();
  }
}

TEST_F(RadialSliderTest, ATapBeforeTheFirstFrameIsIgnored) {
  RadialSliderScoringZone& z = Make();
  z.Show();
  Tap(z);
  EXPECT_EQ(scene.viewsEvents, 0);
}
