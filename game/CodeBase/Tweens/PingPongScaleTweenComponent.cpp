/*
 * Runs one endless yo-yo scale tween on its owner while enabled, killing the held tween before
 * each new one.
 */
#include "CodeBase/Tweens/PingPongScaleTweenComponent.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace CodeBase {

void PingPongScaleTweenComponent::OnEnable() {
  // The yo-yo starts from the current scale, so without this reset, re-enabling in mid-pulse would
  // change its range.
  Owner().SetLocalScale({1, 1, 1});
  StartTween();
}

void PingPongScaleTweenComponent::Start() {
  _originalScale = Owner().LocalScale();
  if (!_tween.IsActive()) StartTween();
}

void PingPongScaleTweenComponent::OnDisable() { StopTween(); }
void PingPongScaleTweenComponent::OnDestroy() { StopTween(); }

void PingPongScaleTweenComponent::StartTween() {
  StopTween();
  // The floor keeps a zero or negative duration from giving the endless loop no length.
  _tween = engine::Tweens::Scale(Owner(), _scaleTo, std::max(_duration, 0.0001f))
               .SetEase(engine::Ease::InSine)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetDomain(_isUnscaleTime ? engine::TimeDomain::Real : engine::TimeDomain::Game)
               .LinkTo(&Owner());
}

void PingPongScaleTweenComponent::StopTween() {
  if (_tween.IsActive()) _tween.Kill();
  _tween = {};
}

}  // namespace CodeBase
