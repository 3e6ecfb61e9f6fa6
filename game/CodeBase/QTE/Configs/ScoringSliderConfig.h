#pragma once
// What every scoring slider shares in its balance asset: the speed ladder, the points of a tap and
// their multipliers, and the colours handed to the floating score. Each mini-game has its own
// asset kind that adds the geometry of its target (vertical band, radial wedge, force meter band,
// fishing catch rules).
//
// Loading an asset reads its fields (a field left out keeps the code default), then runs the load
// step: an asset whose `_initialized` is not set receives the balanced defaults once and is marked.
// The validation then holds every value within its bounds; each value it changes is reported as a
// warning on its field. The assets are read-only afterwards.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/assets/DataAsset.h"

namespace SliderScoring::Configs {

class ScoringSliderConfig : public engine::DataAsset {
 public:
  // Receives the field and a description of each change the validation makes.
  using ValidationReport = std::function<void(std::string_view field, const std::string& message)>;

  float baseSpeed = 120;          // start speed of the pointer, slider units (or degrees) per second
  float speedStep = 28;           // speed added by every hit
  float maxSpeed = 360;           // cap of the speed
  float basePointsPerTap = 120;   // points of one hit before all factors
  float scoreMultiplier = 2.5f;   // speed factor of the points at maxSpeed; 1 at baseSpeed, linear between
  float minHitFactorInZone = 0.18f;  // share of the points for a tap on the very edge of the zone
  float excellentBonus = 1.12f;   // factor of an excellent hit
  float goodBonus = 1;            // factor of a good hit
  // Handed with excellent and good hits to the floating score, which keeps its own look.
  engine::Color excellentColor{0.3f, 1, 0.3f, 1};
  engine::Color goodColor{1, 0.9f, 0.3f, 1};
  engine::Color missColor{1, 0.3f, 0.3f, 1};  // stored only
  bool _initialized = false;      // the balanced defaults have been applied

  // Reads every field of the asset's class and its bases, then OnLoad and OnValidate.
  void Read(engine::AssetReader& reader) final;

  // The load step: the balanced defaults, once, for an asset not yet initialised.
  virtual void OnLoad();
  // Every field of the class and its bases back to its default ("Apply Balanced-30s Defaults");
  // `_initialized` is left as it is.
  virtual void ApplyBalancedDefaults();
  // Holds the values within bounds, in a fixed order; every override runs its base first.
  virtual void OnValidate(const ValidationReport& report = {});

 protected:
  ScoringSliderConfig() = default;
  // Reads the fields of this class; every override reads its base's first.
  virtual void ReadFields(engine::AssetReader& reader);

  // Sets `value` to `fixed` and reports the change when they differ.
  static void Adjust(const ValidationReport& report, std::string_view field, float& value, float fixed);
  // Clamps `value` into [lo, hi] through Adjust.
  static void ClampField(const ValidationReport& report, std::string_view field, float& value, float lo, float hi);
  // A float with an inspector bound of `lo` and nothing above it: below it warns.
  static float ReadAtLeast(engine::AssetReader& reader, std::string_view field, float fallback, float lo);
  static engine::Color ReadColor(engine::AssetReader& reader, std::string_view field, engine::Color fallback);
};

}  // namespace SliderScoring::Configs
