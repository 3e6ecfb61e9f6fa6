#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

// Slides a UI rectangle's anchored position once, from a start to an end, on its first frame.
class MoveUI_TweenComponent : public engine::Component {
 public:
  engine::Vec2 _startVector{};
  engine::Vec2 _moveVector{};
  engine::Ref<engine::ui::RectTransform> _uiElement;
  float _animDuration = 0;

  void Start() override;
  // Bound in the scene.
  void MoveUiElement(engine::Vec2 position);
};

}  // namespace CodeBase
