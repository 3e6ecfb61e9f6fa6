/*
 * Drives interval tasks through Engine steps and counts their calls. Start runs the first step at
 * once, later ones follow real time, and a task completes when its function returns true or its
 * target is gone.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

TEST(RealTimeTasksTest, FirstStepInsideTheCallThenEveryIntervalIgnoringTimeScale) {
  Engine e;
  e.Step(0.1);
  auto target = std::make_shared<int>(0);
  std::vector<double> steps;
  // Game time stands still from here on, so the later steps can only come from real time.
  e.SetTimeScale(0);
  TaskHandle h = e.Tasks().Start(target, [&](double now) {
    steps.push_back(now);
    return steps.size() == 3;
  });
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_DOUBLE_EQ(steps[0], 0.1);
  e.Step(0.005);  // not due yet
  EXPECT_EQ(steps.size(), 1u);
  e.Step(0.05);  // several intervals in one frame: one step
  EXPECT_EQ(steps.size(), 2u);
  e.Step(0.01);
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(h->status, TaskState::Status::Completed);
}

TEST(RealTimeTasksTest, GoneTargetCompletesWithoutStepping) {
  Engine e;
  auto target = std::make_shared<int>(0);
  int n = 0;
  // The first step runs here and makes n 1; the target is released before a second could follow.
  TaskHandle h = e.Tasks().Start(target, [&](double) { return ++n > 100; });
  target.reset();
  e.Step(0.1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(h->status, TaskState::Status::Completed);
  auto f = RealTimeTasks::Faulted("durationSeconds", "Время должно быть > 0.");
  EXPECT_EQ(f->status, TaskState::Status::Faulted);
  EXPECT_EQ(f->argument, "durationSeconds");
}
