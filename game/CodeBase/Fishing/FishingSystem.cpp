/*
 * Keeps a pool of fish with a parallel list of weights and their sum, and draws from it. Construct
 * and SetCurve both end in RecalculateWeights, which keeps the three in step; writing _curve
 * directly would leave the old weights in use. CatchRandomFish picks a random point up to the
 * total and FishAt finds the fish there.
 */
#include "CodeBase/Fishing/FishingSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"

namespace CodeBase {

void FishingSystem::Construct(std::vector<const FishData*> fishes) {
  _fishes = std::move(fishes);
  RecalculateWeights();
}

void FishingSystem::SetCurve(float curve) {
  _curve = std::max(curve, kMinCurve);
  RecalculateWeights();
}

// At curve 2, rarity 1 weighs 100^2 = 10000, rarity 91 weighs 10^2 = 100 and rarity 100 weighs 1.
float FishingSystem::WeightOf(int rarity, float curve) {
  const int r = std::clamp(rarity, 1, MaxRarity);
  const float w = static_cast<float>(std::pow(static_cast<double>(MaxRarity + 1 - r), static_cast<double>(curve)));
  return w < 0.0001f ? 0.0001f : w;
}

void FishingSystem::RecalculateWeights() {
  _weights.assign(_fishes.size(), 0);
  _totalWeight = 0;
  for (std::size_t i = 0; i < _fishes.size(); ++i) {
    // A missing entry weighs nothing and so is never drawn.
    const float w = _fishes[i] ? WeightOf(_fishes[i]->rarity, _curve) : 0;
    _weights[i] = w;
    _totalWeight += w;
  }
}

const FishData* FishingSystem::CatchRandomFish() {
  if (_fishes.empty() || !std::isfinite(_totalWeight) || _totalWeight <= 0) {
    engine::Log::Warning("🎣 Нет доступных рыб для ловли или неверные веса.");
    return nullptr;
  }
  bool fallback = false;
  const FishData* fish = FishAt(engine::Random::Shared().Range(0.0f, _totalWeight), &fallback);
  if (fish) LogCatch(fallback ? "🎣 Поймана рыба (fallback): {0} (rarity={1})" : "🎣 Поймана рыба: {0} (rarity={1})", *fish);
  return fish;
}

const FishData* FishingSystem::FishAt(float x, bool* fallback) const {
  float sum = 0;
  for (std::size_t i = 0; i < _fishes.size(); ++i) {
    sum += _weights[i];
    // With weights 100, 25 and 1, x = 110 passes the sum 100 and stops at 125, the second fish.
    // The null check matters at x = 0, which a leading missing entry would otherwise match.
    if (x <= sum && _fishes[i]) return _fishes[i];
  }
  if (fallback) *fallback = true;
  return _fishes.empty() ? nullptr : _fishes.back();
}

void FishingSystem::LogCatch(const char* templ, const FishData& fish) {
  engine::Log::Debug(engine::Log::Format(templ, fish.fishName.GetLocalizedString(), fish.rarity));
}

}  // namespace CodeBase
