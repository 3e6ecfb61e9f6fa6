#pragma once
// A rhythm game on a 1080 x 1920 screen (canvas scale 1) whose notes container fills the screen,
// so a container point is its screen point less (540, 960). Four lanes at x -300, -100, 100 and
// 300, each with a hit zone 180 x 96 centred at y -500 (half window 48) and a spawn zone at
// y 500. Notes placed by Spawn stand where a test puts them: game time stops after each spawn.
#include <gtest/gtest.h>

#include <vector>

#include "CodeBase/QTE/Rhythm/RhythmConfig.h"
#include "CodeBase/QTE/Rhythm/RhythmGameplay.h"
#include "CodeBase/QTE/Rhythm/RhythmNote.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace rhythm_test {

inline engine::Prefab NotePrefab() {
  return {"Note", [](engine::GameObject* parent) -> engine::GameObject& {
            auto& rect = engine::ui::RectTransform::Create("Note", parent);
            rect.Place({0.5f, 0.5f}, {100, 100});
            rect.Owner().AddComponent<engine::ui::Image>();
            rect.Owner().AddComponent<CodeBase::RhythmNote>();
            return rect.Owner();
          }};
}

struct Outcome {
  bool hit = false;
  CodeBase::RhythmGameplay::HitInfo hitInfo;
  CodeBase::RhythmGameplay::MissInfo missInfo;
};

class RhythmFixture : public ::testing::Test {
 public:
  static constexpr float kLine = -500;

  explicit RhythmFixture(bool standingNotes = true) {
    engine::ui::Screen::SetSize({1080, 1920});
    engine::Random::Shared().Seed(11);
    canvas = &engine::ui::RectTransform::Create("Canvas");
    canvas->Owner().AddComponent<engine::ui::Canvas>();
    input.Install(engine);
    if (standingNotes) {
      config.spawnInterval = 0.05f;  // the shortest delay: Spawn places notes one at a time
      config.spawnIntervalRandomOffset = {0, 0};
    }
    gameObject = &engine::ui::RectTransform::Create("Game", *canvas);
    gameObject->Stretch();
    gameObject->Owner().SetActive(false);
    notes = &engine::ui::RectTransform::Create("Notes", *gameObject);
    notes->Stretch();
    game = &gameObject->Owner().AddComponent<CodeBase::RhythmGameplay>();
    game->config = &config;
    game->notesParent = notes;
    game->notePrefab = NotePrefab();
    for (int i = 0; i < 4; ++i) {
      auto& spawnZone = engine::ui::RectTransform::Create("Spawn", *gameObject);
      spawnZone.Place({0.5f, 0.5f}, {100, 100}, {LaneX(i), 500});
      auto& hitZone = engine::ui::RectTransform::Create("Hit", *gameObject);
      hitZone.Place({0.5f, 0.5f}, {180, 96}, {LaneX(i), kLine});
      game->spawnZones.emplace_back(&spawnZone);
      game->hitZones.emplace_back(&hitZone);
    }
    subscriptions.push_back(game->OnHit.Subscribe([this](const CodeBase::RhythmGameplay::HitInfo& h) {
      Outcome o;
      o.hit = true;
      o.hitInfo = h;
      outcomes.push_back(o);
    }));
    subscriptions.push_back(game->OnMiss.Subscribe([this](const CodeBase::RhythmGameplay::MissInfo& m) {
      Outcome o;
      o.missInfo = m;
      outcomes.push_back(o);
    }));
  }
  ~RhythmFixture() override { input.Uninstall(); }

  static float LaneX(int lane) { return -300 + 200 * static_cast<float>(lane); }
  // Screen point of lane `lane`'s hit line.
  static engine::Vec2 LanePoint(int lane) { return {540 + LaneX(lane), 960 + kLine}; }

  void Start() {
    gameObject->Owner().SetActive(true);
    Frame();
  }
  void Frame(double dt = 1.0 / 60.0) { engine.Step(dt); }
  // Real time passes, game time stands still: past the debounce and both graces.
  void Pause(double seconds = 0.1) {
    engine.SetTimeScale(0);
    Frame(seconds);
  }

  std::vector<CodeBase::RhythmNote*> Live() const {
    std::vector<CodeBase::RhythmNote*> out;
    for (int lane = 0; lane < game->LaneCount(); ++lane)
      for (auto& ref : game->LaneNotes(lane))
        if (ref.Get() && !ref->Resolved()) out.push_back(ref.Get());
    return out;
  }
  static void Place(CodeBase::RhythmNote& note, float y) {
    auto* rect = note.Owner().GetComponent<engine::ui::RectTransform>();
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
  // One new note in `lane` at container height y, standing still; the others stay where they were.
  CodeBase::RhythmNote& Spawn(int lane, float y) {
    for (int attempt = 0;; ++attempt) {
      EXPECT_LT(attempt, 200);
      std::vector<std::pair<engine::Ref<CodeBase::RhythmNote>, float>> before;
      // Held far above the lines while the spawn step moves them, then put back.
      for (CodeBase::RhythmNote* n : Live()) {
        before.emplace_back(n, n->Y());
        Place(*n, 400);
      }
      engine.SetTimeScale(1);
      engine.Step(game->CurrentSpawnDelay() - game->SpawnAccum() + 0.001);
      for (auto& [ref, oldY] : before)
        if (ref.Get()) Place(*ref, oldY);
      CodeBase::RhythmNote* fresh = nullptr;
      for (CodeBase::RhythmNote* n : Live()) {
        bool known = false;
        for (auto& [ref, oldY] : before) known = known || ref.Get() == n;
        if (!known) fresh = n;
      }
      Pause();
      if (!fresh) continue;
      if (fresh->LaneIndex() == lane) {
        Place(*fresh, y);
        return *fresh;
      }
      fresh->ResolveKill();
    }
  }
  // A tap on lane `lane`'s hit line, then a pause past the debounce and the graces.
  Outcome Tap(int lane) {
    outcomes.clear();
    game->TryHitAtScreenPosition(LanePoint(lane));
    Outcome o = outcomes.empty() ? Outcome{} : outcomes.back();
    EXPECT_EQ(outcomes.size(), 1u) << "one event per counted tap";
    Pause();
    return o;
  }

  engine::Engine engine;
  engine::ui::PointerInput input;
  CodeBase::RhythmConfig config;
  engine::ui::RectTransform* canvas = nullptr;
  engine::ui::RectTransform* gameObject = nullptr;
  engine::ui::RectTransform* notes = nullptr;
  CodeBase::RhythmGameplay* game = nullptr;
  std::vector<Outcome> outcomes;
  std::vector<engine::Subscription> subscriptions;
};

}  // namespace rhythm_test
