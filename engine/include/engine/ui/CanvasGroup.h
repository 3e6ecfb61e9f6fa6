#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Alpha multiplies down the hierarchy, interactable ANDs down. With `blocksRaycasts` an active
// group takes presses over its own rectangle beneath its children (a curtain or a modal blocks
// everything behind it); without it, nothing at or below it is hit.
class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  float Alpha() const { return alpha_; }
  void SetAlpha(float a);  // clamped to [0, 1]

  // Over the enabled groups of `obj` and its ancestors.
  static float AlphaAt(const GameObject& obj);
  static bool InteractableAt(const GameObject& obj);
  static bool RaycastsAllowedAt(const GameObject& obj);

 private:
  float alpha_ = 1;
};

}  // namespace engine::ui
