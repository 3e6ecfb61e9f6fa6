#pragma once
// A float the tests tween through plain accessors.
#include "engine/tween/Tweens.h"

inline engine::Tween FloatTo(float* v, float end, float duration) {
  return engine::Tweens::To<float>(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, end, duration);
}
