#pragma once
// Generation-checked references to engine objects: a Ref reads null from the moment its
// object is destroyed, even while the memory is still held until the end of the frame.
#include <cstdint>
#include <vector>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t Slot() const { return slot_; }
  std::uint32_t Generation() const { return generation_; }
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Invalidates every Ref at once; memory stays until the owner frees it.
  void MarkDestroyed();

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  bool destroyed_ = false;
};

namespace detail {
// Slot table shared by the process; slot 0 is never used, so a default Ref is null.
Object* Resolve(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) {  // NOLINT: implicit, like a pointer
    if (obj) {
      // Through Object, so a member named Slot or Generation in T cannot hide these.
      const Object* o = obj;
      slot_ = o->Slot();
      generation_ = o->Generation();
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    if (slot_ == 0) return nullptr;
    Object* o = detail::Resolve(slot_, generation_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsSet() const { return slot_ != 0; }  // was ever assigned, alive or not
  void Reset() { slot_ = 0; generation_ = 0; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.slot_ == b.slot_ && a.generation_ == b.generation_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
