#pragma once
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick on a click while interactable. Pressed, it is drawn 4 px lower and its target
// image takes the sprite's pressed variant (no bottom edge).
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  ListenerEvent<> onClick;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine::ui
