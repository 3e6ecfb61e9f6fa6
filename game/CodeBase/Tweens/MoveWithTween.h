#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace CodeBase {

// Moves a transform in world space from a start point to an end point, on request.
class MoveWithTween : public engine::Component {
 public:
  float moveDuration = 2;
  bool moveOnStart = true;  // kept for the scene data; the move starts only on request
  engine::Tween _moveTween;

  // Bound in the scene. The start point may be null (the target moves from where it is).
  void MoveToTarget(engine::GameObject* target, engine::GameObject* startPoint, engine::GameObject* endPoint);

  void OnDestroy() override;
};

}  // namespace CodeBase
