#pragma once
// The rhythm lanes' settings: the number of lanes, the points and their multipliers, the hit
// window, the fall speeds, the spawn rhythm and the notes' pictures and lane colours. Lengths are
// in the notes container's units, speeds in units per second, times in seconds of game time.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class RhythmConfig : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Rhythm/GuitarConfigs";

  // Базовые параметры
  int lanes = 4;

  // Скоринг
  int baseHitPoints = 100;
  float perfectMultiplier = 1.5f;
  float goodMultiplier = 1.0f;
  float okMultiplier = 0.5f;

  // Окно попадания
  bool useHitZoneRectForWindow = true;
  float hitWindowScale = 1;
  bool useRelativeAccuracy = true;
  float perfectWindowRatio = 0.25f;
  float goodWindowRatio = 0.6f;
  float hitWindowHalfHeight = 48;
  float perfectThreshold = 12;
  float goodThreshold = 32;

  // Скорость нот (UI units/sec)
  float startNoteSpeed = 650;
  float speedAddOnHit = 45;
  float maxNoteSpeed = 1400;

  // Комбо и множители
  float comboScoreMultiplierPerHit = 0.1f;

  // Спавн
  float spawnInterval = 0.6f;
  engine::Vec2 spawnIntervalRandomOffset{-0.15f, 0.15f};
  float despawnBelowHitZone = 220;  // stored only

  // Внешний вид нот (sprite names)
  bool randomizeSprite = true;
  std::vector<std::string> noteSprites;

  // Цвет нот по индексу спавнера
  bool colorPerLane = true;
  std::vector<engine::Color> laneColors;
  float laneHueOffset = 0;
  float laneSaturation = 0.85f;
  float laneValue = 1;

  // Values outside the editor bounds are warned about; the game's own rules keep them harmless.
  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
