/*
 * Sends a UI element to a target's position, then runs a callback and destroys the element.
 * Construct resets the element's scale and rotation, stores target and callback, and starts the
 * flight through MoveUiElement.
 */
#include "CodeBase/Tweens/FollowTweenComponent.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace CodeBase {

void FollowTweenComponent::Construct(engine::ui::RectTransform* target, std::function<void()> callback) {
  if (!_uiElement) _uiElement = GetComponent<engine::ui::RectTransform>();
  if (engine::ui::RectTransform* element = _uiElement.Get()) {
    element->Owner().SetLocalScale({1, 1, 1});
    element->Owner().SetLocalRotation(0);
  }
  _target = target;
  onComplete = std::move(callback);
  MoveUiElement();
}

void FollowTweenComponent::MoveUiElement() {
  engine::ui::RectTransform* element = _uiElement.Get();
  engine::ui::RectTransform* target = _target.Get();
  // With either one missing there is no flight, so the callback does not run and nothing is
  // destroyed.
  if (!element || !target) return;
  float speed = _speed > 0 ? _speed : 800.0f;
  engine::Vec3 from = element->Owner().Position();
  engine::Vec3 to = target->Owner().Position();
  engine::Vec3 delta = to - from;
  float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  engine::Ref<FollowTweenComponent> self(this);
  engine::Ref<engine::GameObject> flying(&element->Owner());
  // Duration follows distance: 400 units at 800 per second take 0.5 seconds.
  engine::Tweens::Move(element->Owner(), to, distance / speed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, flying] {
        // The callback runs before the element is destroyed, so it can still use it.
        if (FollowTweenComponent* c = self.Get())
          if (c->onComplete) c->onComplete();
        engine::Destroy(flying.Get());
      });
}

}  // namespace CodeBase
