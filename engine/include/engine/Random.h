#pragma once
// PCG32 with our own range reduction, so a seed gives the same numbers on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return seed_; }

  std::uint32_t NextUInt();
  // a .. b-1; a when b <= a.
  int Range(int a, int b);
  // a + (b - a) * u with u in [0, 1], both ends reachable; a > b allowed.
  float Range(float a, float b);
  // u in [0, 1) below clamp01(p).
  bool Chance(float p);
  float Value01();  // [0, 1]

  // The current engine's instance, the one the game draws from; tests and --seed reseed it.
  static Random& Shared();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
  std::uint64_t seed_ = 0;
};

}  // namespace engine
