/*
 * Steps a real engine in fixed slices to pin down a flight from one UI element to the spot another
 * held when Construct was called. The fixture gives the flying element a scale of 2 and a turn of
 * 45 degrees, so that the reset done by Construct shows, and counts callbacks in arrived. The
 * cases cover speed, arrival and the flights that end without a callback.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/FollowTweenComponent.h"
#include "engine/Engine.h"

using namespace engine;
using CodeBase::FollowTweenComponent;

namespace {
struct Fixture {
  Engine e;
  ui::RectTransform& like = ui::RectTransform::Create("Like");
  FollowTweenComponent& follow = like.Owner().AddComponent<FollowTweenComponent>();
  ui::RectTransform& counter = ui::RectTransform::Create("Counter");
  int arrived = 0;
  Fixture() {
    counter.SetAnchoredPosition({300, 400});
    like.Owner().SetLocalScale({2, 2, 2});
    like.Owner().SetLocalRotation(45);
  }
};
}  // namespace

TEST(FollowTweenComponentTest, FliesAtEightHundredToWhereTheTargetWasThenCallsBackAndGoes) {
  Fixture f;
  // The Ref turns false once its object is destroyed, so the end can be checked without touching a
  // dead element.
  Ref<GameObject> like(&f.like.Owner());
  f.follow.Construct(&f.counter, [&] { f.arrived++; });
  EXPECT_EQ(f.like.Owner().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(f.like.Owner().LocalRotation(), 0);
  f.counter.SetAnchoredPosition({-1000, 0});  // a moving target is not followed
  // 500 units at 800 per second: 0.625 s, linear.
  const Vec2 path[] = {{0, 0}, {60, 80}, {120, 160}, {180, 240}, {240, 320}};
  // The first step leaves the element at its origin. Each later one covers 800 * 0.125 = 100
  // units, which is (60, 80) along the line to (300, 400).
  for (const Vec2& p : path) {
    f.e.Step(0.125);
    ASSERT_TRUE(like);
    EXPECT_NEAR(f.like.Owner().Position().x, p.x, 1e-3);
    EXPECT_NEAR(f.like.Owner().Position().y, p.y, 1e-3);
  }
  EXPECT_EQ(f.arrived, 0);
  f.e.Step(0.125);
  EXPECT_EQ(f.arrived, 1);
  EXPECT_FALSE(like);
}

TEST(FollowTweenComponentTest, OwnSpeedZeroDistanceAndMissingTarget) {
  {
    Fixture f;
    f.follow._speed = 100;
    f.counter.SetAnchoredPosition({0, 50});
    f.follow.Construct(&f.counter, [&] { f.arrived++; });
    // 50 units at 100 per second take 0.5 s. Four steps reach only 0.375 s because the first adds
    // no movement.
    f.e.StepFrames(4, 0.125);
    EXPECT_EQ(f.arrived, 0);
    f.e.Step(0.125);
    EXPECT_EQ(f.arrived, 1);
  }
  {
    Fixture f;
    f.counter.SetAnchoredPosition({0, 0});
    f.follow.Construct(&f.counter, [&] { f.arrived++; });
    EXPECT_EQ(f.arrived, 0);  // nothing before the library's next update
    f.e.Step(0.125);
    EXPECT_EQ(f.arrived, 1);
  }
  {
    Fixture f;
    Ref<GameObject> like(&f.like.Owner());
    f.follow.Construct(nullptr, [&] { f.arrived++; });
    f.e.StepFrames(10, 0.125);
    EXPECT_EQ(f.arrived, 0);
    EXPECT_TRUE(like);
  }
}

TEST(FollowTweenComponentTest, AnElementDestroyedInFlightIsNeverTouchedAgain) {
  Fixture f;
  f.follow.Construct(&f.counter, [&] { f.arrived++; });
  f.e.Step(0.125);
  Destroy(&f.like.Owner());
  f.e.StepFrames(10, 0.125);
  EXPECT_EQ(f.arrived, 0);
}
