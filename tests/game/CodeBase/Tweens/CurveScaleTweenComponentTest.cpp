/*
 * Runs the size-scaling component once per case and compares the target's size, frame by frame,
 * with its starting 40 by 20 multiplied by the curve value.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/CurveScaleTweenComponent.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using CodeBase::CurveScaleTweenComponent;

TEST(CurveScaleTweenComponentTest, OneRunOfTheCurveOverTheFirstFrameSize) {
  struct Case {
    const char* name;
    float duration;
    std::vector<float> factors;  // per frame of 0.25 s
  };
  // Up to double at the middle and back, flat tangents.
  const Case cases[] = {
      {"one second", 1, {1, 1.5f, 2, 1.5f, 1, 1}},
      {"no duration: the curve's end at once, no division by zero", 0, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    auto& rect = ui::RectTransform::Create("Burst");
    rect.SetSizeDelta({40, 20});
    auto& host = GameObject::Create("Host");
    auto& grow = host.AddComponent<CurveScaleTweenComponent>();
    grow.targetImage = &rect;
    grow.duration = c.duration;
    // The last key is 1 for the normal run and 0.5 for zero duration, where 20 by 10 on the first
    // frame shows that the curve's end was used. Flat tangents put the quarter points halfway, at
    // 1.5.
    grow.sizeCurve = AnimationCurve({{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, c.duration > 0 ? 1.0f : 0.5f, 0, 0}});
    for (std::size_t i = 0; i < c.factors.size(); ++i) {
      e.Step(0.25);
      EXPECT_EQ(rect.SizeDelta(), (Vec2{40 * c.factors[i], 20 * c.factors[i]})) << "frame " << i + 1;
    }
    EXPECT_EQ(grow.baseSize, (Vec2{40, 20}));
    EXPECT_EQ(Tweens::Current().ActiveCount(), 0u);
  }
}
