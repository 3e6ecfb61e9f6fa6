/*
 * Checks how anchors, pivot, size and anchored position become rectangles, world corners and
 * screen points, and how the canvas and the layout groups place what is inside them. Tests hang
 * panels on the fixture's canvas, change a property and read the result at once, with no frame in
 * between, so values have to be up to date when read. Local rectangles are measured from the pivot
 * with y upward, and At turns an offset from the screen centre into a screen point.
 */
#include <gtest/gtest.h>

#include "ui/UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RectTransformTest : public UiFixture {};

// Positions pass through several float transforms, so they are compared within a thousandth of a
// unit; the text tells which case failed.
void ExpectNear(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaGiveRectAndLocalPosition) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;
    Vec2 local;
  };
  // The size is the anchor span of the 1000x500 parent plus sizeDelta: stretched with margins,
  // 1000 - 20 = 980 by 500 - 40 = 460. The rectangle starts at minus pivot times size. The local
  // position is the anchor point plus the anchored position: for the top-left corner (-500, 250) +
  // (10, -10) = (-490, 240).
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {-490, -230, 980, 460}, {0, 0}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 100}, {10, -10}, {0, -100, 100, 100}, {-490, 240}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 80}, {0, 0}, {-500, 0, 1000, 80}, {0, -250}},
      {"anchors off the pivot", {1, 0}, {1, 0}, {.5f, .5f}, {40, 40}, {-20, 20}, {-20, -20, 40, 40}, {480, -230}},
  };
  RectTransform& parent = Panel("Parent", {0, 0}, {1000, 500});
  for (const Case& c : cases) {
    RectTransform& rt = RectTransform::Create(c.name, parent);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rt.GetRect(), c.rect) << c.name;
    ExpectNear(rt.Owner().LocalPosition().XY(), c.local, c.name);
  }
}

TEST_F(RectTransformTest, RectsResolveOnReadAfterTheParentChanges) {
  RectTransform& parent = Panel("Parent", {0, 0}, {200, 200});
  RectTransform& child = RectTransform::Create("Child", parent);
  child.Stretch();
  parent.SetSizeDelta({400, 100});
  EXPECT_EQ(child.GetRect(), (Rect{-200, -50, 400, 100}));
  // A new rectangle starts at its anchors, whatever the parent's pivot.
  parent.SetPivot({0, 1});
  RectTransform& fresh = RectTransform::Create("Fresh", parent);
  EXPECT_EQ(fresh.AnchoredPosition(), (Vec2{0, 0}));
  // With the pivot at the top left, the centre of the 400x100 parent lies at (200, -50), and that
  // is where the default anchors put a new child.
  ExpectNear(fresh.Owner().LocalPosition().XY(), {200, -50}, "fresh");
  parent.SetPivot({0.5f, 0.5f});
  // Writing the local position writes the anchored position back through the anchors.
  child.SetAnchors({0, 0}, {0, 0});
  child.SetSizeDelta({10, 10});
  child.Owner().SetLocalPosition({-150, -30, 0});
  // The anchors now sit at the parent's bottom-left corner, (-200, -50), so (-150, -30) lies (50,
  // 20) away from it.
  ExpectNear(child.AnchoredPosition(), {50, 20}, "assigned");
}

TEST_F(RectTransformTest, CornersAndPointConversionsUnderRotationAndScale) {
  struct Case {
    const char* name;
    float rotation;
    float scale;
    Vec2 pivot;
    Vec2 corners[4];    // offsets from the screen centre
    Vec2 screen;        // a screen offset from the centre ...
    Vec2 local;         // ... and where it lands in the rectangle
  };
  // Corners run bottom-left, top-left, top-right, bottom-right as seen before rotation. A turn of
  // 90 degrees maps (x, y) to (-y, x), so (-50, -25) goes to (25, -50). The way back undoes the
  // turn and then the scale: in the last case (-20, 40) becomes (40, 20) and, halved, (20, 10).
  const Case cases[] = {
      {"plain", 0, 1, {.5f, .5f}, {{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}, {30, 10}, {30, 10}},
      {"rotated 90", 90, 1, {.5f, .5f}, {{25, -50}, {-25, -50}, {-25, 50}, {25, 50}}, {0, 30}, {30, 0}},
      {"scaled 2", 0, 2, {.5f, .5f}, {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}}, {60, -20}, {30, -10}},
      {"rotated 90 and scaled 2", 90, 2, {.5f, .5f}, {{50, -100}, {-50, -100}, {-50, 100}, {50, 100}}, {0, 60}, {30, 0}},
      {"pivot bottom-left, rotated 90, scaled 2", 90, 2, {0, 0}, {{0, 0}, {-100, 0}, {-100, 200}, {0, 200}}, {-20, 40}, {20, 10}},
  };
  for (const Case& c : cases) {
    RectTransform& rt = Panel(c.name, {0, 0}, {100, 50});
    rt.SetPivot(c.pivot);
    rt.Owner().SetLocalRotation(c.rotation);
    rt.Owner().SetLocalScale({c.scale, c.scale, 1});
    auto corners = rt.GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(corners[i].XY(), At(c.corners[i].x, c.corners[i].y), std::string(c.name) + " corner " + std::to_string(i));
    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rt, At(c.screen.x, c.screen.y), local)) << c.name;
    ExpectNear(local, c.local, c.name);
    EXPECT_TRUE(RectangleContainsScreenPoint(rt, At(c.screen.x, c.screen.y))) << c.name;
    // An object's position is its pivot, which stays on the screen centre whatever the rotation
    // and scale.
    ExpectNear(WorldToScreenPoint(rt.Owner().Position()), At(0, 0), c.name);
    Destroy(&rt.Owner());
  }
}

