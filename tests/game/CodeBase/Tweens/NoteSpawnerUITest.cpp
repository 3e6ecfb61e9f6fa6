/*
 * Checks how a spawner turns elapsed game time into floating notes and how it dresses each one.
 * The fixture's prefab fixes the random direction and speed, so a note's path can be computed,
 * while colour, sprite and offset stay random and are checked against their bounds. Notes are
 * counted as children of the area, and acc holds the fraction of a note still owed between frames.
 */
#include <gtest/gtest.h>

#include "CodeBase/Tweens/FloatingNoteUI.h"
#include "CodeBase/Tweens/NoteSpawnerUI.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"

using namespace engine;
using CodeBase::FloatingNoteUI;
using CodeBase::NoteSpawnerUI;

namespace {
Prefab NotePrefab(bool withImage) {
  return {"Note", [withImage](GameObject* parent) -> GameObject& {
            auto& rect = ui::RectTransform::Create("Note", parent);
            auto& note = rect.Owner().AddComponent<FloatingNoteUI>();
            // Without an image the note's img stays unset, which is the case the last test needs.
            if (withImage) note.img = &rect.Owner().AddComponent<ui::Image>();
            note.cg = &rect.Owner().AddComponent<ui::CanvasGroup>();
            note.rt = &rect;
            // Ranges of zero width leave the random choice one result: straight up at speed 100.
            note.horizontalAngleRange = {0, 0};
            note.speedRange = {100, 100};
            return rect.Owner();
          }};
}

struct Fixture {
  Engine e;
  ui::RectTransform& area = ui::RectTransform::Create("Area");
  NoteSpawnerUI& spawner = area.Owner().AddComponent<NoteSpawnerUI>();
  Fixture() {
    // Raised so that the long steps used below, up to 0.7 s, reach the spawner whole.
    e.GetClock().SetMaximumDeltaTime(1);
    spawner.notePrefab = NotePrefab(true);
  }
  std::size_t Notes() const { return area.Owner().GetComponentsInChildren<FloatingNoteUI>().size(); }
};
}  // namespace

TEST(NoteSpawnerUITest, SpawnsByAccumulatedGameTime) {
  Fixture f;
  EXPECT_EQ(f.spawner.spawnParent.Get(), &f.area);  // defaults to its own rectangle
  struct Step {
    double dt;
    std::size_t notes;
    float owed;
  };
  // At four notes per second, 0.1 s adds 0.4. The third step brings 1.2, so one note appears and
  // 0.2 stays owed. The 0.6 s step adds 2.4, making 2.6: two more notes and 0.6 left.
  const Step steps[] = {{0.1, 0, .4f}, {0.1, 0, .8f}, {0.1, 1, .2f}, {0.6, 3, .6f}, {0.35, 5, 0}};
  for (const Step& s : steps) {
    f.e.Step(s.dt);
    EXPECT_EQ(f.Notes(), s.notes);
    EXPECT_NEAR(f.spawner.acc, s.owed, 1e-5);
  }
  f.e.SetTimeScale(0);
  f.e.Step(0.1);
  f.e.Step(0.5);
  EXPECT_EQ(f.Notes(), 5u);
}

TEST(NoteSpawnerUITest, EachNoteStartsFromItsOffsetWithAPaletteColourAndSprite) {
  Fixture f;
  f.spawner.spawnRadius = {50, 0};
  f.spawner.palette = {{1, 0, 0, 0.2f}, {0, 1, 0, 0.5f}};
  f.spawner.sprites = {"note_a", "note_b"};
  // Stops timed spawning, so only the twenty direct calls produce notes.
  f.spawner.notesPerSecond = 0;
  for (int i = 0; i < 20; ++i) f.spawner.SpawnOne();
  f.e.Step(0.7);
  for (FloatingNoteUI* n : f.area.Owner().GetComponentsInChildren<FloatingNoteUI>()) {
    Vec2 p = n->rt->AnchoredPosition();
    EXPECT_LE(std::abs(p.x), 50.0f);
    EXPECT_NEAR(p.y, 0, 1e-4);  // the sequence's first update: still at its offset
    // The palette entries have alphas of 0.2 and 0.5, yet the note takes only their red, green and
    // blue.
    EXPECT_EQ(n->img->color.a, 1);
    EXPECT_TRUE(n->img->color == (Color{1, 0, 0, 1}) || n->img->color == (Color{0, 1, 0, 1}));
    EXPECT_TRUE(n->img->sprite == "note_a" || n->img->sprite == "note_b");
    EXPECT_EQ(n->cg->Alpha(), 0);
  }
  // The second step is the first to move the notes.
  f.e.Step(0.7);
  for (FloatingNoteUI* n : f.area.Owner().GetComponentsInChildren<FloatingNoteUI>())
    EXPECT_NEAR(n->rt->AnchoredPosition().y, 140 * 0.75f, 1e-3);
}

TEST(NoteSpawnerUITest, RandomColourWithinTheBoundsAndMissingPartsSpawnNothing) {
  Fixture f;
  f.spawner.minSaturation = 1;
  f.spawner.maxSaturation = 0.5f;  // either order
  f.spawner.minValue = f.spawner.maxValue = 1;
  f.spawner.SpawnOne();
  FloatingNoteUI* n = f.area.Owner().GetComponentInChildren<FloatingNoteUI>();
  ASSERT_NE(n, nullptr);
  Color c = n->img->color;
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  EXPECT_FLOAT_EQ(mx, 1);                          // value 1
  EXPECT_GE((mx - mn) / mx, 0.5f - 1e-5f);         // saturation within [0.5, 1]
  EXPECT_EQ(c.a, 1);

  f.spawner.notePrefab = NotePrefab(false);  // no image: the colour is skipped
  f.spawner.SpawnOne();
  EXPECT_EQ(f.Notes(), 2u);
  f.spawner.spawnParent = nullptr;
  f.spawner.notesPerSecond = 10;
  f.e.Step(0.25);
  EXPECT_EQ(f.Notes(), 2u);
  // 0.25 s at ten per second owes 2.5 notes. Two are used up though there is no parent to put them
  // under, so no burst follows once a parent is set.
  EXPECT_NEAR(f.spawner.acc, 0.5f, 1e-5);  // owed notes are still spent
  f.spawner.spawnParent = &f.area;
  f.spawner.notePrefab = {};
  f.e.Step(0.25);
  EXPECT_EQ(f.Notes(), 2u);
}
