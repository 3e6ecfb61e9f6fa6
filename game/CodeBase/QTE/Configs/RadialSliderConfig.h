#pragma once
// Balance of the radial slider: the target wedge's width and the excellent share of it.
#include "CodeBase/QTE/Configs/ScoringSliderConfig.h"

namespace SliderScoring::Configs {

class RadialSliderConfig : public ScoringSliderConfig {
 public:
  static constexpr const char* kKind = "Data/Scoring/Radial Slider Config";

  enum class HitZone { Miss = 0, Good = 1, Excellent = 2 };

  float goodZoneAngle = 65;            // width of the wedge in degrees
  float excellentThreshold01 = 0.33f;  // as for the vertical slider, measured in the wedge

  void ApplyBalancedDefaults() override;
  void OnValidate(const ValidationReport& report = {}) override;

 protected:
  void ReadFields(engine::AssetReader& reader) override;
};

}  // namespace SliderScoring::Configs
