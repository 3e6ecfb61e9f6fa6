#pragma once
// What a tween writes: a value read and written through accessors, guarded by a Ref to the
// object that owns it, so nothing is read or written once that object is destroyed.
#include <cmath>
#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class TweenTarget {
 public:
  virtual ~TweenTarget() = default;
  // False once the guarded object is destroyed; an unguarded target is always alive.
  bool Alive() const { return !guard_.IsSet() || guard_.Get() != nullptr; }
  void Guard(Object* obj) { guard_ = Ref<Object>(obj); }

  // Reads the start value (unless one was given). Called once, at the first play.
  virtual void Capture() = 0;
  // |end − start|, for speed-based durations; valid after Capture.
  virtual double Distance() const = 0;
  // progress = eased time of the play, plus the play index for incremental loops.
  virtual void Apply(float progress) = 0;

 private:
  Ref<Object> guard_;
};

namespace detail {
inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return {LerpValue(a.x, b.x, t), LerpValue(a.y, b.y, t)}; }
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
  return {LerpValue(a.x, b.x, t), LerpValue(a.y, b.y, t), LerpValue(a.z, b.z, t)};
}
inline Color LerpValue(Color a, Color b, float t) {
  return {LerpValue(a.r, b.r, t), LerpValue(a.g, b.g, t), LerpValue(a.b, b.b, t), LerpValue(a.a, b.a, t)};
}
inline double DistanceOf(float a, float b) { return std::fabs(static_cast<double>(b) - a); }
inline double DistanceOf(Vec2 a, Vec2 b) { return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y); }
inline double DistanceOf(Vec3 a, Vec3 b) {
  double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y, dz = static_cast<double>(b.z) - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
inline double DistanceOf(Color a, Color b) {
  double dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
  return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}
}  // namespace detail

template <class T>
class ValueTarget final : public TweenTarget {
 public:
  ValueTarget(std::function<T()> get, std::function<void(T)> set, T end, std::optional<T> start = std::nullopt)
      : get_(std::move(get)), set_(std::move(set)), end_(end), start_(start) {}

  void Capture() override {
    if (!start_ && get_) start_ = get_();
  }
  double Distance() const override { return start_ ? detail::DistanceOf(*start_, end_) : 0.0; }
  void Apply(float progress) override {
    if (!set_) return;
    if (!start_) Capture();
    set_(progress == 1.0f ? end_ : detail::LerpValue(start_.value_or(end_), end_, progress));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_;
  std::optional<T> start_;
};

}  // namespace engine
