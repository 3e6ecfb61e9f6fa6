#pragma once
// An authored curve: keyframes with in and out tangents, cubic Hermite between keys, held at
// the first and last key's value outside them. Used as a field by components and as a tween ease.
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // Straight line from (t0, v0) to (t1, v1); the tangents are its slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // Keeps the keys sorted by time; a key at an existing time replaces it.
  void AddKey(CurveKey key);
  const std::vector<CurveKey>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

  // No keys: 0. The value is not clamped, only the time is (outside the keys).
  float Evaluate(float t) const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
