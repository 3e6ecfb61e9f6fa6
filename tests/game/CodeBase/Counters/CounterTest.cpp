/*
 * Checks how a counter changes at once or spreads an addition over time, and what it announces.
 * Plain changes raise the event even when the value stays the same. An animated addition is a task
 * that works out each value from its own start, target and elapsed time, and raises the event on a
 * change and in any case at its end. The engine's steps drive it, and the returned handle tells
 * how it ended. A new interrupting addition stops the interrupting one before it.
 */
#include "CodeBase/Counters/Counter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/Engine.h"

using namespace CodeBase;
using engine::TaskState;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The handler captures this, so a Recorder must stay where it was built. The list is declared
// before the subscription and therefore outlives it.
struct Recorder {
  explicit Recorder(Counter& c) : sub(c.onValueChanged.Subscribe([this](int v) { values.push_back(v); })) {}
  std::vector<int> values;
  engine::Subscription sub;
};

}  // namespace

TEST(CounterTest, EveryPlainChangeIsAnnouncedAndSaturates) {
  struct Op {
    int start;
    void (*op)(Counter&);
    int expected;
  };
  // Subtracting kMin from -1 gives exactly kMax, a result that negating kMin as an int first could
  // not reach, because its positive does not fit.
  const std::vector<Op> ops = {
      {7, [](Counter& c) { c.AddCounter(0); }, 7},
      {3, [](Counter& c) { c.SubtractValue(10); }, -7},
      {5, [](Counter& c) { c.SetValue(5); }, 5},
      {9, [](Counter& c) { c.Reset(); }, 0},
      {kMax, [](Counter& c) { c.AddCounter(1); }, kMax},
      {kMin, [](Counter& c) { c.SubtractValue(1); }, kMin},
      {-1, [](Counter& c) { c.SubtractValue(kMin); }, kMax},
      {kMin, [](Counter& c) { c.AddCounter(kMin); }, kMin},
  };
  for (std::size_t i = 0; i < ops.size(); ++i) {
    Counter c(ops[i].start);
    Recorder r(c);
    ops[i].op(c);
    EXPECT_EQ(c.CounterValue(), ops[i].expected) << "op " << i;
    EXPECT_EQ(r.values, std::vector<int>{ops[i].expected}) << "op " << i;
  }
}

