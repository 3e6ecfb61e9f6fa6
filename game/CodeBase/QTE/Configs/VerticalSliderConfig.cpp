/*
 * Gives the vertical slider's two own values the same read, reset and bounds steps as the shared
 * ones. Each override runs its base first, so the shared fields are handled and reported before
 * these two.
 */
#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"

#include "engine/assets/AssetReader.h"

namespace SliderScoring::Configs {

void VerticalSliderConfig::ReadFields(engine::AssetReader& r) {
  ScoringSliderConfig::ReadFields(r);
  goodZoneHeight = r.Float("goodZoneHeight", goodZoneHeight);
  excellentThreshold01 = r.Float("excellentThreshold01", excellentThreshold01, 0.05f, 0.95f);
}

void VerticalSliderConfig::ApplyBalancedDefaults() {
  ScoringSliderConfig::ApplyBalancedDefaults();
  goodZoneHeight = 0.18f;
  excellentThreshold01 = 0.33f;
}

void VerticalSliderConfig::OnValidate(const ValidationReport& report) {
  ScoringSliderConfig::OnValidate(report);
  // A height of 0.95 becomes 0.9 and 0 becomes 0.02, so the validated band neither vanishes nor
  // fills the slider.
  ClampField(report, "goodZoneHeight", goodZoneHeight, 0.02f, 0.9f);
  ClampField(report, "excellentThreshold01", excellentThreshold01, 0, 1);
}

}  // namespace SliderScoring::Configs
