#pragma once
// What a pointer handler receives, and the handler interfaces game components implement next to
// Component (class Tap : public engine::Component, public engine::ui::IPointerDownHandler).
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;       // left mouse 0; touch fingers keep their own ids
  Vec2 position;           // screen pixels, origin bottom-left, y up
  Vec2 pressPosition;      // where this press went down
  Vec2 delta;              // since the previous event of this pointer
  bool dragging = false;   // a drag began during this press
  GameObject* pointerPress = nullptr;  // the press owner, while its handlers run
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine::ui
