/*
 * Checks the numbers behind tween easing: the named eases and the keyed curves that can take their
 * place. Eases are sampled at both ends and at points with known values; curves are checked on
 * their keys, between them and outside their range. The last check joins the two through
 * EaseFunction.
 */
#include <gtest/gtest.h>

#include "engine/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

TEST(EaseCurveTest, EveryEaseRunsFromZeroToOne) {
  // InOutBounce serves as the last enumerator; an ease added after it would not be covered until
  // this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-5) << i;
    EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-5) << i;
  }
  struct Mid {
    Ease ease;
    float t, value;
  };
  // Expected values follow from the formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, OutQuint
  // at 0.5 is 1 - 0.5^5 = 0.96875, and InExpo at 0.5 is 2^-5 = 1/32.
  const Mid mids[] = {{Ease::Linear, .3f, .3f},          {Ease::InQuad, .5f, .25f},   {Ease::OutQuad, .5f, .75f},
                      {Ease::InOutCubic, .25f, .0625f},  {Ease::InQuart, .5f, .0625f}, {Ease::OutQuint, .5f, .96875f},
                      {Ease::InOutSine, .5f, .5f},       {Ease::OutSine, 1 / 3.0f, .5f}, {Ease::InExpo, .5f, 1 / 32.0f},
                      {Ease::OutCirc, .5f, .8660254f},   {Ease::OutBounce, .5f, .765625f}, {Ease::InOutQuad, .75f, .875f}};
  for (const Mid& m : mids) EXPECT_NEAR(EaseValue(m.ease, m.t), m.value, 1e-5) << static_cast<int>(m.ease);
  EXPECT_LT(EaseValue(Ease::InBack, .3f), 0);        // pulls back first
  EXPECT_GT(EaseValue(Ease::OutElastic, .2f), 1);    // overshoots
}

TEST(EaseCurveTest, CurveIsHermiteBetweenKeysAndHeldOutside) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 0.3f);
  EXPECT_EQ(line.Evaluate(-1), 0);
  EXPECT_EQ(line.Evaluate(2), 1);
  // Flat tangents: smoothstep between the keys.
  AnimationCurve bump({{1, 2, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});
  // The keys were given in the order 1, 0, 2; the curve sorts them by time.
  ASSERT_EQ(bump.Keys().size(), 3u);
  EXPECT_EQ(bump.Keys().front().time, 0);
  EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1);
  // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, scaled by the rise of 2.
  EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 2 * 0.15625f);
  EXPECT_FLOAT_EQ(bump.Evaluate(1), 2);
  // Tangents steer the segment: slope 6 leaving (0, 0) toward (1, 1) with slope 0 overshoots.
  AnimationCurve steep({{0, 0, 0, 6}, {1, 1, 0, 0}});
  // Halfway, the end values give 0.5 and the leaving slope adds 6 * 0.125 = 0.75.
  EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 1.25f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  // When a curve is set it wins over the named ease: Linear would give 1 at the end, not 3.
  EaseFunction asEase{Ease::Linear, std::make_shared<const AnimationCurve>(AnimationCurve({{0, 0, 0, 0}, {1, 3, 0, 0}}))};
  EXPECT_FLOAT_EQ(asEase.Evaluate(1), 3);  // the curve's value is not clamped
}
