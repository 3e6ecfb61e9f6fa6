/*
 * Checks that the rotation target is an angle in world space and that each turn begins again from
 * the rotation found on the first frame. The zero duration case guards against a tween that would
 * restart without end.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/RotateTweenComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using CodeBase::RotateTweenComponent;

TEST(RotateTweenComponentTest, EndlessTurnsRestartFromTheFirstFrameRotation) {
  Engine e;
  GameObject& parent = GameObject::Create("Parent");
  parent.SetRotation(10);
  GameObject& obj = GameObject::Create("Fan", &parent);
  obj.SetLocalRotation(20);  // world 30
  auto& rot = obj.AddComponent<RotateTweenComponent>();
  rot._rotateVector = {0, 0, 390};
  rot._duration = 1;
  // World angle 30 → 390 with the default ease (OutQuad), through the whole turn.
  const float world[] = {30, 187.5f, 300, 367.5f, 30, 187.5f, 300, 367.5f, 30};
  for (int i = 0; i < 9; ++i) {
    e.Step(0.25);
    EXPECT_FLOAT_EQ(obj.Rotation(), world[i]) << "frame " << i + 1;
  }
}

TEST(RotateTweenComponentTest, ZeroDurationTakesTheAngleOnceInsteadOfSpinning) {
  LogCapture log;
  Engine e;
  GameObject& obj = GameObject::Create("Fan");
  auto& rot = obj.AddComponent<RotateTweenComponent>();
  rot._rotateVector = {0, 0, 90};
  e.Step(0.25);
  EXPECT_EQ(obj.Rotation(), 90);
  // Turned back by hand, so that a second write of the angle would show on the next step.
  obj.SetRotation(0);
  e.Step(0.25);
  EXPECT_EQ(obj.Rotation(), 0);
  EXPECT_EQ(Tweens::Current().ActiveCount(), 0u);
}
