/*
 * Formats numbers as short text without keeping any state. Both ToCounter overloads choose a K, M
 * or B scale, reduce the value to decimal digits plus a count of integer digits, and leave
 * rounding and trimming to TwoDecimals. ToCash groups digits by thousands, and ToTime joins
 * minutes and seconds padded by Pad2.
 */
#include "CodeBase/Infrastructure/DataExtentions.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"

namespace CodeBase::DataExtentions {

namespace {

std::string IntText(std::int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Writes 0.d1d2d3... × 10^intDigits (the digits of a non-negative decimal) as "0.##": the
// value is rounded to two decimals in decimal, halves away from zero, so 1.005 gives 1.01
// without the detour through a binary double that lies just below the half.
std::string TwoDecimals(std::string digits, int intDigits, bool negative) {
  // Leading zeros bring the count up to one integer digit: 0.005 arrives as 5 followed by zeros
  // with intDigits -2, becomes 0005..., and rounds to 0.01.
  while (intDigits < 1) {
    digits.insert(digits.begin(), '0');
    ++intDigits;
  }
  const std::size_t keepLen = static_cast<std::size_t>(intDigits) + 2;
  // Pads with zeros so that the digit deciding the rounding, at index keepLen, exists.
  if (digits.size() < keepLen + 1) digits.append(keepLen + 1 - digits.size(), '0');
  std::string keep = digits.substr(0, keepLen);
  if (digits[keepLen] >= '5') {
    std::size_t i = keep.size();
    while (i > 0 && keep[i - 1] == '9') keep[--i] = '0';
    // A carry out of the top digit adds an integer digit: 9999 at scale K keeps 999, rounds to
    // 1000 with intDigits 2, and prints as 10K.
    if (i == 0) {
      keep.insert(keep.begin(), '1');
      ++intDigits;
    } else {
      ++keep[i - 1];
    }
  }
  std::string whole = keep.substr(0, static_cast<std::size_t>(intDigits));
  std::string frac = keep.substr(static_cast<std::size_t>(intDigits));
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  // The sign is dropped when the value rounded to zero, so no "-0" appears.
  std::string out = (negative && (whole != "0" || !frac.empty())) ? "-" : "";
  out += whole;
  if (!frac.empty()) out += "." + frac;
  return out;
}

struct Scale {
  const char* suffix;
  int decimals;  // the divisor is 10^decimals
  double divisor;
};

// Compares the signed value, so a negative number gets no suffix: -1500.0 prints as -1500.
Scale ScaleFor(double magnitude) {
  if (magnitude >= 1e9) return {"B", 9, 1e9};
  if (magnitude >= 1e6) return {"M", 6, 1e6};
  if (magnitude >= 1e3) return {"K", 3, 1e3};
  return {"", 0, 1};
}

std::string Pad2(std::int64_t v) {
  std::string digits = IntText(v < 0 ? -v : v);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return (v < 0 ? "-" : "") + digits;
}

}  // namespace

std::string ToCounter(int number) {
  if (number < 1000) return IntText(number);
  const Scale s = ScaleFor(number);
  std::string digits = IntText(number);
  // The scale only moves the decimal point, so no division is needed: 1234567 has 7 digits less 6
  // decimals, leaving 1 integer digit and 1.23M.
  const int intDigits = static_cast<int>(digits.size()) - s.decimals;
  return TwoDecimals(std::move(digits), intDigits, false) + s.suffix;
}

std::string ToCounter(double number) {
  if (std::isnan(number)) return "NaN";
  // +Infinity passes the 1e9 test like any large number, so it keeps the "B" suffix.
  if (std::isinf(number)) return number > 0 ? "InfinityB" : "-Infinity";
  const Scale s = ScaleFor(number);
  const double value = number / s.divisor;
  // The value's first 15 significant digits, then two decimals by decimal rounding.
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  std::string text(buf, r.ptr);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  int exponent = 0;
  const char* expBegin = text.c_str() + e + 1;
  // from_chars does not accept a leading plus sign, which to_chars writes for exponents of zero
  // and up.
  if (*expBegin == '+') ++expBegin;
  std::from_chars(expBegin, text.c_str() + text.size(), exponent);
  return TwoDecimals(std::move(digits), exponent + 1, value < 0) + s.suffix;
}

std::string ToCash(int currency) {
  if (currency == 0) return "0";
  // Widened first, because negating the lowest int would overflow in 32 bits.
  const std::int64_t v = currency;
  const std::string digits = IntText(v < 0 ? -v : v);
  std::string out = v < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 gets one with 6 left
    // and one with 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Minutes are not split into hours: 125 gives 02:05 and 3725 gives 62:05.
std::string ToTime(float time) {
  const std::int32_t minutes = engine::FloorToInt32(std::floor(time / 60.0f));
  const std::int32_t seconds = engine::FloorToInt32(std::floor(std::fmod(time, 60.0f)));
  return Pad2(minutes) + ":" + Pad2(seconds);
}

}  // namespace CodeBase::DataExtentions
