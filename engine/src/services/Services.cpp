#include "engine/services/Services.h"

namespace engine {

namespace {
AdsService* gAds = nullptr;
AnalyticsService* gAnalytics = nullptr;
NotificationService* gNotifications = nullptr;
}  // namespace

AdsService* Services::Ads() { return gAds; }
AnalyticsService* Services::Analytics() { return gAnalytics; }
NotificationService* Services::Notifications() { return gNotifications; }
void Services::SetAds(AdsService* service) { gAds = service; }
void Services::SetAnalytics(AnalyticsService* service) { gAnalytics = service; }
void Services::SetNotifications(NotificationService* service) { gNotifications = service; }

ScopedServices::ScopedServices(AdsService* ads, AnalyticsService* analytics, NotificationService* notifications)
    : ads_(gAds), analytics_(gAnalytics), notifications_(gNotifications) {
  gAds = ads;
  gAnalytics = analytics;
  gNotifications = notifications;
}

ScopedServices::~ScopedServices() {
  gAds = ads_;
  gAnalytics = analytics_;
  gNotifications = notifications_;
}

}  // namespace engine
