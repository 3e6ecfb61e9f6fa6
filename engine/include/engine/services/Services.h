#pragma once
// Where the game finds the platform's services: the current engine's. The binary installs the
// desktop ones before the first scene; tests install fakes. An uninstalled service reads null,
// and its users say so.
namespace engine {

class Engine;
class AdsService;
class AnalyticsService;
class NotificationService;

class Services {
 public:
  static AdsService* Ads();
  static AnalyticsService* Analytics();
  static NotificationService* Notifications();

  static void SetAds(AdsService* service);
  static void SetAnalytics(AnalyticsService* service);
  static void SetNotifications(NotificationService* service);
};

// Installs services on the current engine for one scope and puts back what was there before
// (tests, the binary's main). The engine must outlive the scope.
class ScopedServices {
 public:
  ScopedServices(AdsService* ads, AnalyticsService* analytics, NotificationService* notifications);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Engine* engine_;
  AdsService* ads_ = nullptr;
  AnalyticsService* analytics_ = nullptr;
  NotificationService* notifications_ = nullptr;
};

}  // namespace engine
