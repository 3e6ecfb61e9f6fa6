#pragma once
// The tween manager of the current engine: part of its run context, stepped in the tween phase in
// creation order, and gone with its engine (a new engine starts with a fresh one).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class GameObject;
class Object;

class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The manager of Engine::Current().
  static Tweens& Current();
  // Null when there is no engine (a handle then resolves to nothing).
  static Tweens* Find();

  // The ease a new tween takes; OutQuad unless changed.
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();

  // ---- creation: nothing runs before the tween's first update in Phase::Tweens ----
  // Any value through a getter and setter; `guard` (may be null) is the object they touch.
  template <class T>
  static Tween To(Object* guard, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Current().Add(MakeTarget<T>(guard, std::move(get), std::move(set), end, std::nullopt), duration);
  }
  // A free value from `from` to `to`, handed to `onValue` on every update.
  static Tween Float(Object* guard, float from, float to, float duration, std::function<void(float)> onValue);
  static Sequence NewSequence();

  // Transforms. Rotations turn through the angles from the stored one, never the short way.
  static Tween MoveLocal(GameObject& obj, Vec3 end, float duration);
  static Tween MoveLocalX(GameObject& obj, float x, float duration);
  static Tween Move(GameObject& obj, Vec3 worldEnd, float duration);
  static Tween Scale(GameObject& obj, Vec3 end, float duration);
  static Tween Scale(GameObject& obj, float uniform, float duration);
  static Tween RotateLocal(GameObject& obj, float endDegrees, float duration);
  static Tween Rotate(GameObject& obj, float worldEndDegrees, float duration);

  // ---- the manager ----
  void Step(const FrameTime& frame);
  std::size_t ActiveCount() const;
  std::uint32_t Serial() const { return serial_; }

 private:
  friend class Tween;
  Tween Add(std::unique_ptr<TweenTarget> target, float duration);
  detail::TweenNode* Resolve(std::uint32_t slot, std::uint32_t generation) const;
  detail::TweenNode& NewNode();
  template <class T>
  static std::unique_ptr<TweenTarget> MakeTarget(Object* guard, std::function<T()> get, std::function<void(T)> set,
                                                 T end, std::optional<T> start) {
    auto t = std::make_unique<ValueTarget<T>>(std::move(get), std::move(set), end, start);
    t->Guard(guard);
    return t;
  }
  void Compact();

  std::uint32_t serial_;
  Ease defaultEase_ = Ease::OutQuad;
  std::vector<std::unique_ptr<detail::TweenNode>> nodes_;  // by slot; slot 0 unused
  std::vector<std::uint32_t> generations_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> order_;  // top-level tweens in creation order
};

}  // namespace engine
