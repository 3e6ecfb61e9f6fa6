/*
 * Loads, resets and checks the catch rules that sit on top of a vertical slider's balance. Each
 * override runs the vertical slider's version first and then handles only its own fields.
 */
#include "CodeBase/QTE/Configs/FishingSliderConfig.h"

#include "engine/assets/AssetReader.h"

void FishingSliderConfig::ReadFields(engine::AssetReader& r) {
  VerticalSliderConfig::ReadFields(r);
  progressPerScore = ReadAtLeast(r, "progressPerScore", progressPerScore, 0);
  progressExcellentMultiplier = ReadAtLeast(r, "progressExcellentMultiplier", progressExcellentMultiplier, 0);
  progressMax = ReadAtLeast(r, "progressMax", progressMax, 0.1f);
  speedAddOnCatch = r.Float("speedAddOnCatch", speedAddOnCatch);
  speedMulOnCatch = ReadAtLeast(r, "speedMulOnCatch", speedMulOnCatch, 1);
  goodZoneHeightMulPerCatch = r.Float("goodZoneHeightMulPerCatch", goodZoneHeightMulPerCatch, 0.5f, 1);
  excellentThresholdMulPerCatch = r.Float("excellentThresholdMulPerCatch", excellentThresholdMulPerCatch, 0.5f, 1);
  recordMultiplierMulPerCatch = ReadAtLeast(r, "recordMultiplierMulPerCatch", recordMultiplierMulPerCatch, 1);
  minGoodZoneHeight = r.Float("minGoodZoneHeight", minGoodZoneHeight);
  minExcellentThreshold01 = r.Float("minExcellentThreshold01", minExcellentThreshold01, 0.02f, 0.95f);
}

// These numbers repeat the initialisers in the header, so a newly built config and one reset here
// agree; change both together.
void FishingSliderConfig::ApplyBalancedDefaults() {
  VerticalSliderConfig::ApplyBalancedDefaults();
  progressPerScore = 0.002f;
  progressExcellentMultiplier = 1.25f;
  progressMax = 1;
  speedAddOnCatch = 40;
  speedMulOnCatch = 1.08f;
  goodZoneHeightMulPerCatch = 0.95f;
  excellentThresholdMulPerCatch = 0.98f;
  recordMultiplierMulPerCatch = 1.05f;
  minGoodZoneHeight = 0.06f;
  minExcellentThreshold01 = 0.12f;
}

void FishingSliderConfig::OnValidate(const ValidationReport& report) {
  VerticalSliderConfig::OnValidate(report);
  // A height of 0 is raised to 0.02 and one of 1 is lowered to 0.9, with either change reported
  // when a callback is given.
  ClampField(report, "minGoodZoneHeight", minGoodZoneHeight, 0.02f, 0.9f);
  ClampField(report, "minExcellentThreshold01", minExcellentThreshold01, 0, 1);
}
