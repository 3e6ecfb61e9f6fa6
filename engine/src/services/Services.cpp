#include "engine/services/Services.h"

#include "engine/Engine.h"
#include "engine/RunContext.h"

namespace engine {

AdsService* Services::Ads() { return Engine::CurrentContext("Services::Ads").services.ads; }
AnalyticsService* Services::Analytics() { return Engine::CurrentContext("Services::Analytics").services.analytics; }
NotificationService* Services::Notifications() {
  return Engine::CurrentContext("Services::Notifications").services.notifications;
}
void Services::SetAds(AdsService* service) { Engine::CurrentContext("Services::SetAds").services.ads = service; }
void Services::SetAnalytics(AnalyticsService* service) {
  Engine::CurrentContext("Services::SetAnalytics").services.analytics = service;
}
void Services::SetNotifications(NotificationService* service) {
  Engine::CurrentContext("Services::SetNotifications").services.notifications = service;
}

ScopedServices::ScopedServices(AdsService* ads, AnalyticsService* analytics, NotificationService* notifications)
    : engine_(&Engine::Current("ScopedServices")) {
  ServiceSet& s = engine_->Context().services;
  ads_ = s.ads;
  analytics_ = s.analytics;
  notifications_ = s.notifications;
  s = {ads, analytics, notifications};
}

ScopedServices::~ScopedServices() { engine_->Context().services = {ads_, analytics_, notifications_}; }

}  // namespace engine
