#pragma once
// Where the game finds the platform's services. The binary installs the desktop ones before the
// first scene; tests install fakes. An uninstalled service reads null, and its users say so.
namespace engine {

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

// Installs services for one scope and puts back what was there before (tests, the binary's main).
class ScopedServices {
 public:
  ScopedServices(AdsService* ads, AnalyticsService* analytics, NotificationService* notifications);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  AdsService* ads_;
  AnalyticsService* analytics_;
  NotificationService* notifications_;
};

}  // namespace engine
