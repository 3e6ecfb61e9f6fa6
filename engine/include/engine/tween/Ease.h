#pragma once
// Easing functions: normalised time in [0, 1] → progress (Back and Elastic overshoot).
#include <memory>

#include "engine/AnimationCurve.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);

// A named ease or an authored curve evaluated at the normalised time (its value unclamped).
struct EaseFunction {
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const AnimationCurve> curve;
  float Evaluate(float t) const { return curve ? curve->Evaluate(t) : EaseValue(ease, t); }
};

}  // namespace engine
