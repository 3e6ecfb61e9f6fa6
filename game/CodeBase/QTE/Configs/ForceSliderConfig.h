#pragma once
// Balance of the force meter: the gain of a tap and its bonus at a fast tap rate, the drain, and
// the fixed target band with its excellent core.
#include "CodeBase/QTE/Configs/ScoringSliderConfig.h"

namespace SliderScoring::Configs {

class ForceSliderConfig : public ScoringSliderConfig {
 public:
  static constexpr const char* kKind = "Data/Scoring/Force Slider Config";

  float goodMinValue01 = 0.18f;            // stored only
  float excellentMinValue01 = 0.67f;       // stored only
  float baseGainPerTap = 0.06f;            // meter gain of every tap, as a share of the meter
  float bonusGainPerTapAtMaxRate = 0.08f;  // extra gain of a tap at the full tap rate
  float maxTapsPerSecond = 8;              // tap rate that earns the full extra gain
  float decayPerSecond = 0.4f;             // meter loss per second of game time
  float valuePointsBoost = 1.5f;           // stored only
  float targetCenter01 = 0.8f;             // centre of the band on the meter (0 bottom, 1 top)
  float goodRadius01 = 0.25f;              // half width of the band; farther is a miss
  float excellentRadius01 = 0.08f;         // half width of the excellent core

  void ApplyBalancedDefaults() override;
  void OnValidate(const ValidationReport& report = {}) override;

 protected:
  void ReadFields(engine::AssetReader& reader) override;
};

}  // namespace SliderScoring::Configs
