#pragma once
// Layout groups place the active children of their object, in sibling order, when a child's
// rectangle is read. Children keep their own size along the main axis (their sizeDelta);
// `controlChildWidth`/`controlChildHeight` stretch them across the group instead.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAlign childAlignment = TextAlign::UpperLeft;
  // The group's own rectangle takes the size its children need (a scroll view's content).
  bool fitToContent = false;

  // Where the child's pivot sits in the group's local space and what size it takes; false for
  // children the group does not place (inactive ones).
  virtual bool PlaceChild(const RectTransform& child, Vec2& pivotPosition, Vec2& size) const = 0;
  // Size the children need, padding included.
  virtual Vec2 PreferredSize() const = 0;

 protected:
  RectTransform& Self() const;
  // Offset of content of `used` size inside `available` along one axis for the alignment.
  float AlignOffset(float available, float used, bool horizontal) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  bool PlaceChild(const RectTransform& child, Vec2& pivotPosition, Vec2& size) const override;
  Vec2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size filled row by row from the top left; `columns` > 0 fixes the column count,
// else as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  int columns = 0;

  bool PlaceChild(const RectTransform& child, Vec2& pivotPosition, Vec2& size) const override;
  Vec2 PreferredSize() const override;
  int ColumnCount() const;
};

}  // namespace engine::ui
