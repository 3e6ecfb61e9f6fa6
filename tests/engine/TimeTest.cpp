/*
 * Checks how Engine turns real time into game time: game deltas are limited to 1/3 s and follow
 * the time scale, while realDelta and realNow are left alone. Tests pass deltas to Step, or move a
 * ManualTimeSource by hand and call RunFrame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TraceComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace engine;

TEST(TimeTest, GameDeltaIsCappedAndScaled) {
  struct Case { double real, scale, game; };
  const Case cases[] = {{1.0, 1.0, 1.0 / 3.0}, {1.0, 0.0, 0.0}, {0.1, 2.0, 0.2}, {0.25, 0.5, 0.125}};
  for (const Case& c : cases) {
    Engine e;
    e.SetTimeScale(c.scale);
    e.Step(c.real);
    EXPECT_DOUBLE_EQ(e.Frame().realDelta, c.real);
    EXPECT_DOUBLE_EQ(e.Frame().gameDelta, c.game);
  }
}

TEST(TimeTest, ScaleWrittenMidFrameTakesEffectNextFrame) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& go = GameObject::Create("a");
  auto& c = go.AddComponent<TraceComponent>(t, "a");
  c.onUpdate = [&] { e.SetTimeScale(0); };
  e.Step(0.1);
  // This frame's delta was settled before Update changed the scale, so only the next step shows
  // it.
  EXPECT_DOUBLE_EQ(e.Frame().gameDelta, 0.1);
  EXPECT_EQ(e.TimeScale(), 0);
  e.Step(0.1);
  EXPECT_DOUBLE_EQ(e.Frame().gameDelta, 0.0);
  EXPECT_DOUBLE_EQ(e.Frame().realNow, 0.2);
}

TEST(TimeTest, NegativeOrNotANumberScaleBecomesZero) {
  // NaN compares false with everything, so a check for values below zero alone would let it
  // through.
  for (double bad : {-1.0, std::nan("")}) {
    Engine e;
    LogCapture cap;
    e.SetTimeScale(bad);
    EXPECT_EQ(e.TimeScale(), 0) << bad;
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1) << bad;
    e.Step(0.1);
    e.SetTimeScale(1);
    e.Step(0.1);
    // Only the second step counts, 0.1 s at scale 1; a NaN let through would have stayed in the
    // sum.
    EXPECT_DOUBLE_EQ(e.Frame().gameNow, 0.1) << bad;
  }
}

TEST(TimeTest, SteadyClockFirstFrameUsesNominalStep) {
  auto src = std::make_shared<ManualTimeSource>();
  Engine e(Engine::Options{src, 1.0 / 60});
  // No earlier frame exists to measure from, so these 100 s are not taken as the first delta.
  src->Advance(100);
  e.RunFrame();
  EXPECT_DOUBLE_EQ(e.Frame().realDelta, 1.0 / 60);
  src->Advance(0.5);
  e.RunFrame();
  EXPECT_DOUBLE_EQ(e.Frame().realDelta, 0.5);
  EXPECT_DOUBLE_EQ(e.Frame().gameDelta, 1.0 / 3.0);
}
