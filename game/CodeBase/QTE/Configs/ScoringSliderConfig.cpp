/*
 * Loads the balance shared by the slider configs and gives derived configs helpers for reading and
 * correcting their own fields. Read runs in a fixed order: ReadFields takes the file's values,
 * OnLoad swaps in the defaults if the file was not marked initialised, and OnValidate corrects
 * what remains. ReadFields, ApplyBalancedDefaults and OnValidate are virtual, so one Read covers
 * the fields of the derived class too.
 */
#include "CodeBase/QTE/Configs/ScoringSliderConfig.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/AssetReader.h"

namespace SliderScoring::Configs {

void ScoringSliderConfig::Read(engine::AssetReader& reader) {
  ReadFields(reader);
  // Tested before OnLoad, which sets the flag and would hide the case.
  if (!_initialized)
    reader.Warning("_initialized", "not set: the balanced defaults replace the values of this file");
  OnLoad();
  OnValidate([&reader](std::string_view field, const std::string& message) { reader.Warning(field, message); });
}

void ScoringSliderConfig::ReadFields(engine::AssetReader& r) {
  baseSpeed = ReadAtLeast(r, "baseSpeed", baseSpeed, 0.1f);
  speedStep = ReadAtLeast(r, "speedStep", speedStep, 0.1f);
  maxSpeed = ReadAtLeast(r, "maxSpeed", maxSpeed, 0.1f);
  basePointsPerTap = ReadAtLeast(r, "basePointsPerTap", basePointsPerTap, 0);
  // The validation holds these two within their inspector bounds and reports what it changes.
  scoreMultiplier = r.Float("scoreMultiplier", scoreMultiplier);
  minHitFactorInZone = r.Float("minHitFactorInZone", minHitFactorInZone);
  excellentBonus = r.Float("excellentBonus", excellentBonus);
  goodBonus = r.Float("goodBonus", goodBonus);
  excellentColor = ReadColor(r, "excellentColor", excellentColor);
  goodColor = ReadColor(r, "goodColor", goodColor);
  missColor = ReadColor(r, "missColor", missColor);
  _initialized = r.Bool("_initialized", _initialized);
}

void ScoringSliderConfig::OnLoad() {
  if (_initialized) return;
  ApplyBalancedDefaults();
  _initialized = true;
}

void ScoringSliderConfig::ApplyBalancedDefaults() {
  baseSpeed = 120;
  speedStep = 28;
  maxSpeed = 360;
  basePointsPerTap = 120;
  scoreMultiplier = 2.5f;
  minHitFactorInZone = 0.18f;
  excellentBonus = 1.12f;
  goodBonus = 1;
  excellentColor = {0.3f, 1, 0.3f, 1};
  goodColor = {1, 0.9f, 0.3f, 1};
  missColor = {1, 0.3f, 0.3f, 1};
}

void ScoringSliderConfig::OnValidate(const ValidationReport& report) {
  // The base speed is made positive before the cap is raised to it, so no speed can be negative.
  if (baseSpeed <= 0) Adjust(report, "baseSpeed", baseSpeed, 0.1f);
  // With baseSpeed -5 and maxSpeed -10, the base becomes 0.1 and the cap then follows to 0.1.
  if (maxSpeed < baseSpeed) Adjust(report, "maxSpeed", maxSpeed, baseSpeed);
  if (scoreMultiplier < 1) Adjust(report, "scoreMultiplier", scoreMultiplier, 1);
  ClampField(report, "minHitFactorInZone", minHitFactorInZone, 0, 0.5f);
  if (speedStep <= 0) Adjust(report, "speedStep", speedStep, 0.1f);
}

// An equal value returns early, so only real changes are reported. Without a callback the value is
// still corrected, silently.
void ScoringSliderConfig::Adjust(const ValidationReport& report, std::string_view field, float& value, float fixed) {
  if (value == fixed) return;
  if (report) report(field, "value " + engine::Log::ToText(value) + " is changed to " + engine::Log::ToText(fixed));
  value = fixed;
}

// Expects lo to be no greater than hi, since a value moved to one bound is not tested against the
// other.
void ScoringSliderConfig::ClampField(const ValidationReport& report, std::string_view field, float& value, float lo,
                                     float hi) {
  if (value < lo) Adjust(report, field, value, lo);
  else if (value > hi) Adjust(report, field, value, hi);
}

// Only warns: a value below lo is returned as read, so correcting it is left to OnValidate where
// that checks the field.
float ScoringSliderConfig::ReadAtLeast(engine::AssetReader& r, std::string_view field, float fallback, float lo) {
  const float v = r.Float(field, fallback);
  if (v < lo)
    r.Warning(field, "value " + engine::Log::ToText(v) + " is below its least value " + engine::Log::ToText(lo));
  return v;
}

// The fallback's own channels serve as the defaults for r, g, b and a, so a colour can be given in
// part.
engine::Color ScoringSliderConfig::ReadColor(engine::AssetReader& r, std::string_view field, engine::Color fallback) {
  engine::Color c = fallback;
  r.Object(field, [&c](engine::AssetReader& o) {
    c.r = o.Float("r", c.r);
    c.g = o.Float("g", c.g);
    c.b = o.Float("b", c.b);
    c.a = o.Float("a", c.a);
  });
  return c;
}

}  // namespace SliderScoring::Configs
