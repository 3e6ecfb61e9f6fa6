#include "CodeBase/QTE/BaseScoringSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"
#include "SliderFixture.h"

using namespace CodeBase;
using CodeBase::BoosterType;

namespace {

// A mini-game that scores whatever distance the test hands it.
class ProbeSlider : public BaseScoringSlider {
 public:
  void HandleInput(const engine::ui::PointerEventData&) override {}
  void Tap(float zoneNorm, bool excellent, engine::Vec2 at = {300, 500}) { AwardPointsContinuous(zoneNorm, excellent, at); }
  void SetSpeed(float speed) { currentSpeed = speed; }
  int moves = 0;

 protected:
  void Move() override { ++moves; }
};

class BaseScoringSliderTest : public ::testing::Test {
 public:
  // One centre tap's points, the counter's growth.
  int Scored(ProbeSlider& s, float zoneNorm, bool excellent) {
    const int before = scene.views.CounterValue();
    s.Tap(zoneNorm, excellent);
    return scene.views.CounterValue() - before;
  }

  testsupport::SliderScene scene;
  SliderScoring::Configs::VerticalSliderConfig config;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// The default balance at base speed: each tap's points by its distance, at level factors 1 and 1.5,
// with the views booster and with a record multiplier of 1.05 cubed. Misses score nothing.
TEST_F(BaseScoringSliderTest, PointsFollowTheDistanceTheLevelTheBoosterAndTheRecord) {
  struct Row {
    float zoneNorm;
    bool excellent;
    int level1, level15, booster, record, all;  // all: factor 1.5, booster and record
  } rows[] = {
      {0, true, 134, 202, 269, 156, 467},
      {0.2f, true, 112, 169, 225, 130, 390},
      {0.33f, false, 88, 131, 175, 101, 304},  // the excellent edge is a good hit
      {0.5f, false, 71, 106, 142, 82, 246},
      {0.999f, false, 22, 33, 43, 25, 75},
      {-0.5f, true, 134, 202, 269, 156, 467},  // a negative distance counts as the centre
      {1, false, 0, 0, 0, 0, 0},
      {1.5f, true, 0, 0, 0, 0, 0},
      {kNaN, true, 0, 0, 0, 0, 0},
  };
  const float record = 1.05f * 1.05f * 1.05f;
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.zoneNorm);
    auto score = [&](int level, bool booster, float recordMultiplier) {
      scene.LevelUp(level);
      scene.Booster(BoosterType::X2_Views, booster);
      s.SetConfig(&config);  // back to the base speed
      s.SetRecordMultiplier(recordMultiplier);
      return Scored(s, r.zoneNorm, r.excellent);
    };
    EXPECT_EQ(score(0, false, 1), r.level1);
    EXPECT_EQ(score(1, false, 1), r.level15);
    EXPECT_EQ(score(0, true, 1), r.booster);
    EXPECT_EQ(score(0, false, record), r.record);
    EXPECT_EQ(score(1, true, record), r.all);
  }
}

// Hits in a row climb the speed ladder to its cap, each scored at the speed before its own step.
TEST_F(BaseScoringSliderTest, ARunOfCentreHitsClimbsTheSpeedLadderToItsCap) {
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  std::vector<int> points;
  std::vector<float> speeds;
  for (int i = 0; i < 11; ++i) {
    speeds.push_back(s.CurrentSpeed());
    points.push_back(Scored(s, 0, true));
  }
  EXPECT_EQ(points, (std::vector<int>{134, 158, 181, 205, 228, 252, 276, 299, 323, 336, 336}));
  EXPECT_EQ(speeds, (std::vector<float>{120, 148, 176, 204, 232, 260, 288, 316, 344, 360, 360}));
  EXPECT_EQ(scene.successes, 11);

  // The same taps at a fixed speed: the points grow linearly with the speed's share of the ladder.
  struct Row {
    float speed;
    std::vector<int> points;  // zoneNorm 0 and 0.2 excellent, 0.33, 0.5 and 0.999 good
  } rows[] = {{120, {134, 112, 88, 71, 22}}, {240, {235, 197, 153, 124, 38}}, {360, {336, 281, 219, 177, 54}}};
  for (const Row& r : rows) {
    std::vector<int> got;
    for (auto [zn, exc] : {std::pair{0.0f, true}, {0.2f, true}, {0.33f, false}, {0.5f, false}, {0.999f, false}}) {
      s.SetSpeed(r.speed);
      got.push_back(Scored(s, zn, exc));
    }
    EXPECT_EQ(got, r.points) << r.speed;
  }
}

// A miss sends the speed and the record multiplier back and announces itself by an addition of
// nothing; the gas mask spares the speed and the record, not the announcement.
TEST_F(BaseScoringSliderTest, AMissResetsTheLadderUnlessTheGasMaskRuns) {
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  for (bool gasMask : {false, true, false}) {
    SCOPED_TRACE(gasMask);
    scene.Booster(BoosterType::GasMask, gasMask);
    s.SetConfig(&config);
    Scored(s, 0, true);
    Scored(s, 0, true);
    s.SetRecordMultiplier(1.1025f);
    const int events = scene.viewsEvents, fails = scene.fails;
    EXPECT_EQ(Scored(s, 1, false), 0);
    EXPECT_EQ(scene.viewsEvents, events + 1) << "the miss signal of the likes maker";
    EXPECT_EQ(scene.fails, fails + 1);
    EXPECT_FLOAT_EQ(s.CurrentSpeed(), gasMask ? 176 : 120);
    EXPECT_FLOAT_EQ(s.recordMultiplier(), gasMask ? 1.1025f : 1);
  }
  EXPECT_TRUE(scene.ScoreTexts().size() == 6u) << "misses show no score";
}

