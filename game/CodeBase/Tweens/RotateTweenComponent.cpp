#include "CodeBase/Tweens/RotateTweenComponent.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace CodeBase {

void RotateTweenComponent::Start() {
  // The default ease, a whole turn through the angles; a turn of no time just takes the angle.
  engine::Tweens::Rotate(Owner(), _rotateVector.z, _duration).SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace CodeBase
