#pragma once
// The desktop's ads, analytics, notification and browser layers and the system's UTC clock, built
// and installed for the game (engine::Services) for as long as this object lives. Needs a current
// engine.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "platform/services/DesktopAdsService.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopBrowserService.h"
#include "platform/services/DesktopNotificationService.h"

namespace platform {

class DesktopServices {
 public:
  DesktopServices() = default;
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // Reads <assets>/config/ads.json; false with one message per problem (start-up stops then).
  // A headless run's browser only logs the links it is asked to open.
  bool Open(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
            std::vector<std::string>* errors);

  DesktopAdsService* Ads() const { return ads_.get(); }
  DesktopNotificationService* Notifications() const { return notifications_.get(); }
  DesktopBrowserService* Browser() const { return browser_.get(); }

 private:
  std::unique_ptr<DesktopAdsService> ads_;
  std::unique_ptr<DesktopAnalyticsService> analytics_;
  std::unique_ptr<DesktopNotificationService> notifications_;
  std::unique_ptr<DesktopBrowserService> browser_;
  std::optional<engine::ScopedServices> installed_;
};

}  // namespace platform
