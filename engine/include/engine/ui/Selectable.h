#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {

class Image;

// Base of the widgets that take presses: `interactable` here and in every canvas group above.
class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Image> targetImage;

  bool IsInteractable() const;
  // Held down by a pointer right now (the pressed look).
  bool IsPressed() const { return pressed_; }

 protected:
  void SetPressed(bool p) { pressed_ = p; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine::ui
