/*
 * Builds the rhythm lanes from the shipped guitar config on a 1080 by 1920 canvas and checks them
 * first as a layout, then as a game in play. The fixture subscribes to the game's hit and miss
 * events and keeps the tallies that the play test reads at its end. Taps enter through an
 * installed pointer input at a hit zone's centre, so they travel the same way as a player's. The
 * game is built inactive, so StartMode has to come before notes are expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/RhythmLanesContent.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Screen.h"

using CodeBase::RhythmGameplay;
using CodeBase::RhythmNote;

namespace {
struct RhythmContent : ::testing::Test {
  RhythmContent() {
    Scenes::RegisterAll();
    EXPECT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    config = engine::AssetDatabase::Shared().Get<CodeBase::RhythmConfig>("Rhythm/GuitarConfigs");
    engine::ui::Screen::SetSize({1080, 1920});
    // A fixed seed keeps the random choices the same in each run, so the hit count below is
    // repeatable.
    engine::Random::Shared().Seed(5);
    auto& canvas = engine::ui::RectTransform::Create("UI");
    canvas.Owner().AddComponent<engine::ui::Canvas>();
    area = &engine::ui::RectTransform::Create("Area", canvas);
    area->Stretch();
    content = Scenes::BuildRhythmLanes(*area, config);
    input.Install(engine);
    // The lambdas write to the fixture through this, so the subscriptions are put in the game's
    // own bag and end with it.
    content.gameplay->Bag().Add(content.gameplay->OnHit.Subscribe([this](const RhythmGameplay::HitInfo& h) {
      ++hits;
      points += h.points;
    }));
    content.gameplay->Bag().Add(content.gameplay->OnMiss.Subscribe([this](const RhythmGameplay::MissInfo& m) {
      // A miss has two sources that are counted apart: a tap with no note to hit, and a note that
      // went by untouched.
      ++(m.fromInput ? tapMisses : passed);
    }));
  }
  ~RhythmContent() override { input.Uninstall(); }

  static engine::Vec2 Centre(const engine::ui::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  // Declared first, so it is destroyed last, after the input that was installed on it.
  engine::Engine engine;
  engine::ui::PointerInput input;
  const CodeBase::RhythmConfig* config = nullptr;
  engine::ui::RectTransform* area = nullptr;
  Scenes::RhythmLanesContent content;
  int hits = 0, tapMisses = 0, passed = 0, points = 0;
};
}  // namespace

TEST_F(RhythmContent, FourLanesLeftToRightInsideTheAreaWithTheGameInactive) {
  ASSERT_TRUE(config);
  RhythmGameplay& game = *content.gameplay;
  EXPECT_FALSE(game.Owner().ActiveSelf());
  ASSERT_EQ(content.laneButtons.size(), 4u);
  // Starts below zero so that a first lane at x = 0 passes the strict comparison. After that each
  // lane has to begin to the right of the one before, with a gap.
  float lastX = -1;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* lane = area->Owner().Find("Rhythm/Lanes/" + std::to_string(i));
    ASSERT_TRUE(lane);
    EXPECT_EQ(lane, &content.laneButtons[static_cast<std::size_t>(i)]->Owner());
    EXPECT_EQ(game.hitZones[static_cast<std::size_t>(i)].Get(), lane->GetComponent<engine::ui::RectTransform>());
    const auto hit = game.hitZones[static_cast<std::size_t>(i)]->GetWorldCorners();
    const auto spawn = game.spawnZones[static_cast<std::size_t>(i)]->GetWorldCorners();
    EXPECT_FLOAT_EQ(hit[1].y - hit[0].y, 96);
    EXPECT_GT(spawn[0].y, hit[1].y);  // the spawn zone above the hit zone
    EXPECT_FLOAT_EQ(Centre(*game.spawnZones[static_cast<std::size_t>(i)]).x, Centre(*game.hitZones[static_cast<std::size_t>(i)]).x);
    EXPECT_GT(hit[0].x, lastX);
    lastX = hit[2].x;
    for (const auto& c : spawn) {
      EXPECT_GE(c.x, 0);
      EXPECT_LE(c.x, 1080);
      EXPECT_LE(c.y, 1920);
    }
    EXPECT_GE(hit[0].y, 0);
  }
  game.StartMode(true);
  EXPECT_FALSE(game.IsInert());
  // The window reaches half the hit zone's height to either side of the line: 96 / 2 = 48.
  EXPECT_FLOAT_EQ(game.GetLaneHalfWindow(0), 48);
  // The template's anchored position is its position in the container.
  while (game.LaneNotes(0).empty() && game.LaneNotes(1).empty() && game.LaneNotes(2).empty() && game.LaneNotes(3).empty())
    engine.Step(0.05);
  for (int lane = 0; lane < 4; ++lane)
    for (auto& ref : game.LaneNotes(lane)) {
      RhythmNote* note = ref.Get();
      const engine::Vec2 screen = Centre(*note->Owner().GetComponent<engine::ui::RectTransform>());
      // Y counts from the middle of the container, which lies at 1920 / 2 = 960 on screen, so a
      // note at Y = 100 has its centre at 1060.
      EXPECT_NEAR(screen.y - 960, note->Y(), 0.01);
      EXPECT_NEAR(screen.x, Centre(*game.spawnZones[static_cast<std::size_t>(lane)]).x, 0.01);
    }
}

TEST_F(RhythmContent, TappingTheLanesAsNotesCrossTheirLinesScores) {
  RhythmGameplay& game = *content.gameplay;
  game.StartMode(true);
  // 60 * 20 frames of a sixtieth make twenty seconds of play.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    engine.Step(1.0 / 60);
    for (int lane = 0; lane < 4; ++lane) {
      const float line = game.GetLaneCenterY(lane);
      for (auto& ref : game.LaneNotes(lane)) {
        RhythmNote* note = ref.Get();
        // Taps only when the note is within 8 units of the line, well inside the half window of
        // 48, so each tap should hit.
        if (!note || note->Resolved() || std::abs(note->Y() - line) > 8) continue;
        const engine::Vec2 at = Centre(*game.hitZones[static_cast<std::size_t>(lane)]);
        input.Down(at);
        engine.Step(1.0 / 60);
        input.Up(at);
        engine.Step(1.0 / 60);
        // The press and the release used a frame each; counting them keeps the run at twenty
        // seconds.
        frame += 2;
        // Leaves the note list after a tap, because the two steps in between may have changed it
        // and the loop could not safely go on.
        break;
      }
    }
  }
  EXPECT_GE(hits, 15);
  EXPECT_EQ(tapMisses, 0);
  // Asks for more than 75 points a hit on average: 15 hits have to bring over 150 * 15 / 2 = 1125.
  EXPECT_GT(points, 150 * hits / 2);
}
