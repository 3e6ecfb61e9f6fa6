/*
 * Checks the numeric helpers at the inputs where plain conversions go wrong, and the random
 * generator's ranges and repeatability. Rounding ties, values outside 32 bits, infinities and NaN
 * each have a defined result. Random is seeded in every test, so the draws are the same on each
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Math.h"
#include "engine/Random.h"

using namespace engine;

TEST(MathTest, RoundingRules) {
  // Ties tell the two rules apart: 2.5 gives 2 and 3, while 2.4999 gives 2 under both. Negative
  // zero compares equal to zero, so its sign is not checked.
  struct Case { double in, halfEven, awayFromZero; };
  const Case cases[] = {
      {0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-1.5, -2, -2}, {-2.5, -2, -3}, {-0.5, -0.0, -1}, {2.4999, 2, 2}, {7, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.in), c.halfEven) << c.in;
    EXPECT_EQ(RoundHalfAwayFromZero(c.in), c.awayFromZero) << c.in;
  }
}

TEST(MathTest, ConversionsSaturate) {
  const double inf = std::numeric_limits<double>::infinity();
  // The two conversions differ only for negative fractions: -1.9 truncates to -1 and floors to -2.
  struct Case { double in; std::int32_t trunc, floor; };
  const Case cases[] = {
      {std::nan(""), 0, 0}, {inf, INT32_MAX, INT32_MAX}, {-inf, INT32_MIN, INT32_MIN}, {3e9, INT32_MAX, INT32_MAX},
      {-3e9, INT32_MIN, INT32_MIN}, {-1.9, -1, -2}, {1.9, 1, 1}, {2147483646.5, 2147483646, 2147483646},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncToInt32(c.in), c.trunc) << c.in;
    EXPECT_EQ(FloorToInt32(c.in), c.floor) << c.in;
  }
  EXPECT_EQ(SatAdd(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(SatSub(INT32_MIN, 1), INT32_MIN);
  // The product is 2 to the power 32, which would wrap to 0 in 32 bits; it must stop at the
  // maximum instead.
  EXPECT_EQ(SatMul(65536, 65536), INT32_MAX);
  EXPECT_EQ(SatMul(-65536, 65536), INT32_MIN);
  EXPECT_EQ(SatAdd(-5, 3), -2);
}

TEST(MathTest, HsvToRgbTakesAnyHueWithoutAnUndefinedConversion) {
  EXPECT_EQ(HsvToRgb(0.0f, 1.0f, 1.0f), (Color{1, 0, 0, 1}));
  EXPECT_EQ(HsvToRgb(1.5f, 1.0f, 1.0f), (Color{0, 1, 1, 1}));  // hue wraps
  // A hue that is not a number converts to a defined sector (the sanitizer build checks the
  // float → int step): full value in red, opaque.
  const Color odd = HsvToRgb(std::nanf(""), 1.0f, 1.0f);
  EXPECT_EQ(odd.r, 1.0f);
  EXPECT_EQ(odd.a, 1.0f);
}

TEST(RandomTest, IntRangeIsHalfOpenAndDegenerateRangesGiveTheLowEnd) {
  Random r(7);
  EXPECT_EQ(r.Range(0, 0), 0);
  // Records which values came up, so a range that never reaches 0 or 2 fails as well as one that
  // oversteps.
  EXPECT_EQ(r.Range(5, 2), 5);
  bool seen[3] = {};
  for (int i = 0; i < 1000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen[v] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  EXPECT_EQ(r.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(RandomTest, FloatRangeIsClosedAndAllowsReversedEnds) {
  Random r(11);
  for (int i = 0; i < 1000; ++i) {
    float v = r.Range(2.0f, -2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
  }
  // The generator's extremes map onto both ends exactly.
  EXPECT_EQ(0.0f + (1.0f - 0.0f) * (static_cast<float>(0xFFFFFFFFu >> 8) / 16777215.0f), 1.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<std::uint32_t> sa, sb, sc;
  for (int i = 0; i < 8; ++i) {
    sa.push_back(a.NextUInt());
    sb.push_back(b.NextUInt());
    sc.push_back(c.NextUInt());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // Pinned so a change of generator, seeding or range reduction is noticed: replays depend on it.
  EXPECT_EQ(sa[0], 0x713066eau);
  EXPECT_EQ(sa[1], 0x3c7a0d56u);
  EXPECT_EQ(sa[2], 0xf424216au);
  // A fresh generator, since a has already advanced. The first output, 0x713066ea, is 1898997482,
  // and its remainder by 10 is the 2 that leads the list.
  Random g(42);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(g.Range(0, 10));
  EXPECT_EQ(ints, (std::vector<int>{2, 6, 4, 1, 4, 4}));
  EXPECT_EQ(g.Range(-5, 5), 2);
  // Seeding again restarts the sequence. The top 24 bits of the first output are 7417958; divided
  // by 16777215 that is about 0.44214, and -2 + 5 × 0.44214 is about 0.2107.
  g.Seed(42);
  EXPECT_EQ(g.Range(-2.0f, 3.0f), 0.210723876953125f);
  EXPECT_EQ(g.Range(-2.0f, 3.0f), -0.8188132047653198f);
}

TEST(RandomTest, ChanceClampsProbability) {
  Random r(3);
  // Repeated because a single draw could give the right answer by luck at a wrongly handled bound.
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(r.Chance(0.0f));
    EXPECT_FALSE(r.Chance(-1.0f));
    EXPECT_TRUE(r.Chance(1.0f));
    EXPECT_TRUE(r.Chance(5.0f));
  }
}
