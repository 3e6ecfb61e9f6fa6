/*
 * Works out a UI rectangle's size and local position from its anchors, pivot and parent rectangle.
 * Two cases come before the anchors: a root canvas takes the reference resolution and the screen's
 * canvas area, and a child of an active layout takes the slot the group gives it. The component
 * installs itself as its object's local position hook, with one method to resolve the position and
 * one to assign it. Results are remembered through TransformReadScope stamps, so the methods here
 * that change the geometry call Changed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

RectTransform::~RectTransform() {
  GameObject& o = Owner();
  // The object must not keep a hook that points to a destroyed component.
  o.SetLocalPositionHook(nullptr);
}

RectTransform& RectTransform::Create(std::string name, GameObject* parent) {
  GameObject& o = GameObject::Create(std::move(name), parent);
  return o.AddComponent<RectTransform>();
}

void RectTransform::OnAttach() {
  // What the object had as its local position becomes the anchored position, so a new
  // rectangle starts at its anchors whatever its parent's pivot.
  Vec3 raw = Owner().RawLocalPosition();
  Owner().SetLocalPositionHook(this);
  anchoredPosition_ = raw.XY();
  z_ = raw.z;
}

// Anchors on the parent's corners with no size delta give exactly the parent's size, whatever the
// pivot: for a parent 200 wide, (1 - 0) * 200 + 0 = 200.
void RectTransform::Stretch() {
  TransformReadScope::Changed();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
}

// With both anchors on one point the size delta is the size itself. Since the pivot is that point
// too, {1, 1} puts the top right corner at the parent's top right corner, moved by position.
void RectTransform::Place(Vec2 anchorAndPivot, Vec2 size, Vec2 position) {
  TransformReadScope::Changed();
  anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
  sizeDelta_ = size;
  anchoredPosition_ = position;
}

bool RectTransform::IsCanvasRoot() const {
  return TransformReadScope::Remember(canvasRootStamp_, canvasRoot_, [this] {
    auto* canvas = Owner().GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
  });
}

RectTransform* RectTransform::ParentRectTransform() const {
  GameObject* p = Owner().Parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = ParentRectTransform();
  return p ? p->GetRect() : Rect{};
}

// Returns false when no enabled group lays this object out, and the caller then falls back to the
// anchors. An inactive child gets no slot.
bool RectTransform::LayoutSlot(Vec2& pivotPosition, Vec2& size) const {
  GameObject* p = Owner().Parent();
  if (!p || !Owner().ActiveSelf()) return false;
  auto* group = p->GetComponent<LayoutGroup>();
  if (!group || !group->IsEnabled()) return false;
  return group->PlaceChild(*this, pivotPosition, size);
}

// The point in the parent's space from which anchoredPosition_ is measured: the pivot picks a
// place between the anchors. With anchors 0 and 1, pivot 0.5 and a parent from x -100 and 200
// wide, it is 0.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

Vec2 RectTransform::AnchoredSize() const {
  if (IsCanvasRoot()) return kReferenceResolution;
  Vec2 pos, size;
  if (LayoutSlot(pos, size)) return size;
  Rect p = ParentRect();
  // The size delta adds to the span between the anchors: anchors 0 and 1, a parent 200 wide and a
  // delta of -20 give 180.
  return {(anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y};
}

Vec2 RectTransform::Size() const {
  return TransformReadScope::Remember(sizeStamp_, size_, [this] { return ResolveSize(); });
}

Vec2 RectTransform::ResolveSize() const {
  Vec2 size = AnchoredSize();
  auto* group = Owner().GetComponent<LayoutGroup>();
  if (group && group->IsEnabled() && group->fitToContent) {
    Vec2 preferred = group->PreferredSize();
    // Fitting replaces one axis only, the width for a horizontal group and the height for other
    // groups, and it overrides a slot or anchor size on that axis.
    if (dynamic_cast<HorizontalLayoutGroup*>(group)) size.x = preferred.x;
    else size.y = preferred.y;
  }
  return size;
}

Rect RectTransform::GetRect() const {
  Vec2 s = Size();
  // Local space has its origin at the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = GetRect();
  const GameObject& o = Owner();
  float z = o.Position().z;
  // Bottom left, top left, top right, bottom right; SpanIn in the scroll view relies on corners 0
  // and 2 being opposite.
  const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  std::array<Vec3, 4> out;
  for (int i = 0; i < 4; ++i) {
    Vec2 w = o.TransformPoint(local[i]);
    out[i] = {w.x, w.y, z};
  }
  return out;
}

Vec3 RectTransform::ResolveLocalPosition() const {
  return TransformReadScope::Remember(positionStamp_, position_, [this] { return ResolvePosition(); });
}

Vec3 RectTransform::ResolvePosition() const {
  if (IsCanvasRoot()) {
    Owner().GetComponent<Canvas>()->Sync();
    Vec2 c = Screen::CanvasArea().area.Center();
    return {c.x, c.y, z_};
  }
  Vec2 pos, size;
  if (LayoutSlot(pos, size)) return {pos.x, pos.y, z_};
  Vec2 ref = AnchorReference(ParentRect());
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, z_};
}

// The inverse of ResolvePosition: with the reference at 50, assigning 70 stores 20, and the next
// read gives 70 again. Only z is kept for a root canvas or a child in a layout slot.
void RectTransform::AssignLocalPosition(Vec3 local) {
  TransformReadScope::Changed();
  z_ = local.z;
  if (IsCanvasRoot()) return;
  Vec2 pos, size;
  if (LayoutSlot(pos, size)) return;  // the layout group decides where it sits
  Vec2 ref = AnchorReference(ParentRect());
  anchoredPosition_ = {local.x - ref.x, local.y - ref.y};
}

}  // namespace engine::ui
