/*
 * Moves a box between marker objects and checks its position, the log and the tween handle
 * together. The mover, the box and both markers are separate objects, so a case can leave one out
 * or destroy the mover alone. The log matters because a finished move writes one debug line, which
 * shows which of several moves ran to its end.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/MoveWithTween.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;
using CodeBase::MoveWithTween;

namespace {
struct Fixture {
  Engine e;
  GameObject& host = GameObject::Create("Mover");
  MoveWithTween& mover = host.AddComponent<MoveWithTween>();
  GameObject& target = GameObject::Create("Box");
  GameObject& start = GameObject::Create("Start");
  GameObject& end = GameObject::Create("Finish");
  Fixture() {
    target.SetPosition({-5, -5, 0});
    start.SetPosition({10, 0, 0});
    end.SetPosition({10, 20, 0});
  }
};
}  // namespace

TEST(MoveWithTweenTest, JumpsToTheStartAndEasesInOutToTheEndOverTwoSeconds) {
  LogCapture log;
  Fixture f;
  f.mover.MoveToTarget(&f.target, &f.start, &f.end);
  EXPECT_EQ(f.target.Position(), (Vec3{10, 0, 0}));
  const float ys[] = {0, 2.9289322f, 10, 17.071068f, 20};  // every half second
  // The first step leaves the box at the start, and two steps separate the checks, so pass i looks
  // at i * 0.5 s. The last pass takes no extra step, as the move is over by then.
  for (int i = 0; i < 5; ++i) {
    f.e.Step(0.25);
    EXPECT_NEAR(f.target.Position().y, ys[i], 1e-4) << "t=" << i * 0.5;
    EXPECT_FLOAT_EQ(f.target.Position().x, 10);
    if (i < 4) f.e.Step(0.25);
  }
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "? Движение завершено: Mover достиг Finish"));
  EXPECT_FALSE(f.mover._moveTween.IsActive());
}

TEST(MoveWithTweenTest, NoEndPointWarnsAfterTheJumpAndAnotherCallReplacesTheMove) {
  LogCapture log;
  Fixture f;
  f.mover.MoveToTarget(&f.target, nullptr, &f.end);
  f.e.Step(0.25);
  f.e.Step(0.25);
  engine::Tween first = f.mover._moveTween;
  f.mover.MoveToTarget(&f.target, &f.start, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "? End point is not assigned."));
  EXPECT_EQ(f.target.Position(), (Vec3{10, 0, 0}));
  EXPECT_TRUE(first.IsActive());  // the warning returns before the old move is touched
  f.mover.MoveToTarget(&f.target, nullptr, &f.start);
  EXPECT_FALSE(first.IsActive());
  // Ten steps cover 2.25 s of movement, more than the two seconds needed. Had the first move
  // survived, it would have logged a second debug line and pulled the box towards Finish.
  for (int i = 0; i < 10; ++i) f.e.Step(0.25);
  EXPECT_EQ(f.target.Position(), (Vec3{10, 0, 0}));
  EXPECT_EQ(log.Count(LogLevel::Debug), 1);  // only the second move finished
  f.mover.MoveToTarget(nullptr, &f.start, nullptr);  // nothing to move: still the warning
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(MoveWithTweenTest, DestroyingTheComponentStopsTheMove) {
  Fixture f;
  f.mover.MoveToTarget(&f.target, &f.start, &f.end);
  f.e.Step(0.25);
  f.e.Step(0.25);
  Vec3 at = f.target.Position();
  // Only the mover goes. The box lives on, so its position can show whether the tween still writes
  // to it.
  Destroy(&f.host);
  for (int i = 0; i < 10; ++i) f.e.Step(0.25);
  EXPECT_EQ(f.target.Position(), at);
}
