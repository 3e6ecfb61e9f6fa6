/*
 * Computes where a layout group puts one child, and how large the group would like to be. Nothing
 * is stored: each PlaceChild call gathers the active children again, finds the child among them,
 * and works out its size and pivot position from the group's rectangle. Rows, columns and grids
 * share the same padding and alignment helpers. Y grows upwards, so placement starts at the top
 * edge and subtracts.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Active children with a rectangle, in sibling order.
std::vector<const RectTransform*> Placed(const GameObject& owner) {
  std::vector<const RectTransform*> out;
  for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
    GameObject& c = owner.Child(i);
    // Hidden and destroyed children take no space, so the ones after them close the gap.
    if (c.IsDestroyed() || !c.ActiveSelf()) continue;
    if (auto* rt = c.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

int IndexOf(const std::vector<const RectTransform*>& list, const RectTransform& child) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == &child) return static_cast<int>(i);
  return -1;
}

// 0 left/upper, 0.5 centre, 1 right/lower.
float AlignFactor(TextAlign a, bool horizontal) {
  // Relies on the enum listing its alignments row by row, three to a row. Value 5 gives column 2
  // and row 1, hence 1 horizontally and 0.5 vertically.
  int i = static_cast<int>(a);
  int col = i % 3, row = i / 3;
  return (horizontal ? col : row) * 0.5f;
}
}  // namespace

// Dereferences without a check; both PlaceChild methods make sure the RectTransform exists before
// calling it.
RectTransform& LayoutGroup::Self() const { return *GetComponent<RectTransform>(); }

// Negative when the content is larger than the space, so centred content overflows equally on both
// sides.
float LayoutGroup::AlignOffset(float available, float used, bool horizontal) const {
  return (available - used) * AlignFactor(childAlignment, horizontal);
}

// Returns false, leaving both outputs untouched, when the group has no rectangle or the child
// isn't among the placed ones.
bool HorizontalOrVerticalLayoutGroup::PlaceChild(const RectTransform& child, Vec2& pivotPosition, Vec2& size) const {
  if (!GetComponent<RectTransform>()) return false;
  auto list = Placed(Owner());
  int index = IndexOf(list, child);
  if (index < 0) return false;
  Rect r = Self().GetRect();
  float innerLeft = r.x + padding.left, innerTop = r.y + r.height - padding.top;
  float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
  const float n = static_cast<float>(list.size());
  // An equal share of the main axis after the gaps: 320 wide with three children and spacing 10
  // gives (320 - 20) / 3 = 100. The child was found above, so n is at least 1.
  const float shared = ((vertical_ ? innerH : innerW) - spacing * (n - 1)) / n;
  auto sizeOf = [&](const RectTransform& c) {
    Vec2 s = c.SizeDelta();
    if (controlChildWidth) s.x = vertical_ ? innerW : shared;
    if (controlChildHeight) s.y = vertical_ ? shared : innerH;
    return s;
  };
  float total = 0, before = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Vec2 s = sizeOf(*list[i]);
    float main = vertical_ ? s.y : s.x;
    // Every earlier child brings a gap after it, whereas `total` leaves out the gap after the last
    // child, so aligning the block isn't thrown off by trailing space.
    if (static_cast<int>(i) < index) before += main + spacing;
    total += main + (i + 1 < list.size() ? spacing : 0);
  }
  size = sizeOf(child);
  Vec2 pivot = child.Pivot();
  float left, top;
  if (vertical_) {
    top = innerTop - AlignOffset(innerH, total, false) - before;
    left = innerLeft + AlignOffset(innerW, size.x, true);
  } else {
    left = innerLeft + AlignOffset(innerW, total, true) + before;
    top = innerTop - AlignOffset(innerH, size.y, false);
  }
  // Converts the top left corner to the pivot point. With left 10, width 100 and pivot 0.5, x is
  // 60.
  pivotPosition = {left + pivot.x * size.x, top - (1 - pivot.y) * size.y};
  return true;
}

// Adds up the children's own size deltas even when the group controls their size, since the shared
// size depends on the group's rectangle.
Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  auto list = Placed(Owner());
  float main = 0, cross = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Vec2 s = list[i]->SizeDelta();
    main += (vertical_ ? s.y : s.x) + (i + 1 < list.size() ? spacing : 0);
    cross = std::max(cross, vertical_ ? s.x : s.y);
  }
  float w = (vertical_ ? cross : main) + padding.left + padding.right;
  float h = (vertical_ ? main : cross) + padding.top + padding.bottom;
  return {w, h};
}

// A fixed count wins; otherwise as many columns as fit.
int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  auto* rt = GetComponent<RectTransform>();
  float innerW = (rt ? rt->AnchoredSize().x : 0) - padding.left - padding.right;
  float step = cellSize.x + spacing.x;
  // Written as a negation so that NaN is caught along with zero and negative steps.
  if (!(step > 0)) return 1;
  // The last column needs no gap, hence the added spacing: an inner width of 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The minimum of 1 keeps the divisions by the column count
  // valid.
  return std::max(1, TruncToInt32(std::floor((innerW + spacing.x) / step)));
}

bool GridLayoutGroup::PlaceChild(const RectTransform& child, Vec2& pivotPosition, Vec2& size) const {
  if (!GetComponent<RectTransform>()) return false;
  auto list = Placed(Owner());
  int index = IndexOf(list, child);
  if (index < 0) return false;
  Rect r = Self().GetRect();
  int cols = ColumnCount();
  int count = static_cast<int>(list.size());
  // A single, partly filled row is aligned by the columns it really uses, not by all that would
  // fit.
  int usedCols = std::min(cols, count);
  // Rounds up: 7 children in 3 columns need 3 rows.
  int rows = (count + cols - 1) / cols;
  float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
  // Cells fill row by row. With 3 columns, index 4 goes to column 1 of row 1, counted from 0.
  float left = r.x + padding.left + AlignOffset(innerW, blockW, true) + (index % cols) * (cellSize.x + spacing.x);
  float top = r.y + r.height - padding.top - AlignOffset(innerH, blockH, false) - (index / cols) * (cellSize.y + spacing.y);
  size = cellSize;
  Vec2 pivot = child.Pivot();
  pivotPosition = {left + pivot.x * size.x, top - (1 - pivot.y) * size.y};
  return true;
}

Vec2 GridLayoutGroup::PreferredSize() const {
  int count = static_cast<int>(Placed(Owner()).size());
  int cols = ColumnCount();
  int usedCols = std::min(cols, count);
  int rows = (count + cols - 1) / cols;
  // An empty grid is just its padding; without the test, the gap count of -1 would subtract a
  // spacing.
  float w = usedCols > 0 ? usedCols * cellSize.x + (usedCols - 1) * spacing.x : 0;
  float h = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

}  // namespace engine::ui
