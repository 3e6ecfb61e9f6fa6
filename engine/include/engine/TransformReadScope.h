#pragma once
// Building a frame's draw list reads every object's world transform and every UI rectangle,
// each of which is resolved through all of its parents on every read. While a scope is open
// the hierarchy is only read, so what is resolved once is remembered and reused until the
// scope closes; any change made through the transform, hierarchy or rectangle setters in the
// meantime forgets it all, so a read never sees a stale value. Outside a scope nothing is
// remembered. Scopes nest; a scope belongs to the thread that opened it.
#include <cstdint>

namespace engine {

class TransformReadScope {
 public:
  TransformReadScope();
  ~TransformReadScope();
  TransformReadScope(const TransformReadScope&) = delete;
  TransformReadScope& operator=(const TransformReadScope&) = delete;

  // Non-zero inside a scope: the stamp a remembered value must carry to be reused.
  static std::uint64_t Stamp();
  // Something a remembered value may depend on changed.
  static void Changed();

  // `resolve()`, or what it gave earlier in this scope. A value whose resolving changed
  // something is not remembered.
  template <class T, class Resolve>
  static T Remember(std::uint64_t& stamp, T& value, Resolve resolve) {
    const std::uint64_t now = Stamp();
    if (now != 0 && stamp == now) return value;
    T v = resolve();
    if (now != 0 && Stamp() == now) {
      stamp = now;
      value = v;
    }
    return v;
  }
};

}  // namespace engine
