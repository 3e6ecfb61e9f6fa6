#pragma once
// The character's animation speed and triggers: every success of the active mini-game makes the
// stunt one step faster up to a cap, a failure, the end of the play time and an abandoned play
// bring it back to normal. A change of challenge gives the character that challenge's animation
// set and keeps the speed.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Animator.h"

namespace CodeBase {

class PlayerAnimator : public engine::Component {
 public:
  // Scene data: the character's animator. Unset, every operation does nothing.
  engine::Ref<engine::Animator> _animator;

  void ChangeAnimatorController(std::shared_ptr<const engine::AnimationSet> animationSet);
  // One step faster while below the cap; the test comes before the step, so a speed just under
  // the cap goes past it once (ten steps from 1 in float end a little above 2).
  void UpSpeed();
  void ResetSpeed();
  // The stunt's "action" and "fail" animations; bound in the scene to a challenge's outcomes.
  void PlayAction();
  void PlayFail();

  float Speed() const;

 private:
  const float _maxSpeed = 2;
  const float _speedStep = 0.1f;
};

}  // namespace CodeBase
