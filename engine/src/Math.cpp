/*
 * Parses and converts colours, rounds and saturates numbers, and interpolates, without keeping any
 * state. Double-to-int32 conversions end in TruncToInt32 and the saturating operators in
 * SatFromInt64, so those two decide what happens at the int32 limits. HsvToRgb builds on Repeat
 * and FloorToInt32.
 */
#include "engine/Math.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
  // Malformed text of any kind gives a default Color, so callers that must report bad input have
  // to check the text beforehand.
  if (!hex || hex[0] != '#') return {};
  int v[8];
  int n = 0;
  for (const char* p = hex + 1; *p; ++p) {
    // Tested before the store, so a ninth digit is rejected instead of written past v[7].
    if (n == 8) return {};
    int d = HexDigit(*p);
    if (d < 0) return {};
    v[n++] = d;
  }
  if (n != 6 && n != 8) return {};
  // Joins two digits into one channel: "#FF8000" gives byte(2) = 8 * 16 + 0 = 128, about 0.502.
  auto byte = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
  return {byte(0), byte(2), byte(4), n == 8 ? byte(6) : 1.0f};
}

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  double f = std::floor(v);
  double diff = v - f;
  if (diff > 0.5) return f + 1.0;
  if (diff < 0.5) return f;
  // An exact tie goes to the even neighbour: 2.5 has f = 2 and gives 2, 3.5 has f = 3 and gives 4,
  // -2.5 has f = -3 and gives -2.
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double RoundHalfAwayFromZero(double v) {
  if (!std::isfinite(v)) return v;
  double a = std::fabs(v);
  double f = std::floor(a);
  double r = (a - f >= 0.5) ? f + 1.0 : f;
  return v < 0 ? -r : r;
}

std::int32_t TruncToInt32(double v) {
  if (std::isnan(v)) return 0;
  // The limits come before the cast, because casting an out-of-range double to an integer is
  // undefined.
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t FloorToInt32(double v) { return std::isnan(v) ? 0 : TruncToInt32(std::floor(v)); }
std::int32_t RoundHalfEvenToInt32(double v) { return std::isnan(v) ? 0 : TruncToInt32(RoundHalfEven(v)); }

std::int32_t SatFromInt64(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}
// Widening one operand first makes the sum 64-bit, so 2147483647 + 1 reaches the clamp intact.
std::int32_t SatAdd(std::int32_t a, std::int32_t b) { return SatFromInt64(std::int64_t{a} + b); }
std::int32_t SatSub(std::int32_t a, std::int32_t b) { return SatFromInt64(std::int64_t{a} - b); }
std::int32_t SatMul(std::int32_t a, std::int32_t b) { return SatFromInt64(std::int64_t{a} * b); }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float Repeat(float t, float length) {
  if (length <= 0) return 0;
  // Flooring makes negatives wrap upwards: t = -0.25 with length 1 gives 0.75. The clamp absorbs
  // rounding error, so the result can equal length.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

Color HsvToRgb(float h, float s, float v) {
  h = Repeat(h, 1.0f) * 6.0f;
  // Repeat may return exactly 1, which makes h 6; the remainder folds that back to sector 0.
  int i = FloorToInt32(h) % 6;
  float f = h - std::floor(h);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace engine
