#pragma once
// The app-analytics layer's start-up: a dependency check that answers on a later frame, then a
// start that hands out the app handle. The game sends no events of its own.
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// "Available", "UnavailableMissing", ...: the status as the log shows it.
std::string_view DependencyStatusName(DependencyStatus status);

// The started analytics app; only its existence matters to the game.
struct AnalyticsApp {};

class AnalyticsService {
 public:
  using Continuation = std::function<void(DependencyStatus)>;
  virtual ~AnalyticsService() = default;

  // Checks (and where it can, fixes) what the layer needs. The continuation runs in Phase::Input of a
  // later frame, never inside this call.
  virtual void CheckAndFixDependenciesAsync(Continuation continuation) = 0;
  // Starts the layer and returns its default app.
  virtual std::shared_ptr<AnalyticsApp> Start() = 0;
};

}  // namespace engine
