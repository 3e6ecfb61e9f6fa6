// Tweens of an object's transform. Each reads and writes through the object, guarded by it.
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Passes a getter instead of a start value, so this call reads no position itself. Begin has the
// target capture its start when the tween first runs.
Tween Tweens::MoveLocal(GameObject& obj, Vec3 end, float duration) {
  GameObject* o = &obj;
  return To<Vec3>(o, [o] { return o->LocalPosition(); }, [o](Vec3 v) { o->SetLocalPosition(v); }, end, duration);
}

Tween Tweens::MoveLocalX(GameObject& obj, float x, float duration) {
  GameObject* o = &obj;
  return To<float>(
      o, [o] { return o->LocalPosition().x; },
      [o](float v) {
        // The position is read afresh on every write and only x is replaced, so changes made to y
        // and z meanwhile survive.
        Vec3 p = o->LocalPosition();
        p.x = v;
        o->SetLocalPosition(p);
      },
      x, duration);
}

// Works through the world position for both reading and writing, so worldEnd is not relative to a
// parent.
Tween Tweens::Move(GameObject& obj, Vec3 worldEnd, float duration) {
  GameObject* o = &obj;
  return To<Vec3>(o, [o] { return o->Position(); }, [o](Vec3 v) { o->SetPosition(v); }, worldEnd, duration);
}

Tween Tweens::Scale(GameObject& obj, Vec3 end, float duration) {
  GameObject* o = &obj;
  return To<Vec3>(o, [o] { return o->LocalScale(); }, [o](Vec3 v) { o->SetLocalScale(v); }, end, duration);
}

Tween Tweens::Scale(GameObject& obj, float uniform, float duration) {
  return Scale(obj, Vec3{uniform, uniform, uniform}, duration);
}

// The angle is passed on as a plain float with no wrapping here: an end of 370 stays 370 and does
// not become 10.
Tween Tweens::RotateLocal(GameObject& obj, float endDegrees, float duration) {
  GameObject* o = &obj;
  return To<float>(o, [o] { return o->LocalRotation(); }, [o](float v) { o->SetLocalRotation(v); }, endDegrees,
                   duration);
}

// Like RotateLocal, but both the start and the end are world angles.
Tween Tweens::Rotate(GameObject& obj, float worldEndDegrees, float duration) {
  GameObject* o = &obj;
  return To<float>(o, [o] { return o->Rotation(); }, [o](float v) { o->SetRotation(v); }, worldEndDegrees,
                   duration);
}

}  // namespace engine