TEST(CounterTest, AnimatedAdditionFrameTable) {
  engine::Engine e;
  e.Step(1.0 / 16);
  Counter c(0);
  Recorder r(c);
  auto h = c.AddCounter(5, 1.0f, true);
  EXPECT_TRUE(r.values.empty()) << "the first step runs inside the call and changes nothing";
  // Value after each frame of 1/16 s; at frame 8 the computed 2.5 stays at 2 (ties to even).
  const std::vector<int> table = {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
  // After frame k the value is 5k/16, rounded: 0.3125 gives 0 in frame 1, 0.625 gives 1 in frame
  // 2, and 4.6875 gives 5 in frame 15, one frame before the task ends.
  for (std::size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(h->status, TaskState::Status::Running) << "frame " << k + 1;
    e.Step(1.0 / 16);
    EXPECT_EQ(c.CounterValue(), table[k]) << "frame " << k + 1;
  }
  EXPECT_EQ(h->status, TaskState::Status::Completed);
  EXPECT_EQ(r.values, (std::vector<int>{1, 2, 3, 4, 5, 5})) << "the end raises the target even when already there";
}

TEST(CounterTest, AnimatedAdditionRoundsBySingleElapsedTimes) {
  // One long step lands where many short ones would: 0.5 s is 2.5 and goes to the even 2, 0.99 s
  // rounds to 5 without completing, and 3 s stops at the target.
  const std::vector<std::pair<double, int>> cases = {{0.5, 2}, {0.7, 4}, {0.99, 5}, {1.0, 5}, {3.0, 5}};
  for (auto [elapsed, expected] : cases) {
    engine::Engine e;
    Counter c(0);
    auto h = c.AddCounter(5, 1.0f, false);
    e.Step(elapsed);
    EXPECT_EQ(c.CounterValue(), expected) << elapsed;
    EXPECT_EQ(h->IsCompleted(), elapsed >= 1.0) << elapsed;
  }
}

// Frames of 2.5 ms with game time stopped: the addition still steps, once every 10 ms of real
// time. +4 over 1 s reaches 1 past t = 0.125: at the step of t = 0.13, not at the frame of 0.1275.
TEST(CounterTest, AnimatedAdditionStepsEvery10msOfRealTime) {
  engine::Engine e;
  e.SetTimeScale(0);
  e.Step(0.0025);
  Counter c(0);
  auto h = c.AddCounter(4, 1.0f, false);
  e.StepFrames(51, 0.0025);
  EXPECT_EQ(c.CounterValue(), 0);
  e.Step(0.0025);
  EXPECT_EQ(c.CounterValue(), 1);
  e.StepFrames(352, 0.0025);
  EXPECT_EQ(h->status, TaskState::Status::Completed);
  EXPECT_EQ(c.CounterValue(), 4);
}

TEST(CounterTest, InterruptingAdditionStopsTheOlderOneWhichWritesNothingMore) {
  engine::Engine e;
  e.Step(1.0 / 16);
  Counter c(0);
  Recorder r(c);
  auto first = c.AddCounter(100, 1.0f, true);
  e.StepFrames(8, 1.0 / 16);
  ASSERT_EQ(c.CounterValue(), 50);
  // Starts from the 50 reached so far, so the target is 150; the other 50 of the first addition
  // are given up.
  auto second = c.AddCounter(100, 1.0f, true);
  e.Step(1.0 / 16);
  EXPECT_EQ(first->status, TaskState::Status::Completed);
  EXPECT_EQ(second->status, TaskState::Status::Running);
  e.StepFrames(15, 1.0 / 16);
  EXPECT_EQ(second->status, TaskState::Status::Completed);
  EXPECT_EQ(c.CounterValue(), 150);
  // 6.25 per frame throughout; the first would have raised 100 a second time at its own end.
  const std::vector<int> expected = {6, 12, 19, 25, 31, 38, 44, 50, 56, 62, 69, 75, 81, 88, 94, 100,
                                     106, 112, 119, 125, 131, 138, 144, 150};
  EXPECT_EQ(r.values, expected);
}

TEST(CounterTest, NonInterruptingAdditionRunsBesideInterruptingOnes) {
  engine::Engine e;
  e.Step(1.0 / 8);
  Counter c(0);
  Recorder r(c);
  auto a = c.AddCounter(8, 1.0f, false);   // writes k at frame k
  auto b = c.AddCounter(80, 1.0f, true);   // writes 10k at frame k
  e.StepFrames(2, 1.0 / 8);
  ASSERT_EQ(c.CounterValue(), 20);
  auto cc = c.AddCounter(3, 0.5f, true);  // from 20 to 23; stops b
  // Additions write absolute values from their own start, so they overwrite each other instead of
  // adding up. In frame 3 the oldest writes 3, then the newest writes 20.75 rounded to 21. When
  // the newest has ended at 23 in frame 6, the oldest one's 7 and 8 are left standing.
  const std::vector<int> table = {21, 22, 22, 23, 7, 8};
  for (std::size_t k = 0; k < table.size(); ++k) {
    e.Step(1.0 / 8);
    EXPECT_EQ(c.CounterValue(), table[k]) << "frame " << k + 3;
    EXPECT_EQ(b->status, TaskState::Status::Completed) << "frame " << k + 3;
    EXPECT_EQ(a->IsCompleted(), k + 3 == 8) << "frame " << k + 3;
    EXPECT_EQ(cc->IsCompleted(), k + 3 >= 6) << "frame " << k + 3;
  }
  EXPECT_EQ(r.values, (std::vector<int>{1, 10, 2, 20, 3, 21, 4, 22, 5, 22, 6, 23, 7, 8}));
}

TEST(CounterTest, NonPositiveDurationFaultsAndTouchesNothing) {
  engine::Engine e;
  e.Step(1.0 / 8);
  Counter c(7);
  // Gives the faulted calls something they could interrupt; it must still reach 7 + 8 = 15.
  auto running = c.AddCounter(8, 1.0f, true);
  Recorder r(c);
  for (float duration : {0.0f, -1.0f}) {
    auto h = c.AddCounter(5, duration, true);
    EXPECT_EQ(h->status, TaskState::Status::Faulted);
    EXPECT_EQ(h->argument, "durationSeconds");
    EXPECT_EQ(h->message, "Время должно быть > 0.");
  }
  EXPECT_EQ(c.CounterValue(), 7);
  EXPECT_TRUE(r.values.empty());
  auto zero = c.AddCounter(0, -1.0f, true);
  EXPECT_EQ(zero->status, TaskState::Status::Completed) << "zero is tested before the duration";
  EXPECT_TRUE(r.values.empty());
  e.StepFrames(8, 1.0 / 8);
  EXPECT_EQ(running->status, TaskState::Status::Completed) << "the faulted ones took no epoch";
  EXPECT_EQ(c.CounterValue(), 15);
}

TEST(CounterTest, AnimatedAdditionSaturatesItsTarget) {
  engine::Engine e;
  Counter c(kMax - 10);
  auto h = c.AddCounter(100, 0.5f, false);
  e.Step(1.0);
  EXPECT_EQ(c.CounterValue(), kMax);
  EXPECT_EQ(h->status, TaskState::Status::Completed);
}

TEST(CounterTest, CounterDestroyedByItsOwnHandlerStopsTheAddition) {
  engine::Engine e;
  auto c = std::make_unique<Counter>(0);
  int raised = 0;
  auto sub = c->onValueChanged.Subscribe([&](int) {
    ++raised;
    c.reset();
  });
  auto h = c->AddCounter(100, 1.0f, true);
  // This step raises 25, and the handler deletes the counter in the middle of it. The task has to
  // end without using the counter again, while the handle stays readable.
  e.Step(0.25);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(c, nullptr);
  e.StepFrames(10, 0.25);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(h->status, TaskState::Status::Completed);
}
