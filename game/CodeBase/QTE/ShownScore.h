#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace CodeBase {

// The floating score of the rhythm and swipe games: the points times the views booster as integers,
// then times the level factor in single precision, truncated toward zero.
inline std::int32_t ShownScore(float levelFactor, std::int32_t points, std::int32_t boosterMultiply) {
  const float product = static_cast<float>(engine::SatMul(points, boosterMultiply));
  return engine::TruncToInt32(static_cast<double>(levelFactor * product));
}

}  // namespace CodeBase
