/*
 * Steps a swipe game frame by frame and checks how it judges and scores gestures, spawns and moves
 * arrows, and behaves after a reset or without its references. Judgement cases place arrows that
 * stand still; motion cases let the tweens run. Gestures enter through TrySwipe and come back as
 * hit or miss events, which the fixture gathers in outcomes. The game holds a pointer to the
 * fixture's config, so a case edits it in place and then resets the game to begin from a known
 * state. Spawning needs time scale 1, while pauses at scale 0 carry real time past the debounce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "SwipeFixture.h"
#include "engine/Log.h"

using namespace swipe_test;
using CodeBase::SwipeArrow;

namespace {
// Starting runs one frame of 1/60 s, about 4.2 units at speed 250. That is short of the 10 unit
// spacing, so each test begins with an empty field.
class SwipeJudgementTest : public SwipeFixture {
 protected:
  SwipeJudgementTest() { Start(); }
};

// A miss reason points into o, so the result must not outlive it. A temporary passed inside an
// EXPECT_STREQ lasts long enough.
const char* ReasonOf(const Outcome& o) { return o.hit ? "hit" : o.missInfo.reason.c_str(); }
}  // namespace

TEST_F(SwipeJudgementTest, GesturesAgainstTheArrowsInTheWindow) {
  struct Case {
    const char* name;
    bool withArrow;
    Dir arrow;
    engine::Vec2 delta;
    float duration;
    float maxSwipeDuration;
    const char* expected;  // "hit" or the miss reason
  };
  // Equal horizontal and vertical parts count as vertical: (100, 100) is up, (100, 99) is right. A
  // gesture that is too short or too long gives the same reason as an empty window, even with a
  // fitting arrow at the centre.
  const Case cases[] = {
      {"45 degrees up and right counts as up", true, Dir::Up, {100, 100}, 0.1f, 0.5f, "hit"},
      {"45 degrees down and left counts as down", true, Dir::Down, {-100, -100}, 0.1f, 0.5f, "hit"},
      {"a horizontal lean is right", true, Dir::Right, {100, 99}, 0.1f, 0.5f, "hit"},
      {"29 px is too short", true, Dir::Right, {29, 0}, 0.1f, 0.5f, "OutOfWindow"},
      {"30 px is long enough", true, Dir::Right, {30, 0}, 0.1f, 0.5f, "hit"},
      {"0.51 s is too long", true, Dir::Left, {-120, 0}, 0.51f, 0.5f, "OutOfWindow"},
      {"0.5 s is within the limit", true, Dir::Left, {-120, 0}, 0.5f, 0.5f, "hit"},
      {"no duration limit at 0", true, Dir::Left, {-120, 0}, 30, 0, "hit"},
      {"right with only a left arrow", true, Dir::Left, {120, 0}, 0.1f, 0.5f, "WrongDirection"},
      {"right with no arrow", false, Dir::Left, {120, 0}, 0.1f, 0.5f, "OutOfWindow"},
      {"a tap is a gesture of 0 px", true, Dir::Up, {0, 0}, 0.05f, 0.5f, "OutOfWindow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config.maxSwipeDuration = c.maxSwipeDuration;
    game->ResetAndClear(true);
    if (c.withArrow) Spawn(c.arrow, 0);
    const Outcome o = Gesture(c.delta, c.duration);
    EXPECT_STREQ(ReasonOf(o), c.expected);
    if (o.hit) {
      EXPECT_EQ(o.hitInfo.dir, c.arrow);
      // The reported position is where the gesture ends, not where it starts.
      EXPECT_EQ(o.hitInfo.pointerScreenPos, At(0, 0) + c.delta);
      EXPECT_FLOAT_EQ(o.hitInfo.closeness01, 1);
    } else {
      EXPECT_TRUE(o.missInfo.fromInput);
      EXPECT_EQ(o.missInfo.pointerScreenPos, At(0, 0) + c.delta);
    }
  }
}

TEST_F(SwipeJudgementTest, WindowEdgesAndThePassedSide) {
  struct Case {
    float x;
    bool other;  // a left arrow at the centre as well
    const char* expected;
  };
  // The hit zone is 96 wide, so half is 48. WrongDirection needs an arrow of another direction
  // inside the window; an up arrow at -60 is outside and does not count for an up swipe, so the
  // left arrow at the centre decides the reason.
  const Case cases[] = {
      {48, false, "hit"},             // d = half: an ok hit
      {-48, false, "hit"},
      {48.01f, false, "OutOfWindow"},  // beyond half + 0.001
      {48.01f, true, "WrongDirection"},
      {-60, true, "WrongDirection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    game->ResetAndClear(true);
    Spawn(Dir::Up, c.x);
    if (c.other) Spawn(Dir::Left, 0);
    EXPECT_STREQ(ReasonOf(Swipe(Dir::Up)), c.expected);
  }
}

TEST_F(SwipeJudgementTest, TheNearestArrowOfTheDirectionWinsTheOldestOnATie) {
  SwipeArrow& far = Spawn(Dir::Right, -30);
  SwipeArrow& older = Spawn(Dir::Right, 10);
  SwipeArrow& newer = Spawn(Dir::Right, -10);
  // A hit destroys its arrow, so the arrows are followed through refs, which then give null, and
  // not through the plain references.
  engine::Ref<SwipeArrow> farRef = &far, olderRef = &older, newerRef = &newer;
  Outcome o = Swipe(Dir::Right);
  ASSERT_TRUE(o.hit);
  EXPECT_FALSE(olderRef.Get());
  EXPECT_TRUE(newerRef.Get());
  // Both nearer arrows are 10 from the centre, so closeness is 1 - 10 / 48, about 0.79. The next
  // swipe takes the newer one at 10, although the one at -30 is the oldest of all.
  EXPECT_NEAR(o.hitInfo.closeness01, 1 - 10.0f / 48, 1e-5);
  EXPECT_TRUE(Swipe(Dir::Right).hit);
  EXPECT_FALSE(newerRef.Get());
  EXPECT_TRUE(farRef.Get());
}

TEST_F(SwipeJudgementTest, TheDebounceCountsFromEveryJudgedGesture) {
  Spawn(Dir::Right, 0);
  outcomes.clear();
  // TrySwipe is called directly because Gesture would add a pause and expect an event each time.
  game->TrySwipe(At(0, 0), At(10, 0), 0.1f);  // too short: a miss
  ASSERT_EQ(outcomes.size(), 1u);
  engine.Step(0.05);
  game->TrySwipe(At(0, 0), At(120, 0), 0.1f);  // 0.05 s later: nothing, not even a miss
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(Alive(), 1u);
  // Now 0.09 s after the miss but 0.04 s after the ignored gesture. Since 0.05 s was too soon
  // before, a hit here shows that an ignored gesture does not restart the wait. Time scale is
  // still 0 after Spawn, so the wait runs on real time.
  engine.Step(0.04);
  game->TrySwipe(At(0, 0), At(120, 0), 0.1f);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(outcomes.back().hit);
  game->TrySwipe(At(0, 0), At(120, 0), 0.1f);  // the same frame after a hit
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(SwipeJudgementTest, PointsByHitInARowInSinglePrecision) {
  enum Grade { Perfect, Good, Ok };
  // Indexed by Grade: one distance from the centre for each grade.
  const float distance[] = {0, 10, 30};
  struct Case {
    int hitInARow;
    Grade grade;
    int points;
  };
  // The numbers fit 112.5, 75 or 50 by grade, times 1 + 0.05 per hit in a row with the current one
  // included, up to 3. Halves round to the even number: 75 x 1.1 = 82.5 gives 82, and 50 x 1.15 =
  // 57.5 gives 58. Hit 40 reaches the cap, so hit 41 still earns 50 x 3 = 150.
  const Case cases[] = {
      {1, Perfect, 118}, {1, Good, 79},  {1, Ok, 52},  {2, Good, 82},      {3, Ok, 58},  // 57.5 in float, 57.49 in double
      {5, Ok, 62},       {10, Good, 112}, {30, Good, 188}, {40, Perfect, 338}, {40, Good, 225}, {41, Ok, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitInARow);
    game->ResetAndClear(true);
    // Starts at 1, so the hit judged afterwards is number hitInARow. Directions are random, so
    // each swipe follows the arrow it got.
    for (int i = 1; i < c.hitInARow; ++i) {
      SwipeArrow& a = Spawn(0);
      ASSERT_TRUE(Swipe(a.direction()).hit);
    }
    SwipeArrow& a = Spawn(distance[c.grade]);
    const Outcome o = Swipe(a.direction());
    ASSERT_TRUE(o.hit);
    EXPECT_EQ(o.hitInfo.points, c.points);
    EXPECT_EQ(game->Combo(), c.hitInARow);
  }
  // Grade edges are fixed distances: 6 is still perfect, 16 still good.
  game->ResetAndClear(true);
  EXPECT_EQ(Swipe(Spawn(6).direction()).hitInfo.points, 118);
  game->ResetAndClear(true);
  EXPECT_EQ(Swipe(Spawn(-16).direction()).hitInfo.points, 79);
}

TEST_F(SwipeJudgementTest, TheResetRulesOfAMiss) {
  struct Case {
    bool resetCombo, resetSpeed;
  };
  for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
    config.resetComboOnMiss = c.resetCombo;
    config.resetSpeedOnMiss = c.resetSpeed;
    game->ResetAndClear(true);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Swipe(Spawn(0).direction()).hit);
    // Each hit adds 30 to the starting speed: 250 + 3 x 30 = 340.
    ASSERT_EQ(game->Speed(), 340);
    // The three hits used up their arrows, so this swipe meets an empty field and misses.
    EXPECT_FALSE(Swipe(Dir::Down).hit);
    EXPECT_EQ(game->Combo(), c.resetCombo ? 0 : 3);
    EXPECT_FLOAT_EQ(game->ComboMultiplier(), c.resetCombo ? 1 : 1.15f);
    EXPECT_EQ(game->Speed(), c.resetSpeed ? 250 : 340);
  }
  // The score left by the last case: 112.5 times 1.05, 1.1 and 1.15, each rounded.
  EXPECT_EQ(game->Score(), 118 + 124 + 129);  // a miss keeps the points
  game->ResetAndClear(false);
  EXPECT_EQ(game->Score(), 118 + 124 + 129);
  game->ResetAndClear(true);
  EXPECT_EQ(game->Score(), 0);
}

namespace {
// A game whose arrows move by their own tweens.
class SwipeMotionTest : public SwipeFixture {
 protected:
  // With false the config keeps its default spacing, and tests that depend on the spacing set
  // their own.
  SwipeMotionTest() : SwipeFixture(false) {}
  // Each moving arrow's own speed: the game's speed at its spawn times its tween's time scale.
  std::vector<float> Speeds() const {
    // An arrow spawned at 250 while the game now runs at 880 has time scale 3.52, and 250 x 3.52 =
    // 880. Destroyed arrows and those whose tween was killed are left out.
    std::vector<float> out;
    for (auto& [ref, speed] : spawnSpeeds)
      if (SwipeArrow* a = ref.Get(); a && a->MotionTween().IsActive()) out.push_back(speed * a->MotionTween().TimeScale());
    return out;
  }
  // Call this right after a spawn, before a hit or miss changes the game's speed, or the wrong
  // starting speed is stored. Arrows already known keep their first value.
  void Track() {
    for (auto& ref : game->Arrows()) {
      const bool known = std::any_of(spawnSpeeds.begin(), spawnSpeeds.end(), [&](auto& e) { return e.first == ref; });
      if (ref.Get() && !known) spawnSpeeds.emplace_back(ref, game->Speed());
    }
  }
  std::vector<std::pair<engine::Ref<SwipeArrow>, float>> spawnSpeeds;
};
}  // namespace

TEST_F(SwipeMotionTest, AnArrowSlidesToFiftyBeyondTheRightEdgeAndLeavesWithoutAMiss) {
  config.spawnSpacingRandomOffset = {0, 0};
  config.spawnSpacingPx = 10000;  // one arrow only
  spawn->SetAnchoredPosition({-440, 0});
  Start();
  SwipeArrow* arrow = nullptr;
  {
    // Force the first spawn: a short spacing, then a long one.
    config.spawnSpacingPx = 10;
    // The reset takes up the spacing of 10. The larger value set next applies from the following
    // spacing on, so the 12.5 units of the coming frame spawn exactly one arrow.
    game->ResetAndClear(true);
    config.spawnSpacingPx = 10000;
    Frame(0.05);
    ASSERT_EQ(game->Arrows().size(), 1u);
    arrow = game->Arrows()[0].Get();
  }
  engine::Ref<SwipeArrow> ref = arrow;
  EXPECT_EQ(arrow->X(), -440);
  EXPECT_EQ(arrow->rect->AnchoredPosition().y, 0);
  for (int i = 0; i < 5; ++i) Frame(0.1);
  EXPECT_NEAR(arrow->X(), -440 + 125, 1e-3);
  EXPECT_EQ(arrow->X(), arrow->rect->AnchoredPosition().x);
  // 1030 units at 250 take 4.12 s.
  for (int i = 0; i < 36; ++i) Frame(0.1);
  // After 4.1 s the arrow is at 585, still 5 short of its end at 540 + 50 = 590.
  ASSERT_TRUE(ref.Get());
  EXPECT_NEAR(arrow->X(), -440 + 125 + 900, 1e-2);
  Frame(0.1);
  Frame(0.1);
  EXPECT_FALSE(ref.Get());
  EXPECT_TRUE(outcomes.empty());
  // The list may still hold the dead entry when the arrow goes, so it is checked one frame later.
  Frame(0.1);
  EXPECT_TRUE(game->Arrows().empty());
}

TEST_F(SwipeMotionTest, SpawnsByDistanceCappedPerFrameAndOnTheField) {
  config.spawnSpacingPx = 100;
  config.spawnSpacingRandomOffset = {0, 0};
  // Raised so that the 3 s frame below counts in full and is not cut to the clock's limit.
  engine.GetClock().SetMaximumDeltaTime(10);
  Start();
  // A 3 s frame: 750 units, seven spacings due, three handled; the rest waits.
  Frame(3);
  EXPECT_EQ(Alive(), 3u);
  // The frame run by Start adds 250 / 60, about 4.17 units; three handled spacings take away 300,
  // which leaves about 454.17.
  EXPECT_NEAR(game->SpacingAccum(), 750 + 250.0f / 60 - 300, 1e-3);
  Frame(0.001);
  EXPECT_EQ(Alive(), 6u);
  // At 6 arrows the due spacings pass without spawning.
  Frame(0.001);
  EXPECT_EQ(Alive(), 6u);
  // About 154.7 units were waiting; the due spacing is used up without an arrow, leaving about
  // 54.7.
  EXPECT_LT(game->SpacingAccum(), 100);

  // Steady play: a spawn every 0.4 s (frames 4, 8, ..., 24), each arrow on the field for 4.12 s.
  game->ResetAndClear(true);
  struct Row {
    int frame;
    std::size_t alive;
  };
  // The first arrow appears at frame 4 and needs 41.2 frames to cross, so it is gone at frame 46.
  // The place stays free until the next spacing falls due at frame 48. The second arrow, from
  // frame 8, likewise goes at frame 50 and is replaced at 52.
  const Row rows[] = {{3, 0}, {4, 1}, {24, 6}, {28, 6}, {45, 6}, {46, 5}, {47, 5}, {48, 6}, {50, 5}, {52, 6}};
  int frame = 0;
  for (const Row& r : rows) {
    while (frame < r.frame) {
      Frame(0.1);
      ++frame;
      EXPECT_LE(Alive(), 6u);
    }
    EXPECT_EQ(Alive(), r.alive) << "frame " << r.frame;
  }
}

TEST_F(SwipeMotionTest, NothingMovesOrSpawnsAtTimeScaleZeroWhileGesturesAreJudged) {
  config.spawnSpacingPx = 100;
  config.spawnSpacingRandomOffset = {0, 0};
  Start();
  while (game->Arrows().empty()) Frame(0.1);
  SwipeArrow* a = game->Arrows()[0].Get();
  engine.SetTimeScale(0);
  // The readings are taken after one frame at scale 0, so the thirty that follow have a settled
  // state to compare with.
  Frame(0.1);
  const float x = a->X();
  const float accum = game->SpacingAccum();
  for (int i = 0; i < 30; ++i) Frame(0.1);
  EXPECT_EQ(a->X(), x);
  EXPECT_EQ(game->SpacingAccum(), accum);
  EXPECT_EQ(game->Arrows().size(), 1u);
  game->TrySwipe(At(0, 0), At(120, 0), 0.1f);
  ASSERT_EQ(outcomes.size(), 1u);
  // The one arrow is still near the spawn zone at -440, far from the window, hence this reason.
  EXPECT_EQ(outcomes[0].missInfo.reason, "OutOfWindow");
}

TEST_F(SwipeMotionTest, EveryArrowOnTheFieldMovesAtTheGameSpeed) {
  Start();
  spawn->SetAnchoredPosition({-540, 0});
  // Moving arrows far left of the window, then standing ones to hit.
  config.spawnSpacingPx = 10;
  config.spawnSpacingRandomOffset = {0, 0};
  game->ResetAndClear(true);
  Frame(0.05);
  Track();
  ASSERT_EQ(Speeds().size(), 1u);
  // Spawns an arrow at the centre, stops it and hits it. Each call moves the other arrow by about
  // 10 units, so after 23 calls it has gone from -540 to near -310, still well left of the
  // window's edge at -48.
  auto hitOne = [&] {
    spawn->SetAnchoredPosition({0, 0});
    engine.SetTimeScale(1);
    StepToNextSpawn();
    Track();
    SwipeArrow* standing = game->Arrows().back().Get();
    engine::Tween t = standing->MotionTween();
    // Killing the tween holds the arrow at the centre and also keeps it out of Speeds.
    t.Kill();
    Pause();
    const Outcome o = Swipe(standing->direction());
    ASSERT_TRUE(o.hit) << o.missInfo.reason << " x " << standing->X() << " n " << game->Arrows().size();
  };
  // 250 + 21 x 30 = 880. The next hit would give 910 but stops at the maximum of 900.
  for (int i = 0; i < 21; ++i) hitOne();
  EXPECT_EQ(game->Speed(), 880);
  for (float s : Speeds()) EXPECT_NEAR(s, 880, 0.01);
  hitOne();
  EXPECT_EQ(game->Speed(), 900);
  hitOne();
  EXPECT_EQ(game->Speed(), 900);
  // One more moving arrow at 900, then a miss slows both at once.
  spawn->SetAnchoredPosition({-540, 0});
  engine.SetTimeScale(1);
  StepToNextSpawn();
  Track();
  ASSERT_EQ(Speeds().size(), 2u);
  Pause();
  // A 5 px gesture is too short and so a miss. The two arrows started at 250 and 900, so reaching
  // 250 together takes different time scales, 1 and about 0.28.
  EXPECT_FALSE(Gesture({5, 0}, 0.1f).hit);
  EXPECT_EQ(game->Speed(), 250);
  for (float s : Speeds()) EXPECT_NEAR(s, 250, 0.01);
}

TEST_F(SwipeMotionTest, AResetClearsTheFieldAndDropsOlderArrows) {
  config.spawnSpacingPx = 100;
  config.spawnSpacingRandomOffset = {0, 0};
  Start();
  while (game->Arrows().size() < 2) Frame(0.1);
  // Copied before the reset, which empties the game's own list.
  std::vector<engine::Ref<SwipeArrow>> old(game->Arrows().begin(), game->Arrows().end());
  const auto session = game->SessionIdValue();
  game->ResetAndClear(true);
  EXPECT_EQ(game->SessionIdValue(), session + 1);
  EXPECT_TRUE(game->Arrows().empty());
  for (auto& r : old) EXPECT_FALSE(r.Get());
  EXPECT_EQ(game->Speed(), 250);
  // Also arrows below the container on inactive objects.
  auto& stray = engine::ui::RectTransform::Create("Stray", *track);
  // This arrow was not spawned by the game and is not in its list, so its removal shows that a
  // reset searches the container itself, inactive children included.
  stray.Owner().AddComponent<SwipeArrow>();
  stray.Owner().SetActive(false);
  engine::Ref<SwipeArrow> strayRef = stray.Owner().GetComponent<SwipeArrow>();
  game->ResetAndClear(false);
  EXPECT_FALSE(strayRef.Get());
}

TEST(SwipeArrowsGameplayFailureTest, MissingReferencesKeepTheGameInertEvenWhenSwitchedOnAgain) {
  for (const char* missing : {"config", "arrowsParent", "spawnZone", "hitZone", "arrowPrefab"}) {
    SCOPED_TRACE(missing);
    // A fixture built by hand, so each missing reference gets a fresh game. The empty TestBody is
    // needed because the base class leaves it pure virtual.
    struct Inert : SwipeFixture {
      void TestBody() override {}
    } f;
    const std::string m = missing;
    if (m == "config") f.game->config = nullptr;
    if (m == "arrowsParent") f.game->arrowsParent = nullptr;
    if (m == "spawnZone") f.game->spawnZone = nullptr;
    if (m == "hitZone") f.game->hitZone = nullptr;
    if (m == "arrowPrefab") f.game->arrowPrefab = {};
    // Reset before the game's creation step, as the adapter does at scene build.
    f.game->SetEnabled(true);
    // This must get through with the reference already gone; the error is expected later, from
    // Start.
    f.game->ResetAndClear(true);
    engine::LogCapture log;
    f.Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SwipeArrowsGameplay: назначьте ссылки и конфиг."));
    EXPECT_TRUE(f.game->IsInert());
    EXPECT_FALSE(f.game->IsEnabled());
    // StartMode can switch the component on again, but the game must stay inert: six seconds bring
    // no arrows, and a swipe raises no event, not even a miss.
    f.game->StartMode(true);
    for (int i = 0; i < 60; ++i) f.Frame(0.1);
    f.game->TrySwipe(f.At(0, 0), f.At(120, 0), 0.1f);
    EXPECT_TRUE(f.game->Arrows().empty());
    EXPECT_TRUE(f.outcomes.empty());
    EXPECT_EQ(f.track->Owner().GetComponentsInChildren<SwipeArrow>(true).size(), 0u);
  }
}

TEST_F(SwipeMotionTest, ResetBeforeCreationThenStartMode) {
  // At scene build the game is reset while its object is still inactive.
  game->SetEnabled(true);
  // The starting speed is set by the reset itself, before the object has ever been active.
  game->ResetAndClear(true);
  EXPECT_EQ(game->Speed(), 250);
  // Start is not called here: StartMode has to activate the object and enable the game by itself.
  game->StartMode(true);
  EXPECT_TRUE(gameObject->Owner().ActiveSelf());
  EXPECT_TRUE(game->IsEnabled());
  while (game->Arrows().empty()) Frame(0.1);
  EXPECT_FALSE(game->IsInert());
  game->StopMode();
  const std::size_t n = game->Arrows().size();
  for (int i = 0; i < 20; ++i) Frame(0.1);
  EXPECT_EQ(game->Arrows().size(), n);  // switched off: no spawns, no clean-up
}
