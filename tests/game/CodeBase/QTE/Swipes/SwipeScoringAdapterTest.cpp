/*
 * Drives the swipe game through its scoring adapter and checks what comes out: the views counter,
 * the success and fail events and the score texts. The fixture nests the game in the adapter's
 * inactive object, so Show and Hide decide whether it runs. Tests call Show, freeze game time with
 * Pause, then spawn an arrow at a chosen distance and swipe it, which makes the points exact.
 */
#include <gtest/gtest.h>

#include "CodeBase/QTE/AdapterScene.h"
#include "CodeBase/QTE/Swipes/SwipeScoringAdapter.h"
#include "SwipeFixture.h"

using namespace swipe_test;
using CodeBase::SwipeArrow;
using CodeBase::SwipeScoringAdapter;

namespace {
// The swipe game inside the adapter's object, both inactive at scene build.
class SwipeAdapterTest : public SwipeFixture {
 public:
  // The holder goes inactive before the game moves under it and the adapter is added, so the
  // adapter has its game, tap button and scene before the first Show activates anything.
  SwipeAdapterTest() {
    auto& holder = engine::ui::RectTransform::Create("Adapter", *canvas);
    holder.Stretch();
    holder.Owner().SetActive(false);
    gameObject->Owner().SetParent(&holder.Owner());
    adapter = &holder.Owner().AddComponent<SwipeScoringAdapter>();
    adapter->SetGameplay(game);
    adapter->SetTapButtonToHide(scene.tap);
    scene.Initialize(*adapter);
  }
  testsupport::AdapterScene scene{*canvas};
  SwipeScoringAdapter* adapter = nullptr;
};
}  // namespace

TEST_F(SwipeAdapterTest, ShowRunsTheGameAndHidesTheTapAreaHideUndoesBoth) {
  EXPECT_TRUE(game->IsEnabled());
  EXPECT_FALSE(gameObject->Owner().ActiveInHierarchy());
  adapter->Show();
  EXPECT_TRUE(gameObject->Owner().ActiveInHierarchy());
  EXPECT_FALSE(scene.tap->ActiveSelf());
  adapter->Hide();
  EXPECT_FALSE(gameObject->Owner().ActiveSelf());
  EXPECT_FALSE(game->IsEnabled());
  EXPECT_TRUE(scene.tap->ActiveSelf());
  adapter->Show();
  adapter->Show();
  Pause();
  SwipeArrow& a = Spawn(0);
  Swipe(a.direction());
  EXPECT_EQ(scene.views.CounterValue(), 118);
  EXPECT_EQ(scene.successes, 1);
  EXPECT_EQ(scene.ScoreTexts(), (std::vector<std::string>{"118"}));
}

TEST_F(SwipeAdapterTest, ATapIsAMissThatAddsZeroAndFails) {
  adapter->Show();
  Pause();
  Gesture({0, 0}, 0.05f);
  EXPECT_EQ(scene.viewsEvents, 1);
  EXPECT_EQ(scene.views.CounterValue(), 0);
  EXPECT_EQ(scene.fails, 1);
  EXPECT_TRUE(scene.ScoreTexts().empty());
}

TEST_F(SwipeAdapterTest, TheViewsBoosterDoublesTheShownScoreButNotTheAddedPoints) {
  struct Case {
    int level;
    bool booster;
    float distance;  // 30: an ok first hit worth 52; 0: a perfect one worth 118
    int added;
    const char* shown;
  };
  // With the booster the shown score is doubled at level 0 (52 to 104) and tripled at level 1 (118
  // to 354), while the added points stay at 52 and 118.
  const Case cases[] = {{0, false, 30, 52, "52"}, {0, true, 30, 52, "104"}, {1, true, 0, 118, "354"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    adapter->Show();
    Pause();
    scene.LevelUp(c.level);
    scene.Booster(CodeBase::BoosterType::X2_Views, c.booster);
    const int before = scene.views.CounterValue();
    SwipeArrow& a = Spawn(c.distance);
    Swipe(a.direction());
    EXPECT_EQ(scene.views.CounterValue() - before, c.added);
    EXPECT_EQ(scene.ScoreTexts().back(), c.shown);
    adapter->Hide();
  }
}

TEST_F(SwipeAdapterTest, EndingAChallengeWhileShownStartsTheFieldOver) {
  adapter->Show();
  Pause();
  for (int i = 0; i < 3; ++i) Swipe(Spawn(0).direction());
  ASSERT_EQ(game->Speed(), 340);
  // Leaves an arrow alive, so the reset has a field to clear as well as a speed and a combo.
  Spawn(-200);
  adapter->ResetForGameEnd();
  EXPECT_EQ(Alive(), 0u);
  EXPECT_EQ(game->Speed(), 250);
  EXPECT_EQ(game->Combo(), 0);
}
