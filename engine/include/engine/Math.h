#pragma once
// Small value types and the numeric rules every part of the game shares: how halves round,
// how floats become ints, and 32-bit arithmetic that saturates instead of wrapping.
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  Vec2 XY() const { return {x, y}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color l, Color r2) { return l.r == r2.r && l.g == r2.g && l.b == r2.b && l.a == r2.a; }
  // "#RRGGBB" or "#RRGGBBAA"; anything unreadable gives opaque white.
  static Color FromHex(const char* hex);
};

// Halves go to the even neighbour; independent of the floating-point rounding mode.
double RoundHalfEven(double v);
// Halves go away from zero (1.005 scaled by 100 → 101 when the product is exactly 100.5).
double RoundHalfAwayFromZero(double v);

// Every float → int conversion: NaN gives 0, infinities and out-of-range values saturate.
std::int32_t TruncToInt32(double v);
std::int32_t FloorToInt32(double v);
std::int32_t RoundHalfEvenToInt32(double v);

std::int32_t SatAdd(std::int32_t a, std::int32_t b);
std::int32_t SatSub(std::int32_t a, std::int32_t b);
std::int32_t SatMul(std::int32_t a, std::int32_t b);
std::int32_t SatFromInt64(std::int64_t v);

float Clamp01(float v);
float Clamp(float v, float lo, float hi);
float Lerp(float a, float b, float t);          // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);   // clamped; 0 when a == b
float Repeat(float t, float length);            // t wrapped into [0, length)
Color HsvToRgb(float h, float s, float v);      // h, s, v in [0, 1]

}  // namespace engine
