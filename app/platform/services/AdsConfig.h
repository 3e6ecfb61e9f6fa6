#pragma once
// The desktop ads layer's settings, from assets/config/ads.json: the advertisement units and how
// long the simulated advertisements run. The identifiers are never logged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AdsConfig {
  std::string appKey;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string bannerUnit;
  double interstitialSeconds = 0;  // until the interstitial can be closed
  double rewardedSeconds = 0;      // until the rewarded one counts as watched

  // One message per problem, each naming the file and the field; none on success. Negative
  // durations warn and count as 0.
  static std::optional<AdsConfig> Load(const std::filesystem::path& file, std::vector<std::string>* errors);
};

}  // namespace platform
