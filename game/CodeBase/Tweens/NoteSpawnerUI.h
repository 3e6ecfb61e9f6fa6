#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

// Releases floating notes under a container at a steady rate of game time.
class NoteSpawnerUI : public engine::Component {
 public:
  engine::Prefab notePrefab;  // a FloatingNoteUI template
  engine::Ref<engine::ui::RectTransform> spawnParent;
  std::vector<std::string> sprites;
  std::vector<engine::Color> palette;
  float minSaturation = 0.75f;
  float maxSaturation = 1;
  float minValue = 0.85f;
  float maxValue = 1;
  float notesPerSecond = 4;
  engine::Vec2 spawnRadius{};
  float acc = 0;

  // Added to an object: the container defaults to the object's own rectangle.
  void OnAttach() override;
  void Update() override;
  void SpawnOne();
};

}  // namespace CodeBase
