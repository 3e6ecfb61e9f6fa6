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

// Builds a copy with its hooks held back until the whole subtree exists; an active copy under
// an active parent then gets Awake/OnEnable inside this call.
GameObject* InstantiateObject(const Prefab& prefab, GameObject* parent);

template <class T>
T* Instantiate(const Prefab& prefab, GameObject* parent) {
  GameObject* root = InstantiateObject(prefab, parent);
  if (!root) return nullptr;
  T* t = root->GetComponent<T>();
  if (!t) Log::Error("Instantiate: prefab '" + prefab.name + "' has no component of the requested type");
  return t;
}

template <class T>
T* Instantiate(const Prefab& prefab, Vec3 worldPosition, float worldRotation) {
  T* t = Instantiate<T>(prefab, nullptr);
  if (t) {
    t->Owner().SetPosition(worldPosition);
    t->Owner().SetRotation(worldRotation);
  }
  return t;
}

}  // namespace engine
