/*
 * Keeps the object tree and its 2D transforms. A parent owns its children and the engine owns the
 * roots; when a change of activity or parent alters whether an object is active, the engine is
 * told and wakes or switches off the subtree. World matrices are folded from the local ones up the
 * parent chain, which ends early at an object whose position hook ignores its parent. Changes to
 * placement are reported to TransformReadScope, whose stamp decides whether a stored world matrix
 * still counts.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TransformReadScope.h"

namespace engine {

namespace {
// A 2D affine map: x' = a*x + c*y + tx and y' = b*x + d*y + ty, so (a, b) and (c, d) are the
// images of the two axes.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The argument applies first: parent.Then(child) takes a point from the child's space through
  // the parent's.
  Affine Then(const Affine& m) const {  // this * m
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on either axis leaves nothing to invert; the identity comes back, without the
    // translation.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

Affine LocalMatrix(const GameObject& o) {
  Vec3 p = o.LocalPosition();
  Vec3 s = o.LocalScale();
  float r = o.LocalRotation() * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  // Scale applies first, then rotation, then position: at 90 degrees with scale 2, the point (1,
  // 0) goes to (0, 2) before the position is added.
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

// Folded from the object up to its root, in that order, so the rounding is the same wherever
// the matrix is asked for.
Affine ResolveWorldMatrix(const GameObject& o) {
  Affine m = LocalMatrix(o);
  for (const GameObject* p = o.TransformParent(); p; p = p->TransformParent()) m = LocalMatrix(*p).Then(m);
  return m;
}
}  // namespace

// Inside a transform read scope each object's matrix is resolved once.
struct WorldMatrixMemo {
  static Affine Get(const GameObject& o) {
    float* w = o.world_;
    const std::uint64_t stamp = TransformReadScope::Stamp();
    // A stamp of 0 turns the memo off: nothing is reused and nothing stored.
    if (stamp != 0 && o.worldStamp_ == stamp) return {w[0], w[1], w[2], w[3], w[4], w[5]};
    const Affine m = ResolveWorldMatrix(o);
    // A position hook may change a transform while it resolves; the stamp then differs and the
    // matrix is returned but not kept.
    if (stamp != 0 && TransformReadScope::Stamp() == stamp) {  // resolving changed nothing
      o.worldStamp_ = stamp;
      w[0] = m.a, w[1] = m.b, w[2] = m.c, w[3] = m.d, w[4] = m.tx, w[5] = m.ty;
    }
    return m;
  }
};

namespace {
Affine WorldMatrix(const GameObject& o) { return WorldMatrixMemo::Get(o); }
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it hangs from.
  children_.clear();
  found_.clear();
  components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject& ref = *obj;
  if (parent) {
    obj->parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    Engine::Current("GameObject::Create").AddRoot(std::move(obj));
  }
  return ref;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->IsDestroyed()) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  TransformReadScope::Changed();  // layout groups place only active children
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  bool now = ActiveInHierarchy();
  // Under an inactive ancestor the flag is stored, but the object was and stays inactive, so no
  // hooks run.
  if (was == now) return;
  Engine& e = Engine::Current("GameObject::SetActive");
  if (now) e.OnBecameActive(*this);
  else e.OnBecameInactive(*this);
}

GameObject& GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// Any depth counts, but an object is not its own child, which is why SetParent tests for itself
// separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || IsDestroyed()) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
    return;
  }
  Engine& e = Engine::Current("GameObject::SetParent");
  TransformReadScope::Changed();
  bool was = ActiveInHierarchy();
  // Holds ownership while the object is between two lists. The engine is told of a change in
  // activity only after the object is in its new list, so hooks see a complete tree.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
    self = std::move(*it);
    sib.erase(it);
  } else {
    self = e.DetachRoot(*this);
  }
  parent_ = parent;
  if (parent) parent->children_.push_back(std::move(self));
  else e.AddRoot(std::move(self));
  bool now = ActiveInHierarchy();
  if (was != now) {
    if (now) e.OnBecameActive(*this);
    else e.OnBecameInactive(*this);
  }
}

// Siblings destroyed but not yet swept still count.
int GameObject::SiblingIndex() const {
  const auto& sib = parent_ ? parent_->children_ : Engine::Current("GameObject::SetSiblingIndex").Roots();
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  // Only children can be reordered; for a root this does nothing.
  if (!parent_) return;
  TransformReadScope::Changed();
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  sib.erase(it);
  // Clamped after the removal, so the index is a place among the others: with three siblings, 5
  // becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
  // An empty path names the object itself. A trailing slash makes no difference: "A/" finds the
  // child A.
  if (path.empty()) return const_cast<GameObject*>(this);
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& c : children_) {
    if (c->IsDestroyed() || c->name_ != head) continue;
    if (rest.empty()) return c.get();
    if (GameObject* found = c->Find(rest)) return found;
  }
  return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  TransformReadScope::Changed();
  found_.clear();
  Component& ref = *c;
  c->owner_ = this;
  components_.push_back(std::move(c));
  // OnAttach runs even on an inactive object or while waking is held; Awake then waits for
  // Engine::Wake.
  ref.OnAttach();
  if (IsDestroyed()) return;
  Engine& e = Engine::Current("GameObject::AddComponent");
  if (!e.WakeHeld() && ActiveInHierarchy()) {
    ref.awoken_ = true;
    ref.Awake();
    // Awake may have destroyed, disabled or deactivated the component or its object, or already
    // made it live, so everything is asked again.
    if (!ref.IsDestroyed() && ref.enabled_ && !ref.live_ && ActiveInHierarchy()) e.MakeLive(ref);
  }
}

// Concerns transforms only; ownership and activity still follow parent_.
const GameObject* GameObject::TransformParent() const {
  return positionHook_ && positionHook_->IgnoresParentTransform() ? nullptr : parent_;
}

Vec3 GameObject::LocalPosition() const { return positionHook_ ? positionHook_->ResolveLocalPosition() : localPosition_; }

void GameObject::SetLocalPosition(Vec3 p) {
  TransformReadScope::Changed();
  if (positionHook_) positionHook_->AssignLocalPosition(p);
  else localPosition_ = p;
}

Vec3 GameObject::Position() const {
  Vec2 xy = WorldMatrix(*this).Apply({0, 0});
  float z = 0;
  // Depth stays out of the matrix: the local z values are summed up the chain, neither scaled nor
  // rotated.
  for (const GameObject* o = this; o; o = o->TransformParent()) z += o->LocalPosition().z;
  return {xy.x, xy.y, z};
}

void GameObject::SetPosition(Vec3 world) {
  const GameObject* parent = TransformParent();
  Vec2 local = parent ? parent->InverseTransformPoint(world.XY()) : world.XY();
  float parentZ = parent ? parent->Position().z : 0.0f;
  // The reverse of Position: with the parent at z 5, a world z of 7 is stored as 2.
  SetLocalPosition({local.x, local.y, world.z - parentZ});
}

void GameObject::SetLocalRotation(float degrees) {
  TransformReadScope::Changed();
  localRotation_ = degrees;
}

void GameObject::SetLocalScale(Vec3 s) {
  TransformReadScope::Changed();
  localScale_ = s;
}

// Writes the stored position directly, past the hook that SetLocalPosition would call.
void GameObject::SetRawLocalPosition(Vec3 p) {
  TransformReadScope::Changed();
  localPosition_ = p;
}

void GameObject::SetLocalPositionHook(LocalPositionHook* hook) {
  TransformReadScope::Changed();
  positionHook_ = hook;
}

float GameObject::Rotation() const {
  float r = 0;
  // Angles add up without wrapping: 350 degrees under a parent at 20 gives 370.
  for (const GameObject* o = this; o; o = o->TransformParent()) r += o->localRotation_;
  return r;
}

void GameObject::SetRotation(float worldDegrees) {
  const GameObject* parent = TransformParent();
  SetLocalRotation(worldDegrees - (parent ? parent->Rotation() : 0.0f));
}

Vec2 GameObject::LossyScale() const {
  Vec2 s{1, 1};
  // Multiplies the local scales axis by axis and ignores rotation, so below a turned parent with
  // uneven scale it is only an approximation.
  for (const GameObject* o = this; o; o = o->TransformParent()) s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
  return s;
}

Vec2 GameObject::TransformPoint(Vec2 local) const { return WorldMatrix(*this).Apply(local); }
Vec2 GameObject::InverseTransformPoint(Vec2 world) const { return WorldMatrix(*this).Inverse().Apply(world); }

void Destroy(GameObject* obj) {
  if (!obj || obj->IsDestroyed()) return;
  Engine::Current("Destroy").DestroySubtree(*obj);
}

void MarkPersistent(GameObject* obj) {
  if (!obj || obj->IsDestroyed()) return;
  // The mark goes on the root, because DestroyNonPersistentRoots looks at roots alone; marking a
  // child thus keeps its whole tree.
  obj->Root().persistent_ = true;
}

}  // namespace engine
