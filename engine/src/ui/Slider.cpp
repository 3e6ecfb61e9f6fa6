/*
 * Keeps a value within a range, shows it through the anchors of a fill and a handle, and sets it
 * from the pointer. Changes of value or range end in Set, which clamps, redraws and then notifies.
 * The pointer path turns a screen point into a fraction of the track and enters through
 * SetNormalizedValue. The direction only selects the axis and which end counts as zero.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
bool VerticalAxis(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
}  // namespace

float Slider::ClampValue(float v) const {
  // NaN compares false with both bounds and would otherwise pass through the clamp.
  if (std::isnan(v)) v = minValue_;
  // Below the minimum wins over above the maximum, so an inverted range settles on the minimum.
  if (v < minValue_) v = minValue_;
  else if (v > maxValue_) v = maxValue_;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  if (wholeNumbers_) v = static_cast<float>(RoundHalfEven(v));
  return v;
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  // An equal value still redraws, because the range may have moved under it, but listeners hear
  // nothing. This also ends the recursion when a listener sets the same value again.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (v == minValue_) return;
  minValue_ = v;
  // Pulls the value into the new range: with value 3, a minimum of 5 moves it to 5 and notifies.
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (v == maxValue_) return;
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  if (whole == wholeNumbers_) return;
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

// An empty range would divide by zero, so it reads as 0.
float Slider::NormalizedValue() const { return minValue_ == maxValue_ ? 0.0f : InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue_, maxValue_, Clamp01(t))); }

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool vertical = VerticalAxis(direction_);
  bool reversed = Reversed(direction_);
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 mn = fill->AnchorMin(), mx = fill->AnchorMax();
    float& lo = vertical ? mn.y : mn.x;
    float& hi = vertical ? mx.y : mx.x;
    // The fill spans from the zero end to the value: t = 0.25 gives anchors 0 and 0.25, or 0.75
    // and 1 when reversed. The other axis keeps its anchors.
    if (reversed) { lo = 1 - t; hi = 1; }
    else { lo = 0; hi = t; }
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 mn = handle->AnchorMin(), mx = handle->AnchorMax();
    // Both anchors share one point, so the handle moves along the track without being stretched.
    float at = reversed ? 1 - t : t;
    (vertical ? mn.y : mn.x) = at;
    (vertical ? mx.y : mx.x) = at;
    handle->SetAnchors(mn, mx);
  }
}

void Slider::SetFromScreen(Vec2 screen) {
  // The track is the parent of the handle, else of the fill, else the slider's own rectangle.
  // UpdateVisuals sets anchors as fractions of those same parents, which brings the handle to the
  // pointer.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.Get()) area = h->ParentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect.Get()) area = f->ParentRectTransform();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(*area, screen, local)) return;
  Rect r = area->GetRect();
  bool vertical = VerticalAxis(direction_);
  float extent = vertical ? r.height : r.width;
  if (extent == 0) return;
  // With r.x = -100 and a width of 200, local.x = 50 gives 0.75, or 0.25 when reversed. A point
  // beyond the track gives a value outside 0..1, which SetNormalizedValue clamps.
  float t = vertical ? (local.y - r.y) / extent : (local.x - r.x) / extent;
  if (Reversed(direction_)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromScreen(e.position);
}

}  // namespace engine::ui
