/*
 * Samples the scale of a pulsing object frame by frame and compares it with a curve computed here.
 * Settings are written while the object is inactive, since activation starts the pulse. Disabling,
 * enabling again and destroying are checked through both the scale and the tween handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CodeBase/Tweens/PingPongScaleTweenComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;
using CodeBase::PingPongScaleTweenComponent;

namespace {
// Rises from 0 at t = 0 to 1 at t = 1, slowly at first: a quarter of the way gives about 0.076.
float InSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
}  // namespace

TEST(PingPongScaleTweenComponentTest, PulsesEndlesslyFromOneAndRestartsOnReEnable) {
  Engine e;
  GameObject& obj = GameObject::Create("Badge");
  // A scale other than 1 shows that the pulse sets its own starting scale instead of taking the
  // one it finds.
  obj.SetLocalScale({3, 3, 3});
  obj.SetActive(false);  // scene data is in place before the object wakes
  auto& pulse = obj.AddComponent<PingPongScaleTweenComponent>();
  pulse._scaleTo = {2, 2, 1};
  pulse._duration = 1;
  obj.SetActive(true);
  EXPECT_EQ(obj.LocalScale(), (Vec3{1, 1, 1}));
  // there (InSine), back (reversed), there again...
  const float t[] = {0, .25f, .5f, .75f, 1, .75f, .5f, .25f, 0, .25f};
  for (int i = 0; i < 10; ++i) {
    e.Step(0.25);
    // The scale runs from 1 to 2, so the eased value is added as it is. On the way back the same
    // curve is read backwards.
    float expected = 1 + InSine(t[i]);
    EXPECT_NEAR(obj.LocalScale().x, expected, 1e-5) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(obj.LocalScale().z, 1);
  }
  EXPECT_EQ(pulse._originalScale, (Vec3{1, 1, 1}));
  obj.SetActive(false);
  EXPECT_FALSE(pulse._tween.IsActive());
  Vec3 left = obj.LocalScale();
  e.Step(0.25);
  EXPECT_EQ(obj.LocalScale(), left);
  obj.SetActive(true);
  EXPECT_EQ(obj.LocalScale(), (Vec3{1, 1, 1}));
  e.Step(0.25);
  e.Step(0.25);
  EXPECT_NEAR(obj.LocalScale().x, 1 + InSine(.25f), 1e-5);
}

TEST(PingPongScaleTweenComponentTest, RealTimePulseRunsAtTimeScaleZeroAndZeroDurationIsClamped) {
  Engine e;
  e.SetTimeScale(0);
  GameObject& a = GameObject::Create("Real");
  GameObject& b = GameObject::Create("Game");
  a.SetActive(false);
  b.SetActive(false);
  auto& real = a.AddComponent<PingPongScaleTweenComponent>();
  auto& game = b.AddComponent<PingPongScaleTweenComponent>();
  // One pass prepares two opposites: a pulse of one second in real time and one of zero length in
  // game time.
  for (auto* p : {&real, &game}) {
    p->_scaleTo = {2, 2, 2};
    p->_isUnscaleTime = p == &real;
    p->_duration = p == &real ? 1 : 0;
    p->Owner().SetActive(true);
  }
  e.Step(0.25);
  e.Step(0.25);
  EXPECT_NEAR(a.LocalScale().x, 1 + InSine(.25f), 1e-5);
  EXPECT_EQ(b.LocalScale().x, 1);  // game time stands still
  EXPECT_FLOAT_EQ(game._tween.Duration(), 0.0001f);
  // The handle is copied first, because the component that holds it is destroyed with its object.
  Tween pulse = real._tween;
  Destroy(&a);
  EXPECT_FALSE(pulse.IsActive());
}
