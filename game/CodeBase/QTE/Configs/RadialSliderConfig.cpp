/*
 * Loads, resets and checks the wedge width and its excellent share, each time after the base class
 * has dealt with the shared values.
 */
#include "CodeBase/QTE/Configs/RadialSliderConfig.h"

#include "engine/assets/AssetReader.h"

namespace SliderScoring::Configs {

void RadialSliderConfig::ReadFields(engine::AssetReader& r) {
  ScoringSliderConfig::ReadFields(r);
  goodZoneAngle = r.Float("goodZoneAngle", goodZoneAngle);
  excellentThreshold01 = r.Float("excellentThreshold01", excellentThreshold01, 0.05f, 0.95f);
}

void RadialSliderConfig::ApplyBalancedDefaults() {
  ScoringSliderConfig::ApplyBalancedDefaults();
  goodZoneAngle = 65;
  excellentThreshold01 = 0.33f;
}

void RadialSliderConfig::OnValidate(const ValidationReport& report) {
  ScoringSliderConfig::OnValidate(report);
  // A width of 0 degrees becomes 2 and one of 200 becomes 180.
  ClampField(report, "goodZoneAngle", goodZoneAngle, 2, 180);
  ClampField(report, "excellentThreshold01", excellentThreshold01, 0, 1);
}

}  // namespace SliderScoring::Configs
