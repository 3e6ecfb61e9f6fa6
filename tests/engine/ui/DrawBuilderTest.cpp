/*
 * Builds small canvases, turns them into a DrawList and checks the commands in it: their order,
 * vertices, uv, colours and sprite names. Panels come from the fixture, Build runs the draw
 * builder for a given window, and Of picks out the commands of one kind. Expected numbers are
 * window pixels with y upward, so a panel at {0, 0} in the default 1080x1920 window is centred on
 * (540, 960). Input tests also need a Frame between the press and the next Build, so that the
 * press has been handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/UiFixture.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class DrawBuilderTest : public UiFixture {
 protected:
  DrawList Build(Vec2 window = {1080, 1920}) {
    DrawList list;
    BuildDrawList(engine, window, list);
    return list;
  }
  // The pointers lead into l.commands, so the caller must keep the DrawList in a named variable
  // while it reads them. With a temporary list nothing but the size of the result may be used.
  static std::vector<const DrawCommand*> Of(const DrawList& l, DrawCommand::Kind k) {
    std::vector<const DrawCommand*> out;
    for (auto& c : l.commands)
      if (c.kind == k) out.push_back(&c);
    return out;
  }
  // Sums half the absolute cross product of two edges per index triple, so the winding does not
  // matter. Overlapping triangles count twice, which makes an overlap show up as too much area.
  static double Area(const DrawCommand& c) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
      Vec2 a = c.vertices[c.indices[i]].position, b = c.vertices[c.indices[i + 1]].position, d = c.vertices[c.indices[i + 2]].position;
      sum += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5;
    }
    return sum;
  }
};

TEST_F(DrawBuilderTest, RadialFillStartsAtTheBottomAndTurnsClockwise) {
  // 200x200 at the screen centre (540, 960): left edge 440, bottom 860.
  struct Case {
    float amount;
    double area;
    std::vector<Vec2> vertices;  // every point of the fan, as a set
  };
  // An eighth of a turn reaches the bottom-left corner: a right triangle with legs of 100, area
  // 5000. From there the edge passes the left, top and right middles at 0.25, 0.5 and 0.75. A
  // corner joins the fan once the edge has reached it, hence (440, 1060) at 0.5 but not at 0.25.
  const Case cases[] = {
      {0.125f, 5000, {{540, 960}, {540, 860}, {440, 860}}},
      {0.25f, 10000, {{540, 960}, {540, 860}, {440, 860}, {440, 960}}},
      {0.5f, 20000, {{540, 960}, {540, 860}, {440, 860}, {440, 1060}, {540, 1060}}},
      {0.75f, 30000, {{540, 960}, {540, 860}, {440, 860}, {440, 1060}, {640, 1060}, {640, 960}}},
  };
  Image& img = *Panel("Dial", {0, 0}, {200, 200}).Owner().GetComponent<Image>();
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Radial360;
  for (const Case& c : cases) {
    img.SetFillAmount(c.amount);
    DrawList list = Build();
    auto geo = Of(list, DrawCommand::Kind::Geometry);
    ASSERT_EQ(geo.size(), 1u);
    EXPECT_NEAR(Area(*geo[0]), c.area, 0.5) << c.amount;
    for (const DrawVertex& v : geo[0]->vertices) {
      bool known = std::any_of(c.vertices.begin(), c.vertices.end(), [&](Vec2 p) {
        return std::fabs(p.x - v.position.x) < 1e-3 && std::fabs(p.y - v.position.y) < 1e-3;
      });
      EXPECT_TRUE(known) << c.amount << ": unexpected vertex " << v.position.x << "," << v.position.y;
    }
    // uv follows the position, with v = 0 at the top row.
    for (const DrawVertex& v : geo[0]->vertices) {
      EXPECT_NEAR(v.uv.x, (v.position.x - 440) / 200, 1e-5);
      EXPECT_NEAR(v.uv.y, 1 - (v.position.y - 860) / 200, 1e-5);
    }
  }
  // Amounts outside 0 to 1 are harmless: a negative one draws nothing, and 2 reads back as 1 and
  // covers the full 200 * 200 = 40000.
  img.SetFillAmount(-1);
  EXPECT_TRUE(Of(Build(), DrawCommand::Kind::Geometry).empty());
  img.SetFillAmount(2);
  EXPECT_FLOAT_EQ(img.FillAmount(), 1);
  DrawList full = Build();
  EXPECT_NEAR(Area(*Of(full, DrawCommand::Kind::Geometry)[0]), 40000, 0.5);
  // Horizontal fills from the left, vertical from the bottom.
  img.SetFillAmount(0.25f);
  img.fillMethod = FillMethod::Horizontal;
  auto h = Build();
  // Vertex 2 is the corner diagonally opposite vertex 0, here at the fill edge: 440 + 0.25 * 200 =
  // 490. Vertically it is 860 + 50 = 910.
  EXPECT_NEAR(Of(h, DrawCommand::Kind::Geometry)[0]->vertices[2].position.x, 490, 1e-3);
  img.fillMethod = FillMethod::Vertical;
  auto v = Build();
  EXPECT_NEAR(Of(v, DrawCommand::Kind::Geometry)[0]->vertices[2].position.y, 910, 1e-3);
}

TEST_F(DrawBuilderTest, FilledSlicedBarsShowTheirSlicedShapeUpToTheFillEdge) {
  // A 64x32 pill with 16 px caps on a 400x32 bar: left edge 340, bottom 944, caps end at 356 and
  // start at 724. Uncut, a point's u is its place in its own patch.
  SpriteRegistry::Shared().Register({"test-pill", "/none", {64, 32}, 16, 16, 16, 16, "", ""});
  // A 16 px cap is a quarter of the 64 px sprite and keeps its pixel size, while the middle half
  // of the sprite stretches over 368 px. At x = 540 that gives 0.25 + 0.5 * 184 / 368 = 0.5.
  auto sliceU = [](float x) {
    if (x <= 356) return (x - 340) / 64;
    if (x <= 724) return 0.25f + 0.5f * (x - 356) / 368;
    return 0.75f + (x - 724) / 64;
  };
  Image& img = *Panel("Bar", {0, 0}, {400, 32}).Owner().GetComponent<Image>();
  img.sprite = "test-pill";
  img.type = ImageType::Sliced;
  DrawList plain = Build();
  const DrawCommand sliced = *Of(plain, DrawCommand::Kind::Geometry)[0];
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Horizontal;

  img.SetFillAmount(0);
  EXPECT_TRUE(Of(Build(), DrawCommand::Kind::Geometry).empty());
  // The edges fall at x = 350, 360, 540 and 728. At 360 the visible part is 20 px wide, less than
  // the 32 px of both caps, yet the left cap must keep its full 16 px: the shape is cut, not
  // squeezed.
  for (float amount : {0.025f, 0.05f, 0.5f, 0.97f}) {  // inside the left cap, across both caps' width, half, the right cap
    img.SetFillAmount(amount);
    DrawList list = Build();
    auto geo = Of(list, DrawCommand::Kind::Geometry);
    ASSERT_EQ(geo.size(), 1u) << amount;
    const float edge = 340 + 400 * amount;
    EXPECT_NEAR(Area(*geo[0]), 400.0 * amount * 32, 0.5) << amount;
    // The bounds in the loop would also pass for a bar that stops short, so the rightmost vertex
    // is recorded and must lie on the edge itself.
    float right = 0;
    for (const DrawVertex& v : geo[0]->vertices) {
      EXPECT_GE(v.position.x, 340 - 1e-3f) << amount;
      EXPECT_LE(v.position.x, edge + 1e-3f) << amount;
      right = std::max(right, v.position.x);
      EXPECT_NEAR(v.uv.x, sliceU(v.position.x), 1e-5) << amount << " at x " << v.position.x;
      // The bar is as tall as the sprite, 32 px, so v runs evenly over the height in spite of the
      // top and bottom borders.
      EXPECT_NEAR(v.uv.y, 1 - (v.position.y - 944) / 32, 1e-5) << amount;
    }
    EXPECT_NEAR(right, edge, 1e-3) << amount;
  }
  // Full, it is the plain sliced bar.
  img.SetFillAmount(1);
  DrawList full = Build();
  const DrawCommand& f = *Of(full, DrawCommand::Kind::Geometry)[0];
  // At a full amount the indices and vertices must match the sliced build exactly, so a bar does
  // not change shape when it fills up.
  EXPECT_EQ(f.indices, sliced.indices);
  ASSERT_EQ(f.vertices.size(), sliced.vertices.size());
  for (std::size_t i = 0; i < f.vertices.size(); ++i) {
    EXPECT_EQ(f.vertices[i].position, sliced.vertices[i].position) << i;
    EXPECT_EQ(f.vertices[i].uv, sliced.vertices[i].uv) << i;
  }

  // Upright, the bar fills from the bottom cap the same way.
  img.GetRectTransform()->SetSizeDelta({32, 400});  // bottom 760, the bottom cap ends at 776
  img.fillMethod = FillMethod::Vertical;
  img.SetFillAmount(0.5f);
  DrawList upright = Build();
  for (const DrawVertex& v : Of(upright, DrawCommand::Kind::Geometry)[0]->vertices) {
    EXPECT_LE(v.position.y, 960 + 1e-3f);
    // The check stops at the cap, where a sprite pixel is a window pixel. The 16 px borders above
    // and below use up all 32 px of the sprite's height, so the formula does not hold in the
    // stretched part.
    if (v.position.y <= 776) {
      EXPECT_NEAR(v.uv.y, 1 - (v.position.y - 760) / 32, 1e-5);
    }
  }

  // Without slice borders, or filled round, the sprite still fills whole.
  SpriteRegistry::Shared().Register({"test-plain", "/none", {64, 32}, 0, 0, 0, 0, "", ""});
  img.sprite = "test-plain";
  DrawList unsliced = Build();
  // Four vertices mean one plain quad; a sliced shape would have more.
  EXPECT_EQ(Of(unsliced, DrawCommand::Kind::Geometry)[0]->vertices.size(), 4u);
  img.sprite = "test-pill";
  img.fillMethod = FillMethod::Radial360;
  img.SetFillAmount(0.25f);
  DrawList radial = Build();
  EXPECT_EQ(Of(radial, DrawCommand::Kind::Geometry)[0]->vertices.size(), 4u);  // centre, bottom, corner, left
}

TEST_F(DrawBuilderTest, DrawsDepthFirstWithGroupAlphaAndThePressedDrop) {
  RectTransform& panel = Panel("Panel", {0, 0}, {600, 600});
  panel.Owner().GetComponent<Image>()->color = Color::FromHex("#FF0000");
  auto& group = panel.Owner().AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  RectTransform& button = Panel("Button", {0, 0}, {200, 100}, &panel);
  auto& btn = button.Owner().AddComponent<Button>();
  RectTransform& label = Panel("Label", {0, 0}, {200, 100}, &button, false);
  auto& text = label.Owner().AddComponent<Text>();
  text.text = "Играть";
  text.bold = true;
  text.fontSize = 48;
  Panel("Above", {0, 0}, {10, 10}).Owner().GetComponent<Image>()->color = Color::FromHex("#00FF00");

  DrawList list = Build({540, 960});  // scale 0.5
  // In order: clip push, panel, button image, label text, the small square, clip pop. The indices
  // used below rely on this order.
  ASSERT_EQ(list.commands.size(), 6u);
  EXPECT_EQ(list.commands.front().kind, DrawCommand::Kind::ClipPush);  // the canvas rectangle
  EXPECT_EQ(list.commands.back().kind, DrawCommand::Kind::ClipPop);
  EXPECT_FLOAT_EQ(list.commands[1].vertices[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.commands[1].vertices[0].color.r, 1);
  const DrawCommand& t = list.commands[3];
  ASSERT_EQ(t.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(t.text, "Играть");
  EXPECT_FLOAT_EQ(t.fontSize, 24);
  // The label is 200x100 reference units, at scale 0.5 a box of 100x50 px around (270, 480). That
  // puts its minimum at (220, 455), and the 48-unit font becomes 24.
  EXPECT_EQ(t.boxMin, (Vec2{220, 455}));
  EXPECT_EQ(t.boxMax, (Vec2{320, 505}));
  EXPECT_FLOAT_EQ(list.commands[4].vertices[0].color.g, 1);  // the later sibling is on top
  // Nested groups multiply.
  auto& inner = button.Owner().AddComponent<CanvasGroup>();
  inner.SetAlpha(0.5f);
  DrawList faded = Build({540, 960});
  // The label sits under both groups, so its alpha is 0.5 * 0.5 = 0.25. A text command carries its
  // colour itself rather than in vertices.
  EXPECT_FLOAT_EQ(faded.commands[3].color.a, 0.25f);
  inner.SetEnabled(false);

  // Held down, the button and its label sink 4 reference pixels.
  input.Down({300, 480});  // beside the small square on top
  Frame();
  ASSERT_TRUE(btn.IsPressed());
  DrawList pressed = Build({540, 960});
  // Four reference units are 2 px at scale 0.5, so the box drops from 455 to 453. The button's
  // image moves along, while the panel above it in the hierarchy stays put.
  EXPECT_EQ(pressed.commands[3].boxMin, (Vec2{220, 453}));
  EXPECT_FLOAT_EQ(pressed.commands[2].vertices[0].position.y, list.commands[2].vertices[0].position.y - 2);
  EXPECT_FLOAT_EQ(pressed.commands[1].vertices[0].position.y, list.commands[1].vertices[0].position.y);
}

TEST_F(DrawBuilderTest, SlicedImagesKeepTheirBordersAndWorldSpritesComeFirst) {
  SpriteRegistry::Shared().Register({"test-card", "/none", {100, 100}, 30, 20, 30, 40, "", ""});
  Image& img = *Panel("Card", {0, 0}, {400, 300}).Owner().GetComponent<Image>();
  img.sprite = "test-card";
  img.type = ImageType::Sliced;
  GameObject& prop = GameObject::Create("Lamp");
  auto& sprite = prop.AddComponent<SpriteRenderer>();
  sprite.sprite = "lamp";
  DrawList list = Build();
  auto geo = Of(list, DrawCommand::Kind::Geometry);
  ASSERT_EQ(geo.size(), 2u);
  // The lamp was created after the card, yet its command comes first, so the UI is drawn over the
  // world.
  EXPECT_EQ(geo[0]->sprite, "lamp");
  EXPECT_EQ(geo[1]->sprite, "test-card");
  // Nine patches of two triangles, six indices each.
  EXPECT_EQ(geo[1]->indices.size(), 9u * 6);
  // The bottom-left patch is the border size in pixels and the border share of the sprite.
  const DrawVertex* v = geo[1]->vertices.data();
  // Vertices 0 and 2 are opposite corners of the patch. The left border of 30 is 0.3 of the
  // sprite's width; the bottom border of 20 is 0.2 of its height and, with v = 0 at the top, ends
  // at v = 0.8.
  EXPECT_EQ(v[2].position - v[0].position, (Vec2{30, 20}));
  EXPECT_EQ(v[2].uv, (Vec2{0.3f, 0.8f}));
  // Smaller than its borders, a card shrinks them in proportion.
  img.GetRectTransform()->SetSizeDelta({30, 30});
  DrawList smallList = Build();
  auto small = Of(smallList, DrawCommand::Kind::Geometry)[1];
  // The borders add up to 60 along both axes, but there are 30 px to fill, so they are halved: 30
  // becomes 15 and 20 becomes 10.
  EXPECT_EQ(small->vertices[2].position - small->vertices[0].position, (Vec2{15, 10}));
  // One world unit is 1920 / 19.2 = 100 px with the default camera, centred on the canvas.
  EXPECT_EQ(geo[0]->vertices[0].position, (Vec2{490, 910}));
  EXPECT_EQ(geo[0]->vertices[2].position, (Vec2{590, 1010}));

  // Pressed and low-quality variants replace the sprite when the registry names them.
  SpriteRegistry::Shared().Register({"test-card-flat", "/none", {100, 100}, 30, 20, 30, 40, "", ""});
  SpriteRegistry::Shared().Register({"test-button", "/none", {100, 100}, 30, 20, 30, 40, "test-button-down", ""});
  SpriteRegistry::Shared().Register({"test-button-down", "/none", {100, 100}, 30, 20, 30, 40, "", ""});
  // A copy is changed and registered under the same name, which replaces the entry, so images that
  // name "test-card" pick up the variant without being touched.
  SpriteInfo flat = *SpriteRegistry::Shared().Find("test-card");
  flat.lowQuality = "test-card-flat";
  SpriteRegistry::Shared().Register(flat);
  QualitySettings::SetQualityLevel(QualitySettings::kLow);
  DrawList low = Build();
  // The quality level is static and outlives this test, so it is put back right after the build
  // that needs it.
  QualitySettings::SetQualityLevel(QualitySettings::kMedium);
  EXPECT_EQ(Of(low, DrawCommand::Kind::Geometry)[1]->sprite, "test-card-flat");
  img.sprite = "test-button";
  img.Owner().AddComponent<Button>();
  // The press has to land on the image, since the button on that object decides which sprite is
  // drawn.
  input.Down(At(0, 0));
  Frame();
  DrawList down = Build();
  EXPECT_EQ(Of(down, DrawCommand::Kind::Geometry)[1]->sprite, "test-button-down");
}

}  // namespace
