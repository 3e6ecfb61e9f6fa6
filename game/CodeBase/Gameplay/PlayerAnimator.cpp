/*
 * Forwards speed changes and triggers to an engine animator that is looked up again on each call.
 * The speed is stored in the animator alone, so there is no second copy to keep in step.
 */
#include "CodeBase/Gameplay/PlayerAnimator.h"

#include <utility>

namespace CodeBase {

void PlayerAnimator::ChangeAnimatorController(std::shared_ptr<const engine::AnimationSet> animationSet) {
  if (engine::Animator* animator = _animator.Get()) animator->SetAnimationSet(std::move(animationSet));
}

void PlayerAnimator::UpSpeed() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  const float speed = animator->speed;
  // At 1.5 a call gives 1.6; at 2 or above nothing changes.
  if (speed < _maxSpeed) animator->speed = speed + _speedStep;
}

void PlayerAnimator::ResetSpeed() {
  if (engine::Animator* animator = _animator.Get()) animator->speed = 1;
}

void PlayerAnimator::PlayAction() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("action");
}

void PlayerAnimator::PlayFail() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("fail");
}

float PlayerAnimator::Speed() const {
  const engine::Animator* animator = _animator.Get();
  return animator ? animator->speed : 1;
}

}  // namespace CodeBase
