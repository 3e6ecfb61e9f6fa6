/*
 * Puts a UI rectangle at its start vector, then at once tweens it to the move vector; with no
 * rectangle set, both methods do nothing.
 */
#include "CodeBase/Tweens/MoveUI_TweenComponent.h"

#include "engine/tween/UiTweens.h"

namespace CodeBase {

void MoveUI_TweenComponent::Start() {
  engine::ui::RectTransform* rect = _uiElement.Get();
  if (!rect) return;
  rect->SetAnchoredPosition(_startVector);
  MoveUiElement(_moveVector);
}

void MoveUI_TweenComponent::MoveUiElement(engine::Vec2 position) {
  // The library's default ease.
  if (engine::ui::RectTransform* rect = _uiElement.Get()) engine::UiTweens::AnchorPos(*rect, position, _animDuration);
}

}  // namespace CodeBase
