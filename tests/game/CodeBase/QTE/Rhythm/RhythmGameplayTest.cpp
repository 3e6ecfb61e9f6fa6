/*
 * Plays the rhythm game without a player and checks judgement, scoring, speed, graces, spawning,
 * colours and its handling of absent references. The judgement tests freeze game time, put notes
 * at exact heights and tap, so distances are exact while real time still runs for the debounce and
 * the graces. The time tests let notes spawn and fall at the config's own pace. Results arrive
 * through the hit and miss events, which the fixture gathers in one list, and a weak reference
 * tells whether a note is gone.
 */
#include <gtest/gtest.h>

#include "RhythmFixture.h"
#include "engine/Log.h"

using namespace rhythm_test;
using CodeBase::RhythmNote;

namespace {
class RhythmJudgementTest : public RhythmFixture {
 public:
  // The base constructor has wired the references by now; starting sooner would leave the game
  // without them.
  RhythmJudgementTest() { Start(); }
};
}  // namespace

TEST_F(RhythmJudgementTest, JudgementByDistanceFromTheLine) {
  struct Case {
    float d;  // signed: below the line when negative
    int points;  // 0: a miss
  };
  const Case cases[] = {
      {0, 150},     {12, 150},  {-12, 150},   // perfect within 0.25 of the half window
      {12.01f, 100}, {28.8f, 100},             // good within 0.6 of it
      {28.81f, 50},  {48, 50},   {-48, 50},   // ok up to the edge
      {48.0011f, 0}, {-48.2f, 0},              // beyond half + 0.001 (above the miss line below)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    // Each case starts at combo 0, as a combo from the case before would raise the points. The
    // pause then outlasts the reset grace, which would swallow the expected misses.
    game->ResetAndClear(true);
    Pause();
    RhythmNote& note = Spawn(1, 0);
    Place(note, kLine + c.d);
    // A hit destroys the note, so its plain reference must not be used after the tap; the Ref then
    // reads null.
    engine::Ref<RhythmNote> ref = &note;
    const Outcome o = Tap(1);
    if (c.points == 0) {
      EXPECT_FALSE(o.hit);
      EXPECT_TRUE(o.missInfo.fromInput);
      EXPECT_EQ(o.missInfo.pointerScreenPos, LanePoint(1));
      EXPECT_TRUE(ref.Get());  // the note keeps falling
    } else {
      ASSERT_TRUE(o.hit);
      EXPECT_EQ(o.hitInfo.points, c.points);
      EXPECT_EQ(o.hitInfo.lane, 1);
      // Falls evenly from 1 on the line to 0 at the edge: 12 units off gives 1 - 12 / 48 = 0.75.
      EXPECT_NEAR(o.hitInfo.closeness01, 1 - std::abs(c.d) / 48, 1e-5);
      EXPECT_FALSE(ref.Get());
    }
  }
  // Fixed thresholds: 12 and 32 units.
  config.useRelativeAccuracy = false;
  game->ResetAndClear(true);
  Pause();
  // 31 units tells the two modes apart: good under the fixed 32, but merely ok under the relative
  // limit of 28.8.
  Place(Spawn(2, 0), kLine + 31);
  EXPECT_EQ(Tap(2).hitInfo.points, 100);
}

TEST_F(RhythmJudgementTest, PointsGrowWithTheComboAndHalvesGoToEven) {
  // A perfect is worth 150 x (1 + 0.1 x combo), with the combo counted before the hit: 150 at 0,
  // 165 at 1, 225 at 5.
  const int perfect[] = {150, 165, 180, 195, 210, 225};
  for (int expected : perfect) {
    Place(Spawn(0, 0), kLine);
    EXPECT_EQ(Tap(0).hitInfo.points, expected);
  }
  while (game->Combo() < 9) {
    Place(Spawn(0, 0), kLine);
    Tap(0);
  }
  Place(Spawn(0, 0), kLine);
  // Combo 9 gives 150 x 1.9 = 285.
  EXPECT_EQ(Tap(0).hitInfo.points, 285);  // the tenth hit in a row
  while (game->Combo() < 19) {
    Place(Spawn(3, 0), kLine + 20);
    Tap(3);
  }
  Place(Spawn(3, 0), kLine + 40);
  // 50 x (1 + 1.9) = 145.
  EXPECT_EQ(Tap(3).hitInfo.points, 145);  // ok with a combo of 19
  // Perfect at combos 0 to 9, good (d = 20) at 10 to 18, ok at 19.
  EXPECT_EQ(game->Score(), 150 + 165 + 180 + 195 + 210 + 225 + 240 + 255 + 270 + 285 + 200 + 210 + 220 + 230 + 240 +
                               250 + 260 + 270 + 280 + 145);
  // 0.5 x 5 = 2.5 points round to 2.
  config.baseHitPoints = 5;
  game->ResetAndClear(true);
  Pause();
  // An ok hit, chosen because its multiplier of 0.5 lands on a half; rounding halves upwards would
  // give 3.
  Place(Spawn(0, 0), kLine + 40);
  EXPECT_EQ(Tap(0).hitInfo.points, 2);
}

