#pragma once
// Draws the fish of each catch from the forest's pool, weighted by rarity through a power curve:
// a fish of rarity r weighs (101 - r) ^ curve, so rarity 100 always weighs 1 and a lower curve
// (a better rod) makes rare fish likelier. The equipped rod sets the curve.
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "engine/Component.h"

namespace CodeBase {

class FishingSystem : public engine::Component {
 public:
  static constexpr int MaxRarity = 100;
  static constexpr float kMinCurve = 0.01f;

  // Scene data: the exponent of the weights until a rod sets its own.
  float _curve = 3.5f;

  // The pool becomes `fishes` (in this order), and the weights are recomputed.
  void Construct(std::vector<const FishData*> fishes);
  void SetFishes(std::vector<const FishData*> fishes) { Construct(std::move(fishes)); }
  // The curve, at least 0.01, and the weights recomputed.
  void SetCurve(float curve);

  // A fish drawn by weight, or null (with a warning) when the pool is empty or its total weight is
  // not a positive finite number.
  const FishData* CatchRandomFish();
  // The walk of a draw of `x` in [0, total]: the first fish whose running sum of weights reaches
  // `x`, or the last one when none does (then `fallback`, if given, is set). Null for an empty pool.
  const FishData* FishAt(float x, bool* fallback = nullptr) const;

  const std::vector<const FishData*>& Fishes() const { return _fishes; }
  const std::vector<float>& Weights() const { return _weights; }
  float TotalWeight() const { return _totalWeight; }
  float Curve() const { return _curve; }
  // The weight of one rarity under a curve, in single precision; at least 0.0001.
  static float WeightOf(int rarity, float curve);

 private:
  void RecalculateWeights();
  static void LogCatch(const char* templ, const FishData& fish);

  std::vector<const FishData*> _fishes;
  std::vector<float> _weights;  // one per fish, pool order
  float _totalWeight = 0;       // summed in pool order
};

}  // namespace CodeBase
