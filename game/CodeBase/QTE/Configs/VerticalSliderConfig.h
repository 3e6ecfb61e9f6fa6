#pragma once
// Balance of the vertical slider: the target band's height and the excellent share of it.
#include "CodeBase/QTE/Configs/ScoringSliderConfig.h"

namespace SliderScoring::Configs {

class VerticalSliderConfig : public ScoringSliderConfig {
 public:
  static constexpr const char* kKind = "Data/Scoring/Vertical Slider Config";

  enum class HitZone { Miss = 0, Good = 1, Excellent = 2 };

  float goodZoneHeight = 0.18f;        // height of the band as a share of the slider's height
  float excellentThreshold01 = 0.33f;  // a tap nearer the band's centre than this share of its half is excellent

  void ApplyBalancedDefaults() override;
  void OnValidate(const ValidationReport& report = {}) override;

 protected:
  void ReadFields(engine::AssetReader& reader) override;
};

}  // namespace SliderScoring::Configs