TEST_F(RhythmJudgementTest, TheNearestNoteWinsAndTheOlderOnATie) {
  RhythmNote& older = Spawn(2, 0);
  RhythmNote& newer = Spawn(2, 0);
  RhythmNote& nearest = Spawn(2, 0);
  engine::Ref<RhythmNote> olderRef = &older, newerRef = &newer, nearestRef = &nearest;
  Place(older, kLine + 10);
  Place(newer, kLine - 10);
  // The first tap takes the note 3 units off. The two left are both 10 units off, on opposite
  // sides, so age decides the second tap.
  Place(nearest, kLine + 3);
  EXPECT_TRUE(Tap(2).hit);
  EXPECT_FALSE(nearestRef.Get());
  EXPECT_TRUE(Tap(2).hit);
  EXPECT_FALSE(olderRef.Get());
  EXPECT_TRUE(newerRef.Get());
}

TEST_F(RhythmJudgementTest, TheSpeedLadderAppliesToLaterNotesOnly) {
  EXPECT_EQ(game->CurrentNoteSpeed(), 650);
  // Each hit adds 45: 650 + 16 x 45 = 1370. The seventeenth would reach 1415 and is held at the
  // maximum of 1400.
  for (int hit = 1; hit <= 17; ++hit) {
    RhythmNote& note = Spawn(hit % 4, 0);
    Place(note, kLine);
    ASSERT_TRUE(Tap(hit % 4).hit);
    if (hit == 1) {
      EXPECT_EQ(game->CurrentNoteSpeed(), 695);
    }
    if (hit == 16) {
      EXPECT_EQ(game->CurrentNoteSpeed(), 1370);
    }
  }
  EXPECT_EQ(game->CurrentNoteSpeed(), 1400);
  // Stays 500 units above the line through the next taps, showing that a note keeps the speed it
  // was spawned with.
  RhythmNote& falling = Spawn(0, 0);
  EXPECT_EQ(falling.Speed(), 1400);
  Place(Spawn(0, 0), kLine);
  EXPECT_TRUE(Tap(0).hit);
  EXPECT_EQ(game->CurrentNoteSpeed(), 1400);
  // A tap in a lane whose note is still above the window is a miss.
  EXPECT_FALSE(Tap(0).hit);
  EXPECT_EQ(game->Combo(), 0);
  EXPECT_EQ(game->CurrentNoteSpeed(), 650);
  EXPECT_EQ(falling.Speed(), 1400);
  EXPECT_EQ(Spawn(1, 0).Speed(), 650);
  // Without the reset rule a miss keeps both.
  game->SetResetOnMiss(false);
  Place(Spawn(1, 0), kLine);
  Tap(1);
  // Lane 2 holds no note, so this is a miss; combo 1 and speed 695 come from the hit just before.
  EXPECT_FALSE(Tap(2).hit);
  EXPECT_EQ(game->Combo(), 1);
  EXPECT_EQ(game->CurrentNoteSpeed(), 695);
}

TEST_F(RhythmJudgementTest, OneDebounceForAllLanesAndTheLaneGraceAfterAHit) {
  Place(Spawn(0, 0), kLine);
  outcomes.clear();
  game->TryHitAtScreenPosition(LanePoint(0));
  // Game time has stood still since Spawn, so these steps pass real time alone. At 0.02 s the
  // debounce drops both taps, in the lane just hit and in another.
  engine.Step(0.02);
  game->TryHitAtScreenPosition(LanePoint(0));
  game->TryHitAtScreenPosition(LanePoint(1));
  ASSERT_EQ(outcomes.size(), 1u);  // the hit only
  EXPECT_TRUE(outcomes[0].hit);
  // 0.05 s after the hit: nothing in its lane, a miss in another.
  engine.Step(0.03);
  game->TryHitAtScreenPosition(LanePoint(0));
  EXPECT_EQ(outcomes.size(), 1u);
  engine.Step(0.05);
  game->TryHitAtScreenPosition(LanePoint(1));
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_FALSE(outcomes[1].hit);
  EXPECT_TRUE(outcomes[1].missInfo.fromInput);
  // Presses outside every hit zone and in zones beyond the lane count are ignored.
  engine.Step(0.1);
  // Container point (0, 540), far above the hit zones.
  game->TryHitAtScreenPosition({540, 1500});
  game->TryHitLane(7);
  EXPECT_EQ(outcomes.size(), 2u);
}

