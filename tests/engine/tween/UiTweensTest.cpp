/*
 * Runs five UI and material tweens side by side and checks that the parts they do not target keep
 * their values, then destroys the object that four of them write to. The tweens share one Engine
 * and advance together with its Step calls, the first of which applies elapsed 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(UiTweensTest, EachTargetWritesOnlyItsOwnPart) {
  Engine e;
  auto& rect = ui::RectTransform::Create("r");
  rect.SetAnchoredPosition({10, 20});
  auto& image = rect.Owner().AddComponent<ui::Image>();
  image.color = {0.5f, 0.25f, 1, 1};
  auto& text = rect.Owner().AddComponent<ui::Text>();
  auto& group = rect.Owner().AddComponent<ui::CanvasGroup>();
  auto material = std::make_shared<Material>();
  material->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
  auto& a = GameObject::Create("a").AddComponent<SpriteRenderer>();
  auto& b = GameObject::Create("b").AddComponent<SpriteRenderer>();
  a.SetSharedMaterial(material);
  b.SetSharedMaterial(material);

  UiTweens::AnchorPosX(rect, 30, 1).SetEase(Ease::Linear);
  UiTweens::Fade(image, 0, 1).SetEase(Ease::Linear);
  UiTweens::Color(text, {0, 0, 0, 0}, 1).SetEase(Ease::Linear);
  UiTweens::Fade(group, 0, 1).SetEase(Ease::Linear);
  UiTweens::MaterialFade(a, "_Color", 0, 1).SetEase(Ease::Linear);
  e.Step(0.25);
  e.Step(0.25);
  // Two steps amount to a quarter of the way: x goes from 10 to 10 + 0.25 * 20 = 15 while y stays
  // 20, and an alpha falling from 1 to 0 stands at 0.75.
  EXPECT_EQ(rect.AnchoredPosition(), (Vec2{15, 20}));
  EXPECT_EQ(image.color, (Color{0.5f, 0.25f, 1, 0.75f}));
  EXPECT_EQ(text.color, (Color{0.75f, 0.75f, 0.75f, 0.75f}));
  EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
  EXPECT_EQ(a.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 0.75f}));
  EXPECT_EQ(b.GetColor("_Color").a, 1);  // the shared material is untouched
  EXPECT_EQ(material->GetColor("_Color").a, 1);

  UiTweens::AnchorPos(rect, {0, 0}, 1);
  Destroy(&rect.Owner());  // everything on it dies before the next write
  // Eight more steps add 2 s, enough for the one-second fade on a to reach 0 and leave the active
  // list.
  for (int i = 0; i < 8; ++i) e.Step(0.25);
  EXPECT_EQ(a.GetColor("_Color").a, 0);
  EXPECT_EQ(Tweens::Current().ActiveCount(), 0u);
}
