#pragma once
// One coin flight's order: move the value of one counter into another, shown by coin icons that
// fly from one rectangle to another.
#include <memory>

#include "CodeBase/Counters/Counter.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class ConversionRequest {
 public:
  // Source units per target unit: the target receives the whole part of From / PointsPerCoin.
  float PointsPerCoin = 1;
  // The source, counted down to 0. It must outlive the flight. The scene's own counters (the
  // header's, the results panel's) are borrowed: they live as long as the scene, and a flight
  // ends with the scene. A counter made for this one flight (a booster payout) is handed over
  // with shared ownership instead and kept alive by OwnedFrom for as long as the flight runs.
  Counter* From = nullptr;
  // The target, credited as the coins land; one of the scene's counters, borrowed like From.
  Counter* To = nullptr;
  engine::Ref<engine::ui::RectTransform> FromUI;  // where the coins start
  engine::Ref<engine::ui::RectTransform> ToUI;    // where they land
  engine::Prefab CoinPrefab;                      // the flying icon
  std::shared_ptr<Counter> OwnedFrom;             // From's owner when the flight owns it

  ConversionRequest(float pointsPerCoin, Counter& from, Counter& to, engine::ui::RectTransform* fromUI,
                    engine::ui::RectTransform* toUI, engine::Prefab coinPrefab);
  ConversionRequest(float pointsPerCoin, std::shared_ptr<Counter> from, Counter& to,
                    engine::ui::RectTransform* fromUI, engine::ui::RectTransform* toUI, engine::Prefab coinPrefab);
};

}  // namespace CodeBase
