#include <gtest/gtest.h>

#include "CodeBase/QTE/AdapterScene.h"
#include "CodeBase/QTE/Rhythm/RhythmScoringAdapter.h"
#include "RhythmFixture.h"

using namespace rhythm_test;
using CodeBase::RhythmNote;
using CodeBase::RhythmScoringAdapter;

namespace {
// The rhythm game inside the adapter's object, both inactive at scene build, as the play area has it.
class RhythmAdapterTest : public RhythmFixture {
 public:
  RhythmAdapterTest() {
    auto& holder = engine::ui::RectTransform::Create("Adapter", *canvas);
    holder.Stretch();
    holder.Owner().SetActive(false);
    gameObject->Owner().SetParent(&holder.Owner());
    adapter = &holder.Owner().AddComponent<RhythmScoringAdapter>();
    adapter->SetGameplay(game);
    adapter->SetTapButton(scene.tap);
    scene.Initialize(*adapter);
  }
  // A perfect hit in `lane` (150 + 15 x the combo before it), then a pause past the graces.
  void HitAtLine(int lane = 0) {
    Place(Spawn(lane, 0), kLine);
    outcomes.clear();
    game->TryHitAtScreenPosition(LanePoint(lane));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].hit);
    Pause();
  }
  testsupport::AdapterScene scene{*canvas};
  RhythmScoringAdapter* adapter = nullptr;
};
}  // namespace

TEST_F(RhythmAdapterTest, SceneBuildResetsTheGameBeforeItsCreationAndShowStartsIt) {
  EXPECT_TRUE(game->IsEnabled());
  EXPECT_FALSE(gameObject->Owner().ActiveInHierarchy());
  EXPECT_EQ(game->CurrentNoteSpeed(), 650);
  adapter->Show();
  EXPECT_TRUE(gameObject->Owner().ActiveInHierarchy());
  EXPECT_FALSE(game->IsInert());
  EXPECT_FALSE(scene.tap->ActiveSelf());
  EXPECT_TRUE(adapter->Subscribed());
  adapter->Hide();
  EXPECT_FALSE(gameObject->Owner().ActiveSelf());
  EXPECT_FALSE(game->IsEnabled());
  EXPECT_TRUE(scene.tap->ActiveSelf());
  EXPECT_FALSE(adapter->Subscribed());
  EXPECT_FALSE(adapter->Owner().ActiveSelf());
}

TEST_F(RhythmAdapterTest, ShowHideShowAttachesOnceAndAHitAddsItsPointsOnce) {
  adapter->Show();
  adapter->Show();
  adapter->Hide();
  adapter->Show();
  Pause();
  HitAtLine();
  EXPECT_EQ(scene.views.CounterValue(), 150);
  EXPECT_EQ(scene.successes, 1);
  EXPECT_EQ(scene.ScoreTexts(), (std::vector<std::string>{"150"}));
  // Hidden, the adapter hears nothing of the game.
  adapter->Hide();
  game->TryHitLane(0);
  EXPECT_EQ(scene.fails, 0);
  EXPECT_EQ(scene.viewsEvents, 1);
}

TEST_F(RhythmAdapterTest, MissesAddZeroAndOnlyATapMissFails) {
  adapter->Show();
  Pause();
  // A tap in an empty lane: 0 views (the change event fires) and onFail.
  game->TryHitAtScreenPosition(LanePoint(1));
  EXPECT_EQ(scene.viewsEvents, 1);
  EXPECT_EQ(scene.fails, 1);
  // A note that passes unplayed: 0 views, no onFail.
  RhythmNote& note = Spawn(2, 0);
  Place(note, kLine - 48.4f);
  engine.SetTimeScale(1);
  Frame(0.01);
  EXPECT_EQ(scene.viewsEvents, 2);
  EXPECT_EQ(scene.views.CounterValue(), 0);
  EXPECT_EQ(scene.fails, 1);
  EXPECT_EQ(scene.successes, 0);
  EXPECT_TRUE(scene.ScoreTexts().empty());
}

