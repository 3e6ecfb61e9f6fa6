/*
 * Builds the swipe game under a bare canvas and tests it from two sides: the layout of its zones,
 * surface and arrows, and a simulated player whose drags go through the pointer input. Hits,
 * misses and points reach the fixture through the gameplay's events. Both tests call StartMode
 * before they look for arrows, and time passes only as they step the engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "Scenes/SwipeArrowsContent.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Screen.h"

using CodeBase::SwipeArrow;
using CodeBase::SwipeArrowsGameplay;

namespace {
struct SwipeContent : ::testing::Test {
  SwipeContent() {
    Scenes::RegisterAll();
    EXPECT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    config = engine::AssetDatabase::Shared().Get<CodeBase::SwipeArrowsConfig>("Swipes/SwipeArrowsConfig");
    engine::ui::Screen::SetSize({1080, 1920});
    // A fixed seed makes the shared generator repeat the same sequence in every run, so the hit
    // and miss counts do not vary by chance.
    engine::Random::Shared().Seed(3);
    auto& canvas = engine::ui::RectTransform::Create("UI");
    canvas.Owner().AddComponent<engine::ui::Canvas>();
    area = &engine::ui::RectTransform::Create("Area", canvas);
    area->Stretch();
    content = Scenes::BuildSwipeArrows(*area, config);
    input.Install(engine);
    content.gameplay->Bag().Add(content.gameplay->OnSwipeHit.Subscribe([this](const SwipeArrowsGameplay::SwipeHitInfo& h) {
      ++hits;
      points += h.points;
    }));
    content.gameplay->Bag().Add(content.gameplay->OnSwipeMiss.Subscribe([this](const SwipeArrowsGameplay::SwipeMissInfo&) { ++misses; }));
  }
  // The body runs while the engine and the input still exist, so the input is detached before
  // either is destroyed.
  ~SwipeContent() override { input.Uninstall(); }

  engine::Engine engine;
  engine::ui::PointerInput input;
  const CodeBase::SwipeArrowsConfig* config = nullptr;
  engine::ui::RectTransform* area = nullptr;
  Scenes::SwipeArrowsContent content;
  int hits = 0, misses = 0, points = 0;
};
}  // namespace

TEST_F(SwipeContent, TheGameWaitsInactiveWithARowOfZonesAndTheSurfaceOnTop) {
  ASSERT_TRUE(config);
  SwipeArrowsGameplay& game = *content.gameplay;
  EXPECT_FALSE(game.Owner().ActiveSelf());
  EXPECT_EQ(game.config, config);
  EXPECT_EQ(area->Owner().Find("Swipe"), &content.input->Owner());
  EXPECT_EQ(content.input->Owner().SiblingIndex(), static_cast<int>(area->Owner().ChildCount()) - 1);
  EXPECT_EQ(content.input->gameplay.Get(), &game);
  const auto spawn = game.spawnZone->GetWorldCorners();
  const auto hit = game.hitZone->GetWorldCorners();
  EXPECT_LT(spawn[2].x, hit[0].x);  // the spawn zone left of the hit zone
  EXPECT_FLOAT_EQ((spawn[0].y + spawn[2].y) / 2, (hit[0].y + hit[2].y) / 2);
  // Corners 0 and 3 are the two ends of one horizontal edge, so this is the zone's width; the half
  // window checked below is 96 / 2 = 48.
  EXPECT_FLOAT_EQ(hit[3].x - hit[0].x, 96);
  for (const auto* zone : {game.spawnZone.Get(), game.hitZone.Get()})
    for (const auto& c : zone->GetWorldCorners()) {
      EXPECT_GE(c.x, 0);
      EXPECT_LE(c.x, 1080);
    }
  game.StartMode(true);
  EXPECT_FLOAT_EQ(game.GetHalfWindowX(), 48);
  // The template's anchored position is its position in the container.
  while (game.Arrows().empty()) engine.Step(0.1);
  SwipeArrow* arrow = game.Arrows()[0].Get();
  const auto a = arrow->rect->GetWorldCorners();
  // The arrow may have moved since it appeared, so its offset from the spawn zone is added: an
  // arrow 30 units past the zone's anchored x must be centred 30 px right of the zone's centre.
  EXPECT_NEAR((a[0].x + a[2].x) / 2, (spawn[0].x + spawn[2].x) / 2 + (arrow->X() - game.spawnZone->AnchoredPosition().x), 0.01);
  EXPECT_FALSE(arrow->image->sprite.empty());
}

TEST_F(SwipeContent, DragsOverTheAreaPlayTheArrows) {
  SwipeArrowsGameplay& game = *content.gameplay;
  game.StartMode(true);
  const auto hit = game.hitZone->GetWorldCorners();
  const float centre = (hit[0].x + hit[2].x) / 2;
  // A player who drags 200 px over 0.2 s in the arrow's direction as it reaches the centre.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    // The loop's 1800 passes stand for 30 s of frames; the steps taken inside a drag come on top
    // of that.
    engine.Step(1.0 / 60);
    if (input.IsPressed()) continue;
    for (const auto& ref : game.Arrows()) {
      SwipeArrow* arrow = ref.Get();
      if (!arrow || arrow->Resolved()) continue;
      const auto c = arrow->rect->GetWorldCorners();
      const float x = (c[0].x + c[2].x) / 2;
      // Where it will be when the release comes 0.2 s from now.
      if (std::abs(x + game.Speed() * 0.2f - centre) > 10) continue;
      // With a speed of 300 px a second the arrow covers 60 px during the drag, so the drag starts
      // when it is 50 to 70 px short of the centre. That tolerance of 10 px lies well inside the
      // half window of 48.
      engine::Vec2 from{540, 1200};
      engine::Vec2 step{};
      switch (arrow->direction()) {
        case SwipeArrow::Dir::Left: step = {-200, 0}; break;
        case SwipeArrow::Dir::Right: step = {200, 0}; break;
        case SwipeArrow::Dir::Up: step = {0, 200}; break;
        case SwipeArrow::Dir::Down: step = {0, -200}; break;
      }
      input.Down(from);
      // Twelve frames of 1/60 s make the 0.2 s assumed above, and the last move ends exactly where
      // the release follows.
      for (int i = 1; i <= 12; ++i) {
        engine.Step(1.0 / 60);
        input.Move(from + step * (static_cast<float>(i) / 12));
      }
      input.Up(from + step);
      engine.Step(1.0 / 60);
      ++frame;
      // The steps taken during the drag can change the list of arrows, so the walk over it ends
      // here and starts afresh on the next frame.
      break;
    }
  }
  EXPECT_GE(hits, 10);
  EXPECT_EQ(misses, 0);
  // The average must be above 52 points a hit: ten hits need more than 520.
  EXPECT_GT(points, 52 * hits);
}
