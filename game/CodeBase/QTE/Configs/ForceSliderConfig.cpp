/*
 * Loads, resets and checks the force meter's tap gain, drain and target band. Each override lets
 * the base class handle the shared speed and scoring values first. OnValidate also settles the
 * limits that depend on another field, which reading one field at a time does not cover.
 */
#include "CodeBase/QTE/Configs/ForceSliderConfig.h"

#include "engine/assets/AssetReader.h"

namespace SliderScoring::Configs {

void ForceSliderConfig::ReadFields(engine::AssetReader& r) {
  ScoringSliderConfig::ReadFields(r);
  goodMinValue01 = r.Float("goodMinValue01", goodMinValue01, 0, 0.9f);
  excellentMinValue01 = r.Float("excellentMinValue01", excellentMinValue01, 0, 1);
  // The validation clamps the rest into their inspector bounds and reports what it changes.
  baseGainPerTap = r.Float("baseGainPerTap", baseGainPerTap);
  bonusGainPerTapAtMaxRate = r.Float("bonusGainPerTapAtMaxRate", bonusGainPerTapAtMaxRate);
  maxTapsPerSecond = r.Float("maxTapsPerSecond", maxTapsPerSecond);
  decayPerSecond = r.Float("decayPerSecond", decayPerSecond);
  valuePointsBoost = r.Float("valuePointsBoost", valuePointsBoost);
  targetCenter01 = r.Float("targetCenter01", targetCenter01);
  goodRadius01 = r.Float("goodRadius01", goodRadius01);
  excellentRadius01 = r.Float("excellentRadius01", excellentRadius01, 0, 1);
}

void ForceSliderConfig::ApplyBalancedDefaults() {
  ScoringSliderConfig::ApplyBalancedDefaults();
  goodMinValue01 = 0.18f;
  excellentMinValue01 = 0.67f;
  baseGainPerTap = 0.06f;
  bonusGainPerTapAtMaxRate = 0.08f;
  maxTapsPerSecond = 8;
  decayPerSecond = 0.4f;
  valuePointsBoost = 1.5f;
  // Centre 0.8 with radius 0.25 puts the band from 0.55 to past the top of the meter at 1, so at
  // these defaults a full meter still lies in it; the excellent core spans 0.72 to 0.88.
  targetCenter01 = 0.8f;
  goodRadius01 = 0.25f;
  excellentRadius01 = 0.08f;
}

void ForceSliderConfig::OnValidate(const ValidationReport& report) {
  ScoringSliderConfig::OnValidate(report);
  if (excellentMinValue01 < goodMinValue01) Adjust(report, "excellentMinValue01", excellentMinValue01, goodMinValue01);
  ClampField(report, "baseGainPerTap", baseGainPerTap, 0, 1);
  ClampField(report, "bonusGainPerTapAtMaxRate", bonusGainPerTapAtMaxRate, 0, 1);
  ClampField(report, "maxTapsPerSecond", maxTapsPerSecond, 2, 20);
  ClampField(report, "decayPerSecond", decayPerSecond, 0.05f, 2);
  ClampField(report, "goodRadius01", goodRadius01, 0.01f, 1);
  // goodRadius01 must be clamped first because it is the upper limit here. A good radius of -0.5
  // becomes 0.01 and then caps a core of 0.08 at 0.01; in the other order the core would become
  // -0.5.
  ClampField(report, "excellentRadius01", excellentRadius01, 0, goodRadius01);
  ClampField(report, "valuePointsBoost", valuePointsBoost, 0, 3);
  ClampField(report, "targetCenter01", targetCenter01, 0, 1);
}

}  // namespace SliderScoring::Configs
