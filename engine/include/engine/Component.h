#pragma once
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Engine;

// Base of every scene component. Live = the object is active in the hierarchy and the
// component is enabled. Hooks are the engine's to call; components override what they need.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& Owner() const { return *owner_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsLive() const { return live_; }

  template <class T>
  T* GetComponent() const;

  // Runs the body to its first wait now; on an inactive object runs nothing and warns.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls `method` on this component after `delay` seconds of game time, by name.
  template <class T>
  void Invoke(void (T::*method)(), std::string name, double delay) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(std::move(name), delay, [self, method] { (self->*method)(); });
  }
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Subscriptions dropped when this component is destroyed.
  SubscriptionBag& Bag() { return bag_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Once, when the component joins its object and before any other hook, even on an inactive
  // object: for components that take over part of the object at once (UI rectangles).
  virtual void OnAttach() {}

 private:
  friend class GameObject;
  friend class Engine;
  void ScheduleInvoke(std::string name, double delay, std::function<void()> call);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyRan_ = false;
  std::uint64_t liveSeq_ = 0;  // changes each time the component becomes live
  SubscriptionBag bag_;
};

}  // namespace engine
