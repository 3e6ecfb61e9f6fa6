#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// a: Append 0→1 over 1 s at 0; b: Insert at 0.5, 0→1 over 1 s; c: Join after the insert, so at
// 0.5, 0→1 over 0.5 s; then a callback appended at 1.5, the end of the timeline.
struct Timeline {
  float a = 0, b = 0, c = 0;
  Lines log;
  Sequence seq;
  explicit Timeline() {
    seq = Tweens::NewSequence();
    seq.Append(FloatTo(&a, 1, 1).SetEase(Ease::Linear).OnComplete([this] { log.push_back("a"); }))
        .Insert(0.5f, FloatTo(&b, 1, 1).SetEase(Ease::Linear).OnComplete([this] { log.push_back("b"); }))
        .Join(FloatTo(&c, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this] { log.push_back("c"); }))
        .AppendCallback([this] { log.push_back("callback"); });
    seq.OnComplete([this] { log.push_back("sequence"); });
  }
};

}  // namespace

TEST(SequenceTest, PlacementSteppedFinely) {
  Engine e;
  Timeline t;
  EXPECT_FLOAT_EQ(t.seq.Duration(), 1.5f);
  struct Row {
    float a, b, c;
    Lines log;
  };
  const std::vector<Row> rows = {
      {0, 0, 0, {}},           // 0.00
      {.25f, 0, 0, {}},        // 0.25
      {.5f, 0, 0, {}},         // 0.50: b and c start
      {.75f, .25f, .5f, {}},   // 0.75
      {1, .5f, 1, {"a", "c"}}, // 1.00
      {1, .75f, 1, {}},        // 1.25
      {1, 1, 1, {"b", "callback", "sequence"}},  // 1.50
      {1, 1, 1, {}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    t.log.clear();
    e.Step(0.25);
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(t.a, rows[i].a);
    EXPECT_FLOAT_EQ(t.b, rows[i].b);
    EXPECT_FLOAT_EQ(t.c, rows[i].c);
    EXPECT_EQ(t.log, rows[i].log);
  }
  EXPECT_FALSE(t.seq.IsActive());
}

TEST(SequenceTest, OneFrameLongerThanTheWholeSequenceLeavesEveryEndAndCallbackInOrder) {
  Engine e;
  e.GetClock().SetMaximumDeltaTime(10);
  Timeline t;
  e.Step(0.25);  // first update: elapsed 0
  e.Step(1.75);
  EXPECT_EQ(t.a, 1);
  EXPECT_EQ(t.b, 1);
  EXPECT_EQ(t.c, 1);
  EXPECT_EQ(t.log, (Lines{"a", "c", "b", "callback", "sequence"}));
  e.Step(1.75);
  EXPECT_EQ(t.log.size(), 5u);
}

TEST(SequenceTest, CompleteCrossesCallbacksInTimeOrderThenCompletes) {
  Engine e;
  Timeline t;
  e.Step(0.25);
  e.Step(0.25);
  t.seq.Complete();
  EXPECT_EQ(t.log, (Lines{"a", "c", "b", "callback", "sequence"}));
  EXPECT_EQ(t.b, 1);
  t.seq.Complete();  // finished: no-op
  e.Step(0.25);
  EXPECT_EQ(t.log.size(), 5u);
}

TEST(SequenceTest, StartIsCapturedWhenThePlayheadReachesTheTweenAndNeverOnLoops) {
  Engine e;
  float x = 0;
  Sequence seq = Tweens::NewSequence();
  seq.Append(FloatTo(&x, 10, 1).SetEase(Ease::Linear)).Append(FloatTo(&x, 20, 1).SetEase(Ease::Linear));
  seq.SetLoops(2);
  e.Step(0.25);
  EXPECT_EQ(x, 0);
  // Every half second: the second leg starts where the first ended; the second play starts
  // the first leg from its first start again.
  const std::vector<float> xs = {5, 10, 15, 0, 5, 10, 15, 20, 20};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    e.Step(0.25);
    e.Step(0.25);
    EXPECT_FLOAT_EQ(x, xs[i]) << "frame " << i + 1;
  }
}

TEST(SequenceTest, NestedSequencesAndIntervals) {
  Engine e;
  float x = 0, y = 0;
  Lines log;
  Sequence inner = Tweens::NewSequence();
  inner.AppendInterval(0.5f).Append(FloatTo(&y, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] {
    log.push_back("inner");
  });
  Sequence outer = Tweens::NewSequence();
  outer.Append(FloatTo(&x, 1, 0.5f).SetEase(Ease::Linear)).Append(inner).AppendCallback([&] { log.push_back("outer"); });
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  const std::vector<std::pair<float, float>> xy = {{0, 0}, {.5f, 0}, {1, 0}, {1, 0}, {1, 0}, {1, .5f}, {1, 1}};
  for (std::size_t i = 0; i < xy.size(); ++i) {
    e.Step(0.25);
    EXPECT_FLOAT_EQ(x, xy[i].first) << i;
    EXPECT_FLOAT_EQ(y, xy[i].second) << i;
  }
  EXPECT_EQ(log, (Lines{"inner", "outer"}));
}

TEST(SequenceTest, MisuseIsRefusedWithAWarning) {
  LogCapture logs;
  Engine e;
  float x = 0;
  Tween running = FloatTo(&x, 1, 1);
  e.Step(0.1);
  Sequence seq = Tweens::NewSequence();
  seq.Append(running);  // already running on its own
  seq.Append(seq);      // itself
  EXPECT_EQ(logs.Count(LogLevel::Warning), 2);
  Tween inside = FloatTo(&x, 1, 1);
  seq.Append(inside);
  inside.Kill();  // only with its sequence
  EXPECT_TRUE(inside.IsActive());
  seq.Kill();
  EXPECT_FALSE(inside.IsActive());
}

TEST(SequenceTest, ALongFrameFiresCallbacksOfNestedSequencesInTimeOrder) {
  // The outer callback is placed first but due later than the one inside the nested sequence,
  // whose second play adds one more; a frame past the end and Complete() both keep time order.
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "Complete()" : "one long frame");
    Engine e;
    e.GetClock().SetMaximumDeltaTime(10);
    Lines log;
    float x = 0;
    Sequence inner = Tweens::NewSequence();
    inner.InsertCallback(0.25f, [&] { log.push_back("inner"); })
        .Append(FloatTo(&x, 1, 1).SetEase(Ease::Linear));
    inner.SetLoops(2);
    Sequence outer = Tweens::NewSequence();
    outer.InsertCallback(1, [&] { log.push_back("outer"); }).Insert(0.5f, inner);
    e.Step(0.1);
    if (complete) {
      outer.Complete();
    } else {
      e.Step(3);
    }
    EXPECT_EQ(log, (Lines{"inner", "outer", "inner"}));
    EXPECT_EQ(x, 1);
  }
}
