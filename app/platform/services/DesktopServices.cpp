#include "platform/services/DesktopServices.h"

#include "platform/services/AdOverlayWidgets.h"

namespace platform {

bool DesktopServices::Open(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                           std::vector<std::string>* errors) {
  std::optional<AdsConfig> config = AdsConfig::Load(assetsDir / "config" / "ads.json", errors);
  if (!config) return false;
  ads_ = std::make_unique<DesktopAdsService>(std::move(*config), std::make_unique<AdOverlayWidgets>());
  analytics_ = std::make_unique<DesktopAnalyticsService>();
  notifications_ = std::make_unique<DesktopNotificationService>(dataDir);
  installed_.emplace(ads_.get(), analytics_.get(), notifications_.get());
  return true;
}

DesktopServices::~DesktopServices() {
  installed_.reset();
  ads_.reset();
}

}  // namespace platform
