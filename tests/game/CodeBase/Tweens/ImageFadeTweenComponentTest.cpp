/*
 * Runs an alpha fade on an image through the engine and reads the colour after each step. The
 * fixture applies the settings while the object is inactive, because activation is what starts the
 * tween from them. The cases follow the tween handle as well as the alpha, so that a finished,
 * killed or replaced tween is told apart from one that merely stands still.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/ImageFadeTweenComponent.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using CodeBase::ImageFadeTweenComponent;

namespace {
struct Fixture {
  Engine e;
  GameObject& obj = ui::RectTransform::Create("Glow").Owner();
  ui::Image& image = obj.AddComponent<ui::Image>();
  ImageFadeTweenComponent* fade = nullptr;
  // A plain function pointer, so the lambdas passed in cannot capture anything.
  explicit Fixture(void (*setup)(ImageFadeTweenComponent&)) {
    image.color = {0.1f, 0.2f, 0.3f, 0.5f};
    obj.SetActive(false);
    fade = &obj.AddComponent<ImageFadeTweenComponent>();
    setup(*fade);
    obj.SetActive(true);
  }
};
}  // namespace

TEST(ImageFadeTweenComponentTest, ThreeHalfCyclesDownUpDownEndingAtMin) {
  Fixture f([](ImageFadeTweenComponent& c) { c.infinite = false; });
  EXPECT_EQ(f.fade->img.Get(), &f.image);  // taken from its own object and kept
  EXPECT_EQ(f.image.color, (Color{0.1f, 0.2f, 0.3f, 1}));
  // InOutSine, half a second per direction.
  const float alpha[] = {1, .6f, .2f, .6f, 1, .6f, .2f, .2f};
  // The first step stays at 1. Halfway through a direction the ease is at 0.5, giving 1 - 0.8 *
  // 0.5 = 0.6. The third direction ends on the seventh step, and the eighth shows that the value
  // holds.
  for (float a : alpha) {
    f.e.Step(0.25);
    EXPECT_NEAR(f.image.color.a, a, 1e-5);
  }
  EXPECT_FALSE(f.fade->t.IsActive());
  EXPECT_EQ(f.image.color.r, 0.1f);
}

TEST(ImageFadeTweenComponentTest, EdgeSettings) {
  {
    Fixture f([](ImageFadeTweenComponent& c) {
      c.infinite = false;
      c.cycles = 0;  // one direction
      c.cycleSeconds = 0;
    });
    EXPECT_FLOAT_EQ(f.fade->t.Duration(), 0.0001f);
    f.e.Step(0.25);
    f.e.Step(0.25);
    EXPECT_FLOAT_EQ(f.image.color.a, 0.2f);
    EXPECT_FALSE(f.fade->t.IsActive());
  }
  {
    Fixture f([](ImageFadeTweenComponent& c) { c.unscaledTime = true; });
    f.e.SetTimeScale(0);
    // The first step adds no time, so 42 * 0.25 = 10.5 s pass, or 21 directions. An odd number
    // ends at the minimum.
    for (int i = 0; i < 43; ++i) f.e.Step(0.25);  // endless, in real time: 10.5 s, a turn at min
    EXPECT_NEAR(f.image.color.a, 0.2f, 1e-5);
    EXPECT_TRUE(f.fade->t.IsActive());
  }
}

TEST(ImageFadeTweenComponentTest, DisableKillsAndRestartStartsAfresh) {
  Fixture f([](ImageFadeTweenComponent&) {});
  f.e.Step(0.25);
  f.e.Step(0.25);
  EXPECT_NEAR(f.image.color.a, 0.6f, 1e-5);
  // This copy still refers to the old tween after RestartTween stores a new one in t.
  Tween first = f.fade->t;
  f.fade->RestartTween();
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(f.image.color.a, 1);
  f.obj.SetActive(false);
  EXPECT_FALSE(f.fade->t.IsActive());
  f.e.Step(0.25);
  EXPECT_EQ(f.image.color.a, 1);
}
