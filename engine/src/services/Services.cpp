#include "engine/services/Services.h"

#include "engine/Time.h"

namespace engine {

namespace {
ServiceSet gInstalled;
}  // namespace

AdsService* Services::Ads() { return gInstalled.ads; }
AnalyticsService* Services::Analytics() { return gInstalled.analytics; }
BrowserService* Services::Browser() { return gInstalled.browser; }
NotificationService* Services::Notifications() { return gInstalled.notifications; }
WallClock& Services::Clock() { return gInstalled.clock ? *gInstalled.clock : WallClock::System(); }

void Services::SetAds(AdsService* service) { gInstalled.ads = service; }
void Services::SetAnalytics(AnalyticsService* service) { gInstalled.analytics = service; }
void Services::SetBrowser(BrowserService* service) { gInstalled.browser = service; }
void Services::SetNotifications(NotificationService* service) { gInstalled.notifications = service; }
void Services::SetClock(WallClock* clock) { gInstalled.clock = clock; }

ScopedServices::ScopedServices(const ServiceSet& services) : previous_(gInstalled) { gInstalled = services; }

ScopedServices::~ScopedServices() { gInstalled = previous_; }

}  // namespace engine
