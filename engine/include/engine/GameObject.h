#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

// A UI rectangle takes over the local position of its object (anchors resolve on read).
class LocalPositionHook {
 public:
  virtual ~LocalPositionHook() = default;
  virtual Vec3 ResolveLocalPosition() const = 0;
  virtual void AssignLocalPosition(Vec3 local) = 0;
  // True when the object's local transform is its world transform: its parents only hold it
  // in the hierarchy (a root canvas fitted to the screen wherever it sits).
  virtual bool IgnoresParentTransform() const { return false; }
};

class GameObject : public Object {
 public:
  // New objects are active. Under a parent, the parent owns it; else it is a root of the active scene.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;

  // Hierarchy
  GameObject* Parent() const { return parent_; }
  GameObject& Root();
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t i) const { return *children_[i]; }
  void SetParent(GameObject* parent);  // keeps the local transform
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // "a/b/c" below this object; first match at each level; destroyed objects are skipped.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;

  // Components
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  // The first live component that is a T. Looked up every frame by drawing, layout and input,
  // so each type's answer is remembered until a component joins or is destroyed.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type) return static_cast<T*>(f.component);
    T* result = nullptr;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) {
          result = t;
          break;
        }
    found_.push_back({type, result});
    return result;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Transform: 2D with a z that passes through; rotation is about z in degrees, counter-clockwise.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 Position() const;  // world
  void SetPosition(Vec3 world);
  float Rotation() const;  // world z degrees
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;         // local → world
  Vec2 InverseTransformPoint(Vec2 world) const;  // world → local
  void SetLocalPositionHook(LocalPositionHook* hook);
  // The parent whose transform applies to this object's: the parent, or null at a root and at
  // an object whose hook ignores its parents' transforms.
  const GameObject* TransformParent() const;
  Vec3 RawLocalPosition() const { return localPosition_; }
  void SetRawLocalPosition(Vec3 p);

  bool IsPersistentRoot() const { return persistent_; }

 private:
  friend class Engine;
  friend void MarkPersistent(GameObject*);
  friend struct WorldMatrixMemo;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) return;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool persistent_ = false;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  LocalPositionHook* positionHook_ = nullptr;
  // GetComponent's answers: the component as a T (null for none) for each asked type T.
  struct Found {
    const std::type_info* type;
    void* component;
  };
  mutable std::vector<Found> found_;
  // The world matrix (a, b, c, d, tx, ty) as last resolved inside a transform read scope.
  mutable std::uint64_t worldStamp_ = 0;
  mutable float world_[6] = {};
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

// Marks the object and its subtree destroyed at once (hooks run now); memory goes at frame end.
void Destroy(GameObject* obj);
// Keeps the root of obj's hierarchy across every later single-mode scene load.
void MarkPersistent(GameObject* obj);

}  // namespace engine
