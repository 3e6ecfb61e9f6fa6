#pragma once
// A prefab is a value: a builder of a detached subtree. Instantiate builds a fresh copy;
// references the builder makes between the new objects point into that copy.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

struct Prefab {
  std::string name;
  // Builds the copy's root under `parent` (nullptr: the scene root) and returns it.
  std::function<GameObject&(GameObject* parent)> build;
  bool IsSet() const { return static_cast<bool>(build); }
};

// Builds a copy with its hooks held back until the whole subtree exists (and `place` has put
// its root where it goes); an active copy under an active parent then gets Awake/OnEnable
// inside this call.
GameObject* InstantiateObject(const Prefab& prefab, GameObject* parent,
                              const std::function<void(GameObject&)>& place = {});

namespace detail {
template <class T>
T* RootComponentOf(const Prefab& prefab, GameObject* root) {
  if (!root) return nullptr;
  T* t = root->GetComponent<T>();
  if (!t) Log::Error("Instantiate: prefab '" + prefab.name + "' has no component of the requested type");
  return t;
}
}  // namespace detail

template <class T>
T* Instantiate(const Prefab& prefab, GameObject* parent) {
  return detail::RootComponentOf<T>(prefab, InstantiateObject(prefab, parent));
}

// At the scene root, placed before its hooks run, so Awake and OnEnable see where it stands.
template <class T>
T* Instantiate(const Prefab& prefab, Vec3 worldPosition, float worldRotation) {
  return detail::RootComponentOf<T>(prefab, InstantiateObject(prefab, nullptr, [&](GameObject& root) {
                              root.SetPosition(worldPosition);
                              root.SetRotation(worldRotation);
                            }));
}

}  // namespace engine
