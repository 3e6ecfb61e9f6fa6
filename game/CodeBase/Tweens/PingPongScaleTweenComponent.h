#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tweens.h"

namespace CodeBase {

// An endless pulse of its own object's scale between one and `_scaleTo`, while enabled.
class PingPongScaleTweenComponent : public engine::Component {
 public:
  engine::Vec3 _scaleTo{};
  float _duration = 1;  // one direction
  bool _isUnscaleTime = false;
  engine::Vec3 _originalScale{};
  engine::Tween _tween;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartTween();
  void StopTween();
};

}  // namespace CodeBase
