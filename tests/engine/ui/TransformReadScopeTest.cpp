// Inside a read scope transforms and rectangles are remembered: every read must still give
// exactly what a read outside any scope gives, also after a change made inside the scope.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "ui/UiFixture.h"

#include "engine/TransformReadScope.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The label's place in the world depends on its own anchors and pivot, its row, the layout and the
// column's transform, so a change at each of these levels must reach what is read from the label.
class TransformReadScopeTest : public UiFixture {
 protected:
  // A turned, scaled column laying out three rows; the last row holds a label.
  TransformReadScopeTest() {
    column = &Panel("Column", {30, -40}, {300, 600});
    column->Owner().SetLocalRotation(15);
    column->Owner().SetLocalScale({1.5f, 0.75f, 1});
    layout = &column->Owner().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 7;
    layout->controlChildWidth = true;
    for (auto*& row : rows) row = &Panel("Row", {0, 0}, {100, 80}, column);
    label = &Panel("Label", {0, 0}, {50, 20}, rows[2]);
    // Anchored to the row's corners, the label is the row's size plus the delta: a row 80 high
    // gives a label 70 high, and a change of the row's width reaches the label too.
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({-10, -10});
  }

  struct Reading {
    std::array<Vec3, 4> corners;
    Vec2 point, lossyScale;
    float rotation;
  };
  Reading Read() const {
    const GameObject& o = label->Owner();
    // The inverse point goes from world to local, the opposite way to the corners, so both
    // directions of the transform are read.
    return {label->GetWorldCorners(), o.InverseTransformPoint({600, 900}), o.LossyScale(), o.Rotation()};
  }
  // Rotation is compared as a plain float with no tolerance: a remembered value may not differ
  // even in its last bit.
  static void ExpectSame(const Reading& got, const Reading& want, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got.corners[i], want.corners[i]) << what << ", corner " << i;
    EXPECT_EQ(got.point, want.point) << what;
    EXPECT_EQ(got.lossyScale, want.lossyScale) << what;
    EXPECT_EQ(got.rotation, want.rotation) << what;
  }

  RectTransform* column = nullptr;
  VerticalLayoutGroup* layout = nullptr;
  std::array<RectTransform*, 3> rows{};
  RectTransform* label = nullptr;
};

TEST_F(TransformReadScopeTest, ReadsInsideAScopeEqualReadsOutsideAlsoAfterAChange) {
  {
    // Taken before the scope opens, or it would itself be a remembered read.
    const Reading outside = Read();
    TransformReadScope scope;
    ExpectSame(Read(), outside, "unchanged");
    ExpectSame(Read(), outside, "read again");
  }
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // The cases share one hierarchy and nothing is undone, so order matters: the layout is still off
  // when the label is re-anchored, and the label's new row is the one hidden earlier. Destroying
  // rows[1] comes last, and no later case uses that pointer.
  const Case cases[] = {
      {"the column moves", [&] { column->SetAnchoredPosition({-5, 12}); }},
      {"the column grows", [&] { column->SetSizeDelta({320, 500}); }},
      {"the column turns", [&] { column->Owner().SetLocalRotation(-30); }},
      {"the column scales", [&] { column->Owner().SetLocalScale({1, 2, 1}); }},
      {"a row above hides", [&] { rows[0]->Owner().SetActive(false); }},
      {"the rows reorder", [&] { rows[2]->Owner().SetSiblingIndex(0); }},
      {"the layout is switched off", [&] { layout->SetEnabled(false); }},
      {"the label's pivot moves", [&] { label->SetPivot({0, 1}); }},
      {"the label is re-anchored", [&] { label->SetAnchors({0.5f, 0}, {0.5f, 1}); }},
      {"the label is placed by world position", [&] { label->Owner().SetPosition({500, 800, 0}); }},
      {"the label moves to another row", [&] { label->Owner().SetParent(&rows[0]->Owner()); }},
      {"a row above is destroyed", [&] { Destroy(&rows[1]->Owner()); }},
  };
  for (const Case& c : cases) {
    Reading inside;
    {
      TransformReadScope scope;
      // Without this read nothing would be remembered yet, and a change that failed to drop old
      // values would go unnoticed.
      Read();  // remembered before the change
      c.change();
      inside = Read();
    }
    // The scope has closed by now, so this second reading is computed afresh and serves as the
    // expected value.
    ExpectSame(inside, Read(), c.name);
  }
}

}  // namespace
