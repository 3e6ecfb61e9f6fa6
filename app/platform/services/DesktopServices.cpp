/*
 * Owns the desktop layers and lends them to the game as one set of plain pointers. The settings
 * are loaded first, so a bad file returns before any layer is built or installed.
 */
#include "platform/services/DesktopServices.h"

#include "engine/AppOptions.h"
#include "engine/Time.h"
#include "platform/services/AdOverlayWidgets.h"

namespace platform {

bool DesktopServices::Open(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                           std::vector<std::string>* errors) {
  std::optional<AdsConfig> config = AdsConfig::Load(assetsDir / "config" / "ads.json", errors);
  if (!config) return false;
  ads_ = std::make_unique<DesktopAdsService>(std::move(*config), std::make_unique<AdOverlayWidgets>());
  analytics_ = std::make_unique<DesktopAnalyticsService>();
  notifications_ = std::make_unique<DesktopNotificationService>(dataDir);
  browser_ = std::make_unique<DesktopBrowserService>(engine::AppOptions::Current().headless);
  // Comes last because the set takes the pointers of the layers built above, which must outlive
  // it.
  installed_.emplace(engine::ServiceSet{.ads = ads_.get(),
                                        .analytics = analytics_.get(),
                                        .notifications = notifications_.get(),
                                        .browser = browser_.get(),
                                        .clock = &engine::WallClock::System()});
  return true;
}

DesktopServices::~DesktopServices() {
  // The installed set goes before the layers it points to. The ads layer follows, ahead of the
  // other layers, which the members' own destruction releases.
  installed_.reset();
  ads_.reset();
}

}  // namespace platform
