#pragma once
// A swipe game on a 1080 x 1920 screen (canvas scale 1): a track 1080 x 180 centred on the
// screen, so a track point is its screen point less (540, 960); the hit zone 96 wide at the
// track's centre (half window 48) and the spawn zone wherever a test puts it. Arrows placed by
// Spawn stand still where they appear, so a test sets up the field it judges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeBase/QTE/Swipes/SwipeArrow.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace swipe_test {

using Dir = CodeBase::SwipeArrow::Dir;

inline engine::Prefab ArrowPrefab() {
  return {"Arrow", [](engine::GameObject* parent) -> engine::GameObject& {
            auto& rect = engine::ui::RectTransform::Create("Arrow", parent);
            rect.Place({0.5f, 0.5f}, {120, 120});
            rect.Owner().AddComponent<engine::ui::Image>();
            rect.Owner().AddComponent<CodeBase::SwipeArrow>();
            return rect.Owner();
          }};
}

struct Outcome {
  bool hit = false;
  CodeBase::SwipeArrowsGameplay::SwipeHitInfo hitInfo;
  CodeBase::SwipeArrowsGameplay::SwipeMissInfo missInfo;
};

class SwipeFixture : public ::testing::Test {
 public:
  explicit SwipeFixture(bool standingArrows = true) {
    engine::ui::Screen::SetSize({1080, 1920});
    engine::Random::Shared().Seed(7);
    canvas = &engine::ui::RectTransform::Create("Canvas");
    canvas->Owner().AddComponent<engine::ui::Canvas>();
    input.Install(engine);
    if (standingArrows) {
      // One spawn per 10 units travelled, so Spawn can place arrows one at a time.
      config.spawnSpacingPx = 10;
      config.spawnSpacingRandomOffset = {0, 0};
    }
    gameObject = &engine::ui::RectTransform::Create("Game", *canvas);
    gameObject->Stretch();
    gameObject->Owner().SetActive(false);
    track = &engine::ui::RectTransform::Create("Track", *gameObject);
    track->Place({0.5f, 0.5f}, {1080, 180});
    spawn = &engine::ui::RectTransform::Create("Spawn", *track);
    spawn->Place({0.5f, 0.5f}, {120, 120}, {-440, 0});
    hit = &engine::ui::RectTransform::Create("Hit", *track);
    hit->Place({0.5f, 0.5f}, {96, 160});
    game = &gameObject->Owner().AddComponent<CodeBase::SwipeArrowsGameplay>();
    game->config = &config;
    game->arrowsParent = track;
    game->spawnZone = spawn;
    game->hitZone = hit;
    game->arrowPrefab = ArrowPrefab();
    subscriptions.push_back(game->OnSwipeHit.Subscribe([this](const CodeBase::SwipeArrowsGameplay::SwipeHitInfo& h) {
      Outcome o;
      o.hit = true;
      o.hitInfo = h;
      outcomes.push_back(o);
    }));
    subscriptions.push_back(game->OnSwipeMiss.Subscribe([this](const CodeBase::SwipeArrowsGameplay::SwipeMissInfo& m) {
      Outcome o;
      o.missInfo = m;
      outcomes.push_back(o);
    }));
  }
  ~SwipeFixture() override { input.Uninstall(); }

  void Start() {
    gameObject->Owner().SetActive(true);
    Frame();
  }
  void Frame(double dt = 1.0 / 60.0) { engine.Step(dt); }
  // Real time passes, game time stands still: the next gesture is past the debounce.
  void Pause(double seconds = 0.1) {
    engine.SetTimeScale(0);
    Frame(seconds);
  }

  // One new arrow at track x (any direction), standing still there.
  CodeBase::SwipeArrow& Spawn(float x) {
    spawn->SetAnchoredPosition({x, 0});
    engine.SetTimeScale(1);
    const std::size_t before = Alive();
    StepToNextSpawn();
    EXPECT_EQ(Alive(), before + 1);
    CodeBase::SwipeArrow* arrow = game->Arrows().back().Get();
    engine::Tween motion = arrow->MotionTween();
    motion.Kill();
    Pause();
    return *arrow;
  }
  // Game time until the distance travelled reaches the next spacing.
  void StepToNextSpawn() { engine.Step((game->CurrentSpacingPx() - game->SpacingAccum() + 0.01) / game->Speed()); }
  // One new arrow of direction `d` at track x, standing still; others that came first are removed.
  CodeBase::SwipeArrow& Spawn(Dir d, float x) {
    for (;;) {
      CodeBase::SwipeArrow& a = Spawn(x);
      if (a.direction() == d) return a;
      a.ResolveKill();
    }
  }
  std::size_t Alive() const {
    std::size_t n = 0;
    for (const auto& a : game->Arrows())
      if (a.Get() && !a->Resolved()) ++n;
    return n;
  }
  // Screen point of a track point.
  static engine::Vec2 At(float x, float y) { return {540 + x, 960 + y}; }
  static engine::Vec2 Toward(Dir d, float length) {
    switch (d) {
      case Dir::Left: return {-length, 0};
      case Dir::Right: return {length, 0};
      case Dir::Up: return {0, length};
      case Dir::Down: return {0, -length};
    }
    return {};
  }
  // A 120 px gesture in direction d lasting 0.1 s, then a pause past the debounce.
  Outcome Swipe(Dir d) { return Gesture(Toward(d, 120), 0.1f); }
  Outcome Gesture(engine::Vec2 delta, float duration) {
    outcomes.clear();
    game->TrySwipe(At(0, 0), At(0, 0) + delta, duration);
    Outcome o = outcomes.empty() ? Outcome{} : outcomes.back();
    EXPECT_EQ(outcomes.size(), 1u) << "one event per counted gesture";
    Pause();
    return o;
  }

  engine::Engine engine;
  engine::ui::PointerInput input;
  CodeBase::SwipeArrowsConfig config;
  engine::ui::RectTransform* canvas = nullptr;
  engine::ui::RectTransform* gameObject = nullptr;
  engine::ui::RectTransform* track = nullptr;
  engine::ui::RectTransform* spawn = nullptr;
  engine::ui::RectTransform* hit = nullptr;
  CodeBase::SwipeArrowsGameplay* game = nullptr;
  std::vector<Outcome> outcomes;
  std::vector<engine::Subscription> subscriptions;
};

}  // namespace swipe_test
