#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

// Flies a UI element at a constant speed to where a target is at the moment of the call, calls
// back on arrival and destroys the element.
class FollowTweenComponent : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> _uiElement;
  float _speed = 0;  // world units per second; 0 or less flies at 800
  std::function<void()> onComplete;
  engine::Ref<engine::ui::RectTransform> _target;

  void Construct(engine::ui::RectTransform* target, std::function<void()> onComplete);
  void MoveUiElement();
};

}  // namespace CodeBase