TEST_F(RhythmAdapterTest, TheFloatingScoreIsScaledTruncatedAndShownEvenAtZero) {
  struct Case {
    int level;
    bool booster;
    int combo;  // hits before: the hit is a perfect 150 + 15 x combo, or an ok 50 + 5 x combo
    bool ok;
    int added;
    const char* shown;
  };
  const Case cases[] = {
      {0, true, 0, false, 150, "300"},   // views booster at level factor 1
      {1, true, 1, false, 165, "495"},   // 1.5 x 330
      {2, false, 1, true, 55, "68"},     // 1.25 x 55 = 68.75, truncated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    adapter->Show();
    Pause();
    scene.LevelUp(c.level);
    scene.Booster(CodeBase::BoosterType::X2_Views, c.booster);
    for (int i = 0; i < c.combo; ++i) HitAtLine(3);
    const int before = scene.views.CounterValue();
    Place(Spawn(1, 0), kLine + (c.ok ? 40 : 0));
    game->TryHitAtScreenPosition(LanePoint(1));
    EXPECT_EQ(scene.views.CounterValue() - before, c.added);
    EXPECT_EQ(scene.ScoreTexts().back(), c.shown);
    adapter->Hide();
    Pause();
  }
  // A level factor that brings the product below 1 shows 0, and the counter still grows.
  scene.services.configs.levels[0].scoreFactor = 0.001f;
  scene.LevelUp(0);
  scene.Booster(CodeBase::BoosterType::X2_Views, false);
  adapter->Show();
  Pause();
  const int before = scene.views.CounterValue();
  HitAtLine();
  EXPECT_EQ(scene.views.CounterValue() - before, 150);
  EXPECT_EQ(scene.ScoreTexts().back(), "0");
}

TEST_F(RhythmAdapterTest, AResetWhileShownClearsTheFieldAndAHiddenGameStaysStill) {
  adapter->Show();
  engine.SetTimeScale(1);
  while (Live().size() < 2) Frame();
  HitAtLine();
  ASSERT_EQ(game->Combo(), 1);
  engine.SetTimeScale(1);
  while (Live().empty()) Frame();
  adapter->ResetForGameEnd();
  EXPECT_TRUE(Live().empty());
  EXPECT_EQ(game->Combo(), 0);
  EXPECT_EQ(game->CurrentNoteSpeed(), 650);
  engine.SetTimeScale(1);
  Frame(0.06);
  EXPECT_EQ(Live().size(), 1u);  // spawning restarts at once (a note per 0.05 s here)
  adapter->Hide();
  adapter->ResetForGameEnd();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(Live().empty());
  EXPECT_FALSE(gameObject->Owner().ActiveSelf());
}

TEST(RhythmAdapterFailureTest, WithoutAGameOnlyTheAdapterAndTheTapAreaShowAndHide) {
  struct Bare : RhythmFixture {
    void TestBody() override {}
  } f;
  testsupport::AdapterScene scene{*f.canvas};
  auto& obj = engine::ui::RectTransform::Create("Adapter", *f.canvas);
  auto& adapter = obj.Owner().AddComponent<RhythmScoringAdapter>();
  scene.Initialize(adapter);
  adapter.Show();
  EXPECT_TRUE(obj.Owner().ActiveSelf());
  EXPECT_TRUE(scene.tap->ActiveSelf());  // no tap area set: it keeps its state
  adapter.Hide();
  EXPECT_FALSE(obj.Owner().ActiveSelf());
  // A game whose references are missing stays inert when the adapter switches it on.
  f.game->hitZones.clear();
  engine::LogCapture log;
  adapter.SetGameplay(f.game);
  f.gameObject->Owner().SetParent(&obj.Owner());
  adapter.Show();
  EXPECT_TRUE(f.game->IsInert());
  adapter.Hide();
  adapter.Show();
  EXPECT_TRUE(f.game->IsEnabled());
  for (int i = 0; i < 120; ++i) f.Frame();
  EXPECT_TRUE(f.notes->Owner().GetComponentsInChildren<RhythmNote>(true).empty());
  EXPECT_EQ(scene.viewsEvents, 0);
}
