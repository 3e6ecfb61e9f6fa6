#pragma once
// Keeps its object at a target's world position plus an offset, each frame, and optionally at the
// target's world rotation. Without a target it stays where it is.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace CodeBase {

class FollowComponent : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _target;
  engine::Vec3 _offset{};
  bool _rotation = false;

  void Update() override;
};

}  // namespace CodeBase
