/*
 * Builds a prefab's objects while waking is held, so the optional place callback can set up the
 * root before it wakes; an unset prefab or destroyed parent gives null.
 */
#include "engine/Prefab.h"

#include "engine/Engine.h"

namespace engine {

GameObject* InstantiateObject(const Prefab& prefab, GameObject* parent, const std::function<void(GameObject&)>& place) {
  if (!prefab.IsSet()) {
    Log::Error("Instantiate: prefab '" + prefab.name + "' is not set");
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) return nullptr;
  Engine& e = Engine::Current("Instantiate");
  e.HoldWake();
  GameObject& root = prefab.build(parent);
  if (place) place(root);
  e.ReleaseWake();
  e.Wake(root);
  return &root;
}

}  // namespace engine
