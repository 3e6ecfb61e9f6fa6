#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace CodeBase {

// Turns its object endlessly, each turn from the rotation it had on its first frame. The room is
// flat, so only the z angle of `_rotateVector` turns anything.
class RotateTweenComponent : public engine::Component {
 public:
  engine::Vec3 _rotateVector{};
  float _duration = 0;  // one turn

  void Start() override;
};

}  // namespace CodeBase
