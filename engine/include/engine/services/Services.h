#pragma once
// Where the game finds the platform's services: the current engine's. The binary installs the
// desktop ones before the first scene; tests install fakes. An uninstalled service reads null, and its users say so; the
// wall clock is the exception: every platform has one, so without an installed clock the game
// reads the system's.
namespace engine {

class Engine;
class AdsService;
class AnalyticsService;
class BrowserService;
class NotificationService;
class WallClock;

class Services {
 public:
  static AdsService* Ads();
  static AnalyticsService* Analytics();
  static BrowserService* Browser();
  static NotificationService* Notifications();
  // The one UTC clock of the game: purchase cooldowns, reminder times, the dates of kept-aside files.
  static WallClock& Clock();

  static void SetAds(AdsService* service);
  static void SetAnalytics(AnalyticsService* service);
  static void SetBrowser(BrowserService* service);
  static void SetNotifications(NotificationService* service);
  static void SetClock(WallClock* clock);  // null: the system clock
};

// Everything ScopedServices installs at once; what is left null reads as uninstalled.
struct ServiceSet {
  AdsService* ads = nullptr;
  AnalyticsService* analytics = nullptr;
  NotificationService* notifications = nullptr;
  BrowserService* browser = nullptr;
  WallClock* clock = nullptr;  // null: the system clock
};

// Installs services on the current engine for one scope and puts back what was there before
// (the binary's main). The engine must outlive the scope.
class ScopedServices {
 public:
  explicit ScopedServices(const ServiceSet& services);
  ScopedServices(AdsService* ads, AnalyticsService* analytics, NotificationService* notifications)
      : ScopedServices(ServiceSet{ads, analytics, notifications}) {}
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Engine* engine_;
  ServiceSet previous_;
};

}  // namespace engine
