/*
 * Produces random integers, floats and yes/no chances from a 64-bit state that NextUInt advances
 * and scrambles to 32 bits. The other draws go through NextUInt, so a seed repeats its results
 * only for the same sequence of calls.
 */
#include "engine/Random.h"

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/RunContext.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  inc_ = (0xda3e39cb94b95bdbULL << 1u) | 1u;
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, which is undefined, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
  // b is exclusive, and an empty range returns a without advancing the state.
  if (b <= a) return a;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps the draw unbiased; the threshold is the remainder of 2^32 by span.
  std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % span));
}

// Dividing by 2^24 - 1 lets the result reach 1.
float Random::Value01() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float Random::Range(float a, float b) { return a + (b - a) * Value01(); }

bool Random::Chance(float p) {
  float u = static_cast<float>(NextUInt() >> 8) / 16777216.0f;  // [0, 1)
  return u < Clamp01(p);
}

Random& Random::Shared() { return Engine::CurrentContext("Random::Shared").random; }

}  // namespace engine
