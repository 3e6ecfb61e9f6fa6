/*
 * Gives access to the services installed in the current engine's context. Apart from the clock,
 * getters return the stored pointer, which may be null, and setters replace just that pointer.
 * ScopedServices swaps the whole set for as long as it lives.
 */
#include "engine/services/Services.h"

#include "engine/Engine.h"
#include "engine/RunContext.h"
#include "engine/Time.h"

namespace engine {

namespace {
ServiceSet& Installed(const char* call) { return Engine::CurrentContext(call).services; }
}  // namespace

AdsService* Services::Ads() { return Installed("Services::Ads").ads; }
AnalyticsService* Services::Analytics() { return Installed("Services::Analytics").analytics; }
BrowserService* Services::Browser() { return Installed("Services::Browser").browser; }
NotificationService* Services::Notifications() { return Installed("Services::Notifications").notifications; }
// Returns a reference, as there is a fallback: after SetClock(nullptr) the system clock is used
// again.
WallClock& Services::Clock() {
  // Every platform has a clock, also before an engine exists (a store opened at start-up).
  WallClock* installed = Engine::HasCurrent() ? Engine::Current().Context().services.clock : nullptr;
  return installed ? *installed : WallClock::System();
}

void Services::SetAds(AdsService* service) { Installed("Services::SetAds").ads = service; }
void Services::SetAnalytics(AnalyticsService* service) { Installed("Services::SetAnalytics").analytics = service; }
void Services::SetBrowser(BrowserService* service) { Installed("Services::SetBrowser").browser = service; }
void Services::SetNotifications(NotificationService* service) {
  Installed("Services::SetNotifications").notifications = service;
}
void Services::SetClock(WallClock* clock) { Installed("Services::SetClock").clock = clock; }

// The old set is copied before the body overwrites it. The engine is remembered so that the
// destructor restores the same one, which therefore has to outlive this object.
ScopedServices::ScopedServices(const ServiceSet& services)
    : engine_(&Engine::Current("ScopedServices")), previous_(engine_->Context().services) {
  engine_->Context().services = services;
}

// Also undoes any setter calls made in the meantime. Nested scopes have to end in reverse order.
ScopedServices::~ScopedServices() { engine_->Context().services = previous_; }

}  // namespace engine
