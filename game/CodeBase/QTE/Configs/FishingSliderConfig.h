#pragma once
// Balance of the fishing slider: a vertical slider's band and the catch rules on top (size of the
// catch bar, the speed and record multiplier gained with every catch). Lies outside the other
// slider configs' namespace.
#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"

class FishingSliderConfig : public SliderScoring::Configs::VerticalSliderConfig {
 public:
  static constexpr const char* kKind = "Data/Scoring/Fishing Slider Config";

  float progressPerScore = 0.002f;              // stored only
  float progressExcellentMultiplier = 1.25f;    // stored only
  float progressMax = 1;                        // size of the catch bar; a full bar is a catch
  float speedAddOnCatch = 40;                   // speed added after every catch
  float speedMulOnCatch = 1.08f;                // factor of the speed after every catch, before the addition
  float goodZoneHeightMulPerCatch = 0.95f;      // stored only
  float excellentThresholdMulPerCatch = 0.98f;  // stored only
  float recordMultiplierMulPerCatch = 1.05f;    // factor of the record multiplier after every catch
  float minGoodZoneHeight = 0.06f;              // stored only
  float minExcellentThreshold01 = 0.12f;        // stored only

  void ApplyBalancedDefaults() override;
  void OnValidate(const ValidationReport& report = {}) override;

 protected:
  void ReadFields(engine::AssetReader& reader) override;
};
