#pragma once
#include "engine/Ref.h"
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Every set clamps against the range at that moment, a range change re-clamps, and
// onValueChanged is raised on every real change only. A press or drag on it sets the value
// from the pointer's place along its rectangle. The fill and handle follow the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler, public IBeginDragHandler {
 public:
  ListenerEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // anchored at the value

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  float Value() const { return value_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  SliderDirection Direction() const { return direction_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);
  void SetDirection(SliderDirection d);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  // Puts the fill and handle where the value says (also done on every change).
  void UpdateVisuals();

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void SetFromScreen(Vec2 screen);

  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine::ui