// A note that crosses the miss line soon after a hit in its lane or after a reset is removed
// without an event. The final step adds 0.01 s to each wait, so the cases land at about 0.06 s and
// 0.11 s, on either side of the grace's end.
TEST_F(RhythmJudgementTest, NotesPassingWithinAGraceLeaveWithoutAMiss) {
  struct Case {
    const char* name;
    bool afterHit;  // the grace of a hit in the note's lane, else that of a reset
    double wait;    // real time from the hit or the reset until the note passes
    bool missed;
  };
  const Case cases[] = {
      {"0.06 s after a hit in its lane", true, 0.05, false},
      {"0.11 s after a hit in its lane", true, 0.1, true},
      {"0.06 s after a reset", false, 0.05, false},
      {"0.11 s after a reset", false, 0.1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->ResetAndClear(true);
    Pause();
    engine::Ref<RhythmNote> passing;
    double spent = 0;
    if (c.afterHit) {
      passing = &Spawn(2, 0);
      Place(Spawn(2, 0), kLine + 40);
      // 48.4 is outside the half window of 48, so the tap must take the other note, 40 units above
      // the line.
      Place(*passing, kLine - 48.4f);  // a hair above the miss line: no candidate
      outcomes.clear();
      // Called directly, since the fixture's Tap would pause 0.1 s and use up the grace under
      // test.
      game->TryHitAtScreenPosition(LanePoint(2));
      ASSERT_EQ(outcomes.size(), 1u);
      ASSERT_TRUE(outcomes[0].hit);
    } else {
      game->ResetAndClear(true);
      // The shortest spawn delay: a note 0.051 s after the reset.
      engine.SetTimeScale(1);
      // The grace runs from the reset, so the time spent waiting for the spawn counts towards the
      // wait: of 0.1 s, 0.049 s is left.
      spent = game->CurrentSpawnDelay() + 0.001;
      engine.Step(spent);
      ASSERT_EQ(Live().size(), 1u);
      // The lane is drawn at random, so the note is taken from the live list.
      passing = Live()[0];
      Place(*passing, kLine - 48.4f);
    }
    outcomes.clear();
    // Frozen while the rest of the wait passes, or the note would cross the line too early.
    engine.SetTimeScale(0);
    if (c.wait - spent > 0) engine.Step(c.wait - spent);
    engine.SetTimeScale(1);
    engine.Step(0.01);  // 6.5 units down: past the miss line
    EXPECT_FALSE(passing.Get());
    ASSERT_EQ(outcomes.size(), c.missed ? 1u : 0u);
    if (c.missed) {
      EXPECT_FALSE(outcomes[0].missInfo.fromInput);
      // No press caused this miss, so the screen point stays zero.
      EXPECT_EQ(outcomes[0].missInfo.pointerScreenPos, (engine::Vec2{0, 0}));
    }
  }
}

TEST_F(RhythmJudgementTest, ATapThatFindsNoNoteIsIgnoredWhileTheResetGraceHolds) {
  // The same tap is tried twice on an empty field: silent right after the reset, a miss once the
  // pause has outlasted the grace.
  game->ResetAndClear(true);
  outcomes.clear();
  game->TryHitAtScreenPosition(LanePoint(0));
  EXPECT_TRUE(outcomes.empty());
  Pause();
  EXPECT_FALSE(Tap(0).hit);
}

namespace {
class RhythmTimeTest : public RhythmFixture {
 public:
  // False keeps the config's own spawn interval and random offset.
  RhythmTimeTest() : RhythmFixture(false) {}
};
}  // namespace

TEST_F(RhythmTimeTest, ALongFrameSpawnsAtMostFourNotesAndTheRestNextFrame) {
  config.spawnIntervalRandomOffset = {0, 0};  // a note every 0.6 s
  // Raised so that the clock does not cut the three-second frame short.
  engine.GetClock().SetMaximumDeltaTime(10);
  Start();
  const float accum = game->SpawnAccum();
  engine.Step(3);
  EXPECT_EQ(Live().size(), 4u);
  // Five notes are due in 3 s, but four are made and 4 x 0.6 s is taken off. The remainder still
  // covers a fifth note, so the next tiny frame spawns it.
  EXPECT_NEAR(game->SpawnAccum(), accum + 3 - 4 * 0.6f, 1e-4);
  engine.Step(0.0001);
  EXPECT_EQ(Live().size(), 5u);
  EXPECT_LT(game->SpawnAccum(), 0.6f);
}

TEST_F(RhythmTimeTest, NotesFallAtTheirOwnSpeedAndNothingMovesAtTimeScaleZero) {
  Start();
  while (Live().empty()) Frame();
  RhythmNote* note = Live()[0];
  const float y = note->Y();
  // A note is not moved in the frame that spawns it.
  EXPECT_EQ(y, 500);
  Frame(0.1);
  // 650 units a second for 0.1 s is 65 units.
  EXPECT_NEAR(note->Y(), 500 - 65, 1e-3);
  EXPECT_EQ(note->TargetY(), kLine);
  engine.SetTimeScale(0);
  Frame();
  const float stopped = note->Y();
  const std::size_t count = Live().size();
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(note->Y(), stopped);
  EXPECT_EQ(Live().size(), count);
  // Taps are judged against the notes where they stand.
  Place(*note, kLine + 5);
  outcomes.clear();
  game->TryHitAtScreenPosition(LanePoint(note->LaneIndex()));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
}

TEST_F(RhythmTimeTest, AnUnplayedNoteIsMissedOnceAtTheMissLine) {
  config.spawnIntervalRandomOffset = {0, 0};
  Start();
  int misses = 0;
  bool fromInput = false;
  // Kept in the fixture's list so that it lasts for the whole test.
  subscriptions.push_back(game->OnMiss.Subscribe([&](const CodeBase::RhythmGameplay::MissInfo& m) {
    ++misses;
    fromInput = fromInput || m.fromInput;
  }));
  // The first note appears at 0.6 s and falls 1000 units at 650 per second.
  for (int i = 0; i < 60 * 2; ++i) Frame();
  EXPECT_EQ(misses, 0);
  // The line is reached at 0.6 + 1000 / 650, about 2.14 s, and the miss line about 0.07 s later:
  // after the first 120 frames, before the 150th.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GE(misses, 1);
  EXPECT_FALSE(fromInput);
  for (RhythmNote* n : Live()) EXPECT_GT(n->Y(), kLine - 48.5f);
}

TEST_F(RhythmTimeTest, LaneColoursAndTheLaneCount) {
  config.lanes = 4;
  Start();
  struct Case {
    int lane;
    engine::Color color;
  };
  // Without listed colours the hue is lane / lanes at saturation 0.85 and full value. Lane 1 has
  // hue 0.25, so red is 1 - 0.85 x 0.5 = 0.575 and blue 0.15.
  for (const Case& c : {Case{0, {1, 0.15f, 0.15f, 1}}, Case{1, {0.575f, 1, 0.15f, 1}}, Case{2, {0.15f, 1, 1, 1}},
                        Case{3, {0.575f, 0.15f, 1, 1}}}) {
    const engine::Color got = game->ResolveNoteColorForLane(c.lane);
    EXPECT_NEAR(got.r, c.color.r, 1e-5) << c.lane;
    EXPECT_NEAR(got.g, c.color.g, 1e-5) << c.lane;
    EXPECT_NEAR(got.b, c.color.b, 1e-5) << c.lane;
    EXPECT_EQ(got.a, 1);
  }
  // Listed colours come first; lanes 2 and 3 lie past the end of the list and fall back to their
  // hues.
  config.laneColors = {{0.1f, 0.2f, 0.3f, 0.5f}, {0.4f, 0.5f, 0.6f, 1}};
  EXPECT_EQ(game->ResolveNoteColorForLane(1), (engine::Color{0.4f, 0.5f, 0.6f, 1}));
  EXPECT_EQ(game->ResolveNoteColorForLane(2), engine::HsvToRgb(0.5f, 0.85f, 1));
  EXPECT_EQ(game->ResolveNoteColorForLane(3), engine::HsvToRgb(0.75f, 0.85f, 1));
  // Turns off the list as well as the hues, leaving white.
  config.colorPerLane = false;
  EXPECT_EQ(game->ResolveNoteColorForLane(0), (engine::Color{1, 1, 1, 1}));
}

TEST(RhythmLaneCountTest, ZeroOrOneLaneGivesOneLaneThatTakesEveryNote) {
  for (int lanes : {0, 1}) {
    // A fixture built inside the loop gives each lane count a fresh game. TestBody is pure virtual
    // in the base, so it needs an empty body before an object can be made.
    struct One : RhythmFixture {
      One() : RhythmFixture(false) {}
      void TestBody() override {}
    } f;
    f.config.lanes = lanes;
    f.Start();
    EXPECT_EQ(f.game->LaneCount(), 1);
    int seen = 0;
    for (int i = 0; i < 60 * 3; ++i) {
      f.Frame();
      for (RhythmNote* n : f.Live()) {
        EXPECT_EQ(n->LaneIndex(), 0);
        // Counts sightings per frame, not notes; it proves that the loop above checked something.
        ++seen;
      }
    }
    EXPECT_GT(seen, 0);
    // A press in a hit zone beyond the lane count is ignored.
    f.outcomes.clear();
    f.game->TryHitAtScreenPosition(f.LanePoint(2));
    EXPECT_TRUE(f.outcomes.empty());
  }
}

TEST(RhythmGameplayFailureTest, MissingReferencesKeepTheGameInertEvenWhenSwitchedOnAgain) {
  // One reference is taken away per pass, either a whole list or a single entry in it, and each
  // must stop the game alike.
  for (const char* missing : {"config", "notesParent", "spawnZones", "hitZones", "notePrefab", "hit zone 2", "spawn zone 3"}) {
    SCOPED_TRACE(missing);
    struct Inert : RhythmFixture {
      Inert() : RhythmFixture(false) {}
      void TestBody() override {}
    } f;
    const std::string m = missing;
    if (m == "config") f.game->config = nullptr;
    if (m == "notesParent") f.game->notesParent = nullptr;
    if (m == "spawnZones") f.game->spawnZones.clear();
    if (m == "hitZones") f.game->hitZones.clear();
    if (m == "notePrefab") f.game->notePrefab = {};
    if (m == "hit zone 2") f.game->hitZones[2] = nullptr;
    if (m == "spawn zone 3") f.game->spawnZones[3] = nullptr;
    // Reset before the game's creation step, as the adapter does at scene build.
    f.game->SetEnabled(true);
    f.game->ResetAndClear(true);
    // Capturing begins before the start, which is when the error is logged.
    engine::LogCapture log;
    f.Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RhythmGameplay: не заданы обязательные ссылки/конфиг."));
    EXPECT_TRUE(f.game->IsInert());
    // An explicit start must not wake an inert game; three seconds would be enough for several
    // spawns.
    f.game->StartMode(true);
    for (int i = 0; i < 60 * 3; ++i) f.Frame();
    f.game->TryHitAtScreenPosition(f.LanePoint(0));
    f.game->TryHitLane(0);
    EXPECT_TRUE(f.outcomes.empty());
    // Looks under the fixture's own pointer, which stays valid when the game's notesParent was
    // cleared.
    EXPECT_TRUE(f.notes->Owner().GetComponentsInChildren<RhythmNote>(true).empty());
  }
}

TEST_F(RhythmTimeTest, AResetBeforeCreationThenTheStartClearsAndRestarts) {
  game->SetEnabled(true);
  game->ResetAndClear(true);
  EXPECT_EQ(game->CurrentNoteSpeed(), 650);
  // The object is still inactive here, so the start has to switch it on as well.
  game->StartMode(true);
  EXPECT_TRUE(gameObject->Owner().ActiveSelf());
  EXPECT_EQ(game->LaneCount(), 4);
  while (Live().size() < 2) Frame();
  const auto session = game->SessionIdValue();
  const std::vector<RhythmNote*> live = Live();
  // Weak references are taken before the reset, since the plain pointers dangle once the notes are
  // destroyed.
  std::vector<engine::Ref<RhythmNote>> old(live.begin(), live.end());
  game->ResetAndClear(true);
  EXPECT_EQ(game->SessionIdValue(), session + 1);
  for (auto& r : old) EXPECT_FALSE(r.Get());
  EXPECT_TRUE(Live().empty());
  // Switched off: nothing moves or spawns; the next start clears the field.
  while (Live().empty()) Frame();
  // Stopping freezes the field but keeps its note: height and count are the same after 60 frames.
  game->StopMode();
  RhythmNote* still = Live()[0];
  const float y = still->Y();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(still->Y(), y);
  EXPECT_EQ(Live().size(), 1u);
}
