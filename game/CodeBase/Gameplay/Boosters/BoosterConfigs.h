#pragma once
// The booster giver's schedule and limits ("Data/Boosters/Configs"); every time in game seconds.
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class BoosterConfigs : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Boosters/Configs";

  int _maxAvailable = 2;                   // most offers on show at once
  int _maxActive = 2;                      // most timed boosters running at once
  float _firstGiveDelaySeconds = 10;       // construction to the first offer; below 0 counts as 0
  float _giveIntervalSeconds = 30;         // between two offer attempts
  float _availableLifetimeSeconds = 60;    // how long an offer stays on show

  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
