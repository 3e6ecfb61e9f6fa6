/*
 * Turns elapsed game time into notes owed, and gives each note a random place, sprite and colour
 * before it starts to play.
 */
#include "CodeBase/Tweens/NoteSpawnerUI.h"

#include <algorithm>

#include "CodeBase/Tweens/FloatingNoteUI.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace CodeBase {

void NoteSpawnerUI::OnAttach() { spawnParent = GetComponent<engine::ui::RectTransform>(); }

void NoteSpawnerUI::Update() {
  acc += static_cast<float>(engine::Engine::Current().Frame().gameDelta) * notesPerSecond;
  // The remainder carries over to later frames: at 4 notes a second, a 0.3 s frame adds 1.2, so
  // one note is spawned and 0.2 stays.
  while (acc >= 1) {
    SpawnOne();
    acc -= 1;
  }
}

void NoteSpawnerUI::SpawnOne() {
  engine::ui::RectTransform* parent = spawnParent.Get();
  if (!notePrefab.IsSet() || !parent) return;
  FloatingNoteUI* note = engine::Instantiate<FloatingNoteUI>(notePrefab, &parent->Owner());
  if (!note) return;

  engine::Random& rng = engine::Random::Shared();
  // A zero radius keeps that axis at 0 without drawing a random number.
  float x = spawnRadius.x == 0 ? 0.0f : rng.Range(-spawnRadius.x, spawnRadius.x);
  float y = spawnRadius.y == 0 ? 0.0f : rng.Range(-spawnRadius.y, spawnRadius.y);
  if (engine::ui::RectTransform* rect = note->rt.Get()) rect->SetAnchoredPosition({x, y});

  if (engine::ui::Image* image = note->img.Get()) {
    if (!sprites.empty()) image->sprite = sprites[static_cast<std::size_t>(rng.Range(0, static_cast<int>(sprites.size())))];
    engine::Color c;
    if (!palette.empty()) {
      c = palette[static_cast<std::size_t>(rng.Range(0, static_cast<int>(palette.size())))];
    } else {
      float h = rng.Range(0.0f, 1.0f);
      // The bounds are put in order first, so minimum and maximum may be set either way round.
      float s = rng.Range(std::min(minSaturation, maxSaturation), std::max(minSaturation, maxSaturation));
      float v = rng.Range(std::min(minValue, maxValue), std::max(minValue, maxValue));
      c = engine::HsvToRgb(h, s, v);
    }
    // The image is made opaque whatever alpha the palette entry has.
    c.a = 1;
    image->color = c;
  }
  note->Play();
}

}  // namespace CodeBase
