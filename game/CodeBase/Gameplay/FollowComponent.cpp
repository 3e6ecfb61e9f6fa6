/*
 * Copies the target's position each update, adding the offset along world axes, so the offset does
 * not turn with the target.
 */
#include "CodeBase/Gameplay/FollowComponent.h"

#include "engine/GameObject.h"

namespace CodeBase {

void FollowComponent::Update() {
  const engine::GameObject* target = _target.Get();
  if (!target) return;
  const engine::Vec3 p = target->Position();
  Owner().SetPosition({p.x + _offset.x, p.y + _offset.y, p.z + _offset.z});
  if (_rotation) Owner().SetRotation(target->Rotation());
}

}  // namespace CodeBase
