/*
 * Moves a content rectangle with the pointer and keeps it against its viewport. Edges are compared
 * in the viewport's local space, and the correction is added to the content's anchored position.
 * Dragging, ending a drag and setting the normalized position all work through that one value.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
struct Span {
  float lo, hi;
};
// Extent of `r` along one axis in the local space of `view`.
Span SpanIn(const RectTransform& view, const RectTransform& r, bool vertical) {
  auto c = r.GetWorldCorners();
  // Two opposite corners suffice, and min and max keep lo below hi when a negative scale swaps
  // them.
  Vec2 a = view.Owner().InverseTransformPoint(c[0].XY());
  Vec2 b = view.Owner().InverseTransformPoint(c[2].XY());
  return vertical ? Span{std::min(a.y, b.y), std::max(a.y, b.y)} : Span{std::min(a.x, b.x), std::max(a.x, b.x)};
}
}  // namespace

RectTransform* ScrollRect::View() const {
  // Without a viewport the object's own rectangle serves as one.
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!c) return;
  // The delta is in screen units but the anchored position is in the parent's space: at a scale of
  // 2, a drag of 10 moves the content by 5.
  Vec2 scale = c->Owner().Parent() ? c->Owner().Parent()->LossyScale() : Vec2{1, 1};
  if (scale.x == 0 || scale.y == 0) return;
  Vec2 p = c->AnchoredPosition();
  if (horizontal) p.x += e.delta.x / scale.x;
  if (vertical) p.y += e.delta.y / scale.y;
  c->SetAnchoredPosition(p);
  Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { Clamp(); }

// Keeps the content covering the viewport; content shorter than the viewport sits at its top/left.
void ScrollRect::Clamp() {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  Vec2 p = c->AnchoredPosition();
  for (bool vert : {true, false}) {
    if (vert ? !vertical : !horizontal) continue;
    Span cs = SpanIn(*v, *c, vert), vs = SpanIn(*v, *v, vert);
    float shift = 0;
    // For a view 0..100, content at 20..220 leaves a gap at the low end and shifts by -20 to
    // 0..200.
    if (cs.hi - cs.lo <= vs.hi - vs.lo) shift = vert ? vs.hi - cs.hi : vs.lo - cs.lo;
    else if (cs.lo > vs.lo) shift = vs.lo - cs.lo;
    else if (cs.hi < vs.hi) shift = vs.hi - cs.hi;
    (vert ? p.y : p.x) += shift;
  }
  c->SetAnchoredPosition(p);
}

// 1 is the top and 0 the bottom; content that fits reads as 1. For a view 0..100 and content
// -100..200 the range is 200, giving 1 - (200 - 100) / 200 = 0.5.
float ScrollRect::VerticalNormalizedPosition() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return 1;
  Span cs = SpanIn(*v, *c, true), vs = SpanIn(*v, *v, true);
  float range = (cs.hi - cs.lo) - (vs.hi - vs.lo);
  if (range <= 0) return 1;
  return Clamp01(1 - (cs.hi - vs.hi) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  Span cs = SpanIn(*v, *c, true), vs = SpanIn(*v, *v, true);
  float range = (cs.hi - cs.lo) - (vs.hi - vs.lo);
  if (range <= 0) return;
  // Solves the getter's formula for the content's top edge: t = 0.5 with a range of 200 and a view
  // top of 100 gives 200.
  float wantTop = vs.hi + (1 - Clamp01(t)) * range;
  Vec2 p = c->AnchoredPosition();
  p.y += wantTop - cs.hi;
  c->SetAnchoredPosition(p);
}

}  // namespace engine::ui
