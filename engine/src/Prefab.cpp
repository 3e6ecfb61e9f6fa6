#include "engine/Prefab.h"

#include "engine/Engine.h"

namespace engine {

GameObject* InstantiateObject(const Prefab& prefab, GameObject* parent) {
  if (!prefab.IsSet()) {
    Log::Error("Instantiate: prefab '" + prefab.name + "' is not set");
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) return nullptr;
  Engine& e = Engine::Current();
  e.HoldWake();
  GameObject& root = prefab.build(parent);
  e.ReleaseWake();
  e.Wake(root);
  return &root;
}

}  // namespace engine
