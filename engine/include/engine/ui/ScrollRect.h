#pragma once
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

#include "engine/Component.h"

namespace engine::ui {

class RectTransform;

// A long list in a clipped viewport: dragging moves `content` within its bounds. Put a RectMask
// on the viewport. Presses on buttons inside still click unless the pointer dragged.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // own rectangle when unset
  bool horizontal = false;
  bool vertical = true;

  // 0 at the bottom/left end, 1 at the top/right end of the scroll range.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 private:
  RectTransform* View() const;
  void Clamp();
};

}  // namespace engine::ui
