/*
 * Drives tweened floats with fixed steps and checks the value after them, which pins looping,
 * completion, zero durations, speed-based durations and time scales to exact frames. Each test
 * makes its Engine before its tweens, builds them through FloatTo on local floats and then calls
 * Step. The first update runs at elapsed 0, so a one-second tween at quarter steps ends on the
 * fifth step, not the fourth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

TEST(TweenLoopTest, ThreePlaysOfOneSecondAtQuarterSteps) {
  struct Case {
    const char* name;
    LoopType type;
    int plays;
    std::vector<float> values;  // after each frame; frame 1 is the first update at elapsed 0
    int completeFrame;
  };
  // OutQuad is 1 - (1 - t)^2, so t = .25 gives 1 - .5625 = .4375. The instant between two plays
  // belongs to the later one: on frame 5, at elapsed 1, Restart is back at 0 while Yoyo stands at
  // 1. A backward play mirrors time, so a quarter into it the ease is read at .75, giving .9375.
  const std::vector<Case> cases = {
      {"restart", LoopType::Restart, 3,
       {0, .4375f, .75f, .9375f, 0, .4375f, .75f, .9375f, 0, .4375f, .75f, .9375f, 1, 1}, 13},
      {"yoyo", LoopType::Yoyo, 3,
       {0, .4375f, .75f, .9375f, 1, .9375f, .75f, .4375f, 0, .4375f, .75f, .9375f, 1, 1}, 13},
      {"incremental", LoopType::Incremental, 3,
       {0, .4375f, .75f, .9375f, 1, 1.4375f, 1.75f, 1.9375f, 2, 2.4375f, 2.75f, 2.9375f, 3, 3}, 13},
      {"yoyo of two plays goes there and back once", LoopType::Yoyo, 2,
       {0, .4375f, .75f, .9375f, 1, .9375f, .75f, .4375f, 0, 0}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    float v = 0;
    int completed = 0, completeFrame = 0, frame = 0;
    FloatTo(&v, 1, 1).SetEase(Ease::OutQuad).SetLoops(c.plays, c.type).OnComplete([&] {
      completed++;
      completeFrame = frame;
    });
    EXPECT_EQ(v, 0);  // nothing runs at creation
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      frame = static_cast<int>(i) + 1;
      e.Step(0.25);
      EXPECT_FLOAT_EQ(v, c.values[i]) << "frame " << frame;
    }
    // The tables run one step past the completing frame, so a repeated callback would show here.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completeFrame, c.completeFrame);
  }
}

TEST(TweenLoopTest, EndlessLoopsRunOnAndNeverComplete) {
  Engine e;
  float v = 0;
  bool completed = false;
  Tween t = FloatTo(&v, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  e.Step(0.25);
  for (int i = 0; i < 1001; ++i) e.Step(0.25);  // 250.25 s: the middle of a forward play
  EXPECT_FLOAT_EQ(v, 0.5f);
  // At 250.5 s play 501 begins, counted from 0; being odd, it runs backward from 1 to 0.
  e.Step(0.25);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_TRUE(t.IsActive());
  t.Complete();  // ends the current play (a backward one) and stops, without completing
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
}

TEST(TweenLoopTest, ZeroDurationAppliesTheEndAtTheFirstUpdate) {
  LogCapture log;
  Engine e;
  float a = 0, b = 0;
  int completedA = 0, completedB = 0;
  FloatTo(&a, 5, 0).SetLoops(3, LoopType::Yoyo).OnComplete([&] { completedA++; });
  FloatTo(&b, 7, 0).SetLoops(-1).OnComplete([&] { completedB++; });
  e.Step(0.1);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(completedA, 1);
  EXPECT_EQ(completedB, 1);  // an endless loop of nothing is refused: one play
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "zero duration"));
  e.Step(0.1);
  EXPECT_EQ(completedA + completedB, 2);
}

TEST(TweenLoopTest, SpeedBasedDurationFollowsTheDistanceAtStart) {
  LogCapture log;
  Engine e;
  // Keeps the steps of 0.5 and 0.8 s under the clock's cap; a shortened step would spoil the
  // numbers below.
  e.GetClock().SetMaximumDeltaTime(10);
  float v = 0, w = 3, z = 1;
  bool wDone = false, zDone = false;
  Tween t = FloatTo(&v, 100, 50).SetSpeedBased().SetEase(Ease::Linear);
  FloatTo(&w, 3, 50).SetSpeedBased().OnComplete([&] { wDone = true; });  // no distance
  FloatTo(&z, 9, 0).SetSpeedBased().OnComplete([&] { zDone = true; });   // no speed
  v = 20;  // the distance is taken at the first update, not at creation
  e.Step(0.5);
  // From 20 to 100 is 80 units, and at 50 units a second that takes 1.6 s.
  EXPECT_FLOAT_EQ(t.Duration(), 1.6f);
  EXPECT_TRUE(wDone);
  EXPECT_TRUE(zDone);
  EXPECT_EQ(z, 9);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "speed"));
  // The first step applied elapsed 0, so 0.8 of 1.6 s is halfway: 20 + 40 = 60.
  e.Step(0.8);
  EXPECT_FLOAT_EQ(v, 60);
}

TEST(TweenLoopTest, TimeScaleOfATweenMayChangeWhileItRuns) {
  Engine e;
  float v = 0;
  Tween t = FloatTo(&v, 1, 1).SetEase(Ease::Linear);
  e.Step(0.25);
  e.Step(0.25);
  EXPECT_FLOAT_EQ(v, 0.25f);
  t.SetTimeScale(2);
  // The new scale counts from here on and leaves past time alone: .25 + 2 * .25 = .75.
  e.Step(0.25);
  EXPECT_FLOAT_EQ(v, 0.75f);
  t.SetTimeScale(0);
  e.Step(0.25);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST(TweenLoopTest, GameTimeAtScaleZeroStandsStillBesideRealTime) {
  Engine e;
  e.SetTimeScale(0);
  float game = 0, real = 0;
  FloatTo(&game, 1, 1).SetEase(Ease::Linear);
  FloatTo(&real, 1, 1).SetEase(Ease::Linear).SetDomain(TimeDomain::Real);
  const std::vector<float> realValues = {0, .25f, .5f, .75f, 1, 1};
  for (std::size_t i = 0; i < realValues.size(); ++i) {
    e.Step(0.25);
    EXPECT_EQ(game, 0) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(real, realValues[i]) << "frame " << i + 1;
  }
  // The game tween had its first update, at elapsed 0, while time stood still, so the next step
  // already moves it.
  e.SetTimeScale(1);
  e.Step(0.25);  // the scale applies from this frame's snapshot
  EXPECT_FLOAT_EQ(game, 0.25f);
}
