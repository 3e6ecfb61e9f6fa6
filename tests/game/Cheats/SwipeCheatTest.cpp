/*
 * Runs the swipe cheat inside a simulated swipe game and judges it by the outcomes the game
 * reports and by which arrows still exist. Each test adds the cheat to the canvas, hands it the
 * game and steps frames, during which the cheat acts. Where arrows are spawned by hand, the
 * outcomes are cleared first so that the counts cover the cheat's own play.
 */
#include <gtest/gtest.h>

#include "Cheats/SwipeCheat.h"
#include "CodeBase/QTE/Swipes/SwipeFixture.h"

using namespace swipe_test;

namespace {
class SwipeCheatPlayTest : public SwipeFixture {
 public:
  SwipeCheatPlayTest() : SwipeFixture(false) {}
};
class SwipeCheatStandingTest : public SwipeFixture {};
}  // namespace

TEST_F(SwipeCheatPlayTest, AnswersEveryArrowItTakesWithAHit) {
  spawn->SetAnchoredPosition({-440, 0});
  auto& cheat = canvas->Owner().AddComponent<Cheats::SwipeCheat>();
  cheat.gameplay = game;
  Start();
  for (int i = 0; i < 60 * 20; ++i) Frame();
  int hits = 0;
  for (const Outcome& o : outcomes) {
    EXPECT_TRUE(o.hit) << o.missInfo.reason;
    hits += o.hit;
  }
  EXPECT_GE(hits, 15);
  EXPECT_GT(game->Speed(), 250);
}

TEST_F(SwipeCheatStandingTest, ASecondArrowWithinTheDebounceIsRemovedWithoutPoints) {
  Start();
  engine::Ref<CodeBase::SwipeArrow> first = &Spawn(Dir::Right, 0);
  engine::Ref<CodeBase::SwipeArrow> second = &Spawn(Dir::Up, 2);
  outcomes.clear();
  auto& cheat = canvas->Owner().AddComponent<Cheats::SwipeCheat>();
  cheat.gameplay = game;
  Frame();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
  EXPECT_EQ(outcomes[0].hitInfo.dir, Dir::Right);
  EXPECT_FALSE(first.Get());
  EXPECT_TRUE(second.Get());
  Frame(0.01);  // before the next check
  EXPECT_TRUE(second.Get());
  Frame(0.02);
  // The second arrow goes while the count stays at 1, so its removal reports neither a hit nor a
  // miss.
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(second.Get());
}

TEST_F(SwipeCheatStandingTest, LeavesArrowsOutsideItsToleranceAndNeedsTheGamesReferences) {
  Start();
  engine::Ref<CodeBase::SwipeArrow> arrow = &Spawn(Dir::Left, 40);  // beyond 0.75 of the half window
  outcomes.clear();
  auto& cheat = canvas->Owner().AddComponent<Cheats::SwipeCheat>();
  cheat.gameplay = game;
  for (int i = 0; i < 10; ++i) Frame(0.05);
  EXPECT_TRUE(arrow.Get());
  cheat.extraTolerancePx = 10;
  cheat.perfectChance = 0;
  // With 10 px more tolerance the arrow at 40 is within reach, so the missing hit zone alone holds
  // the cheat back.
  game->hitZone = nullptr;
  for (int i = 0; i < 10; ++i) Frame(0.05);
  EXPECT_TRUE(arrow.Get());
  game->hitZone = hit;
  Frame(0.05);
  EXPECT_FALSE(arrow.Get());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
}
