/*
 * Checks a slide of a panel by a component on another object: the first frame puts the panel at
 * the set start, a later call slides on from where it stands, and a destroyed panel leaves no
 * tween behind.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/MoveUI_TweenComponent.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using CodeBase::MoveUI_TweenComponent;

TEST(MoveUI_TweenComponentTest, FirstFrameJumpsToTheStartThenSlidesWithTheDefaultEase) {
  Engine e;
  auto& panel = ui::RectTransform::Create("Panel");
  panel.SetAnchoredPosition({5, 5});
  auto& host = GameObject::Create("Host");
  auto& slide = host.AddComponent<MoveUI_TweenComponent>();
  slide._uiElement = &panel;
  slide._startVector = {0, -100};
  slide._moveVector = {0, 100};
  slide._animDuration = 1;
  const float ys[] = {-100, -12.5f, 50, 87.5f, 100, 100};  // OutQuad
  for (float y : ys) {
    e.Step(0.25);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, y);
  }
  slide.MoveUiElement({40, 100});
  e.Step(0.25);
  e.Step(0.25);
  // The second step is 0.25 s in, where OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and 40 * 0.4375 =
  // 17.5.
  EXPECT_EQ(panel.AnchoredPosition(), (Vec2{17.5f, 100}));
  Destroy(&panel.Owner());
  slide.MoveUiElement({0, 0});  // nothing to move
  e.StepFrames(4, 0.25);
  EXPECT_EQ(Tweens::Current().ActiveCount(), 0u);
}