TEST_F(RectTransformTest, ContainsTheMinimumEdgeButNotTheMaximum) {
  RectTransform& rt = Panel("Lane", {0, 0}, {100, 100});
  EXPECT_TRUE(RectangleContainsScreenPoint(rt, At(-50, -50)));
  EXPECT_TRUE(RectangleContainsScreenPoint(rt, At(49.5f, 49.5f)));
  EXPECT_FALSE(RectangleContainsScreenPoint(rt, At(50, 0)));
  EXPECT_FALSE(RectangleContainsScreenPoint(rt, At(0, 50)));
  EXPECT_FALSE(RectangleContainsScreenPoint(rt, At(-50.5f, 0)));
  // Two lanes side by side never share a point.
  RectTransform& next = Panel("Next", {100, 0}, {100, 100});
  EXPECT_FALSE(RectangleContainsScreenPoint(rt, At(50, 0)));
  EXPECT_TRUE(RectangleContainsScreenPoint(next, At(50, 0)));
  // A scale of zero cannot be undone, so the conversion has to report failure instead of giving a
  // point.
  rt.Owner().SetLocalScale({0, 0, 1});
  Vec2 local;
  EXPECT_FALSE(ScreenPointToLocalPointInRectangle(rt, At(0, 0), local));
}

TEST_F(RectTransformTest, CanvasFillsTheLargestCentredPortraitRectangle) {
  struct Case {
    Vec2 window;
    Rect area;
    float scale;
  };
  // The canvas keeps 9:16. A 2000x1000 window leaves 1000 * 9 / 16 = 562.5 px of width and bars of
  // (2000 - 562.5) / 2 = 718.75 on both sides. Scale is the area's width over 1080.
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}, 0.5f},
      {{2000, 1000}, {718.75f, 0, 562.5f, 1000}, 562.5f / 1080},
      {{1080, 3840}, {0, 960, 1080, 1920}, 1},
  };
  for (const Case& c : cases) {
    Letterbox lb = Screen::ComputeLetterbox(c.window);
    EXPECT_EQ(lb.area, c.area) << c.window.x << "x" << c.window.y;
    EXPECT_FLOAT_EQ(lb.scale, c.scale);
    Screen::SetSize(c.window);
    // Canvas world space is screen pixels: the top-right corner of the canvas is the area's.
    auto corners = canvas->GetWorldCorners();
    ExpectNear(corners[2].XY(), c.area.Max(), "canvas corner");
    RectTransform& child = Panel("Child", {0, 120}, {10, 10});
    // Offsets are in reference units: 120 up is 60 px in the 540x960 window.
    ExpectNear(child.Owner().Position().XY(), c.area.Center() + Vec2{0, 120 * c.scale}, "child");
    Destroy(&child.Owner());
  }
  Screen::SetSize({0, 0});  // minimised: the last real size stays
  // The expected size is the window of the last case above, so it changes if the cases are
  // reordered.
  EXPECT_EQ(Screen::Size(), (Vec2{1080, 3840}));
}

TEST_F(RectTransformTest, LayoutGroupsPlaceActiveChildrenInSiblingOrder) {
  RectTransform& column = Panel("Column", {0, 0}, {300, 1000}, nullptr, false);
  auto& v = column.Owner().AddComponent<VerticalLayoutGroup>();
  v.padding = {10, 10, 20, 0};
  v.spacing = 5;
  v.childAlignment = TextAlign::UpperCenter;
  RectTransform& a = Panel("A", {0, 0}, {100, 50}, &column);
  RectTransform& hidden = Panel("Hidden", {0, 0}, {100, 70}, &column);
  RectTransform& b = Panel("B", {0, 0}, {200, 30}, &column);
  hidden.Owner().SetActive(false);
  // The column's top is at 500. Below 20 of padding, A's centre is half its height down, at 455. B
  // follows after A's 50 and one spacing of 5, at 410; the hidden child takes up neither height
  // nor spacing.
  ExpectNear(a.Owner().LocalPosition().XY(), {0, 500 - 20 - 25}, "A");
  ExpectNear(b.Owner().LocalPosition().XY(), {0, 500 - 20 - 50 - 5 - 15}, "B");
  b.Owner().SetSiblingIndex(0);
  ExpectNear(b.Owner().LocalPosition().XY(), {0, 500 - 20 - 15}, "B first");
  v.fitToContent = true;
  // Fitted height is top padding, both active children and the one gap: 105.
  EXPECT_FLOAT_EQ(column.GetRect().height, 20 + 30 + 5 + 50);

  RectTransform& grid = Panel("Grid", {0, 0}, {330, 400}, nullptr, false);
  auto& g = grid.Owner().AddComponent<GridLayoutGroup>();
  g.cellSize = {100, 100};
  g.spacing = {10, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&Panel("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid));
  // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 available; a fourth would need 430.
  EXPECT_EQ(g.ColumnCount(), 3);
  // The third cell starts two strides of 110 from the left edge at -165, and the fourth wraps to
  // the row 110 lower.
  ExpectNear(cells[2]->Owner().LocalPosition().XY(), {-165 + 220 + 50, 200 - 50}, "cell 2");
  ExpectNear(cells[3]->Owner().LocalPosition().XY(), {-165 + 50, 200 - 110 - 50}, "cell 3, second row");
  // The group's cell size replaces the 1x1 the cells were created with.
  EXPECT_EQ(cells[3]->GetRect().Size(), (Vec2{100, 100}));
}

}  // namespace