TEST_F(BaseScoringSliderTest, PointsRoundHalvesToEvenAndSaturate) {
  struct Row {
    float basePoints;
    int points;
  } rows[] = {{22.5f, 22}, {23.5f, 24}, {22.4f, 22}, {0.5f, 0}, {1.5f, 2}, {3e9f, 2147483647},
              {std::numeric_limits<float>::max(), 2147483647}};
  config.minHitFactorInZone = 0;  // a centre tap is worth the base points exactly
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  for (const Row& r : rows) {
    config.basePointsPerTap = r.basePoints;
    s.SetConfig(&config);
    scene.views.SetValue(0);
    s.Tap(0, false);
    EXPECT_EQ(scene.views.CounterValue(), r.points) << r.basePoints;
  }
}

// A hit worth nothing (level factor 0) adds nothing and shows nothing, but is still a hit.
TEST_F(BaseScoringSliderTest, AHitWorthNothingStillClimbsAndSucceeds) {
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  scene.LevelUp(3);
  const int events = scene.viewsEvents;
  EXPECT_EQ(Scored(s, 0, true), 0);
  EXPECT_EQ(scene.viewsEvents, events + 1);
  EXPECT_TRUE(scene.ScoreTexts().empty());
  EXPECT_FLOAT_EQ(s.CurrentSpeed(), 148);
  EXPECT_EQ(scene.successes, 1);
  EXPECT_EQ(scene.fails, 0);
}

TEST_F(BaseScoringSliderTest, ALadderWithoutRoomScoresAsAtBaseSpeed) {
  config.maxSpeed = config.baseSpeed;
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  EXPECT_EQ(Scored(s, 0, true), 134);
  EXPECT_EQ(Scored(s, 0, true), 134);
  EXPECT_FLOAT_EQ(s.CurrentSpeed(), 120);
}

TEST_F(BaseScoringSliderTest, TheFloatingScoreShowsThePoints120PixelsAboveTheTap) {
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  scene.Booster(BoosterType::X2_Views, true);
  s.Tap(0, true, {300, 500});
  ASSERT_EQ(scene.ScoreTexts(), std::vector<std::string>{"269"});
  const engine::GameObject& fx = scene.scores->Child(0);
  EXPECT_EQ(fx.Position(), (engine::Vec3{300, 620, 0}));
  EXPECT_EQ(fx.LocalScale(), (engine::Vec3{1, 1, 1}));
}

// The booster switches follow their events for the life of the scene, shown or hidden; other
// boosters change nothing here.
TEST_F(BaseScoringSliderTest, BoosterSwitchesFollowTheirEventsWhileHidden) {
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  s.Hide();
  scene.Booster(BoosterType::X2_Views, true);
  scene.Booster(BoosterType::X2_Likes, true);
  scene.Booster(BoosterType::X2_Subscribers, true);
  s.Show();
  EXPECT_EQ(Scored(s, 0, true), 269);
  scene.Booster(BoosterType::X2_Likes, false);
  s.SetSpeed(120);
  EXPECT_EQ(Scored(s, 0, true), 269);
  scene.Booster(BoosterType::X2_Views, false);
  s.SetSpeed(120);
  EXPECT_EQ(Scored(s, 0, true), 134);
}

TEST_F(BaseScoringSliderTest, ShowAndTheEndOfAChallengeResetTheLadderHideKeepsIt) {
  ProbeSlider& s = scene.Make<ProbeSlider>(&config);
  s.Show();
  EXPECT_TRUE(s.IsActive());
  Scored(s, 0, true);
  s.SetRecordMultiplier(2);
  s.Hide();
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(s.Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(s.CurrentSpeed(), 148);
  EXPECT_FLOAT_EQ(s.recordMultiplier(), 2);
  s.Show();
  EXPECT_FLOAT_EQ(s.CurrentSpeed(), 120);
  EXPECT_FLOAT_EQ(s.recordMultiplier(), 1);
  Scored(s, 0, true);
  s.ResetForGameEnd();
  EXPECT_FLOAT_EQ(s.CurrentSpeed(), 120);
  s.SetRecordMultiplier(-3);
  EXPECT_FLOAT_EQ(s.recordMultiplier(), 0);
}

// Without a balance nothing moves the ladder and no tap is scored or announced.
TEST_F(BaseScoringSliderTest, WithoutAConfigTapsChangeAndRaiseNothing) {
  ProbeSlider& s = scene.Make<ProbeSlider>(nullptr);
  s.Show();
  s.Tap(0, true);
  s.Tap(1, false);
  EXPECT_EQ(scene.viewsEvents, 0);
  EXPECT_EQ(scene.successes + scene.fails, 0);
  EXPECT_FLOAT_EQ(s.CurrentSpeed(), 0);
  // The frame still reaches the mini-game's own motion, which decides for itself.
  scene.e.StepFrames(3, 1.0 / 60);
  EXPECT_EQ(s.moves, 3);
}
