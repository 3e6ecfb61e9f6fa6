#pragma once
// The swipe arrows' settings: how many arrows, how fast, how far apart, the hit window, the
// gesture limits, the points and their multipliers, the pictures and colours, and what a miss
// resets. Distances are in the arrows container's units, gesture lengths in screen pixels.
#include <string>

#include "engine/Math.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class SwipeArrowsConfig : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/SwipeArrowsConfig";

  // Базовые параметры
  int maxConcurrentArrows = 6;
  float startSpeed = 250;
  float maxSpeed = 900;
  float speedAddOnHit = 30;

  // Спавн (по ДИСТАНЦИИ)
  float spawnSpacingPx = 180;
  engine::Vec2 spawnSpacingRandomOffset{-40, 60};

  // Попадание / окно (по оси X)
  float hitWindowHalfWidth = 48;
  bool useHitZoneRectForWindow = true;
  float hitWindowScale = 1;
  float missTolerance = 0.5f;

  // Свайп-ввод
  float minSwipePixels = 30;
  float maxSwipeDuration = 0.5f;  // 0: no limit
  float inputDebounceSeconds = 0.08f;

  // Очки
  int baseHitPoints = 50;
  float perfectThreshold = 6;
  float goodThreshold = 16;
  float okMultiplier = 1;
  float goodMultiplier = 1.5f;
  float perfectMultiplier = 2.25f;

  // Множитель от комбо
  float comboScoreMultiplierPerHit = 0.05f;
  float comboMultiplierCap = 3;

  // Спрайты стрелок (sprite names; empty draws a plain rectangle)
  std::string leftSprite, rightSprite, upSprite, downSprite;

  // Оформление
  bool colorPerDirection = false;
  engine::Color leftColor{0.9f, 0.5f, 0.5f, 1};
  engine::Color rightColor{0.5f, 0.9f, 0.5f, 1};
  engine::Color upColor{0.5f, 0.7f, 1, 1};
  engine::Color downColor{1, 0.8f, 0.5f, 1};

  // Правила сбросов
  bool resetSpeedOnMiss = true;
  bool resetComboOnMiss = true;

  // Прочее (stored only)
  float hueOffset = 0.1f;

  // Values outside the editor bounds are warned about; the game's own rules keep them harmless.
  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
