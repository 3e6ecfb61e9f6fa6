/*
 * Has the analytics layer check its dependencies, then starts it and keeps the app handle; with no
 * layer or a failed check it only logs and _app stays null.
 */
#include "CodeBase/Infrastructure/AnalyticsService.h"

#include <string>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/services/Services.h"

namespace CodeBase {

void AnalyticsService::InitializeAppSdk() {
  engine::AnalyticsService* sdk = engine::Services::Analytics();
  if (!sdk) {
    engine::Log::Warning("Analytics: no analytics layer is installed");
    return;
  }
  // The callback can outlive this component; the Ref then yields null and the layer is not
  // started.
  engine::Ref<AnalyticsService> self(this);
  sdk->CheckAndFixDependenciesAsync([self, sdk](engine::DependencyStatus dependencyStatus) {
    if (dependencyStatus != engine::DependencyStatus::Available) {
      engine::Log::Error("Could not resolve all analytics dependencies: " +
                         std::string(engine::DependencyStatusName(dependencyStatus)));
      return;
    }
    if (AnalyticsService* service = self.Get()) service->_app = sdk->Start();
  });
}

}  // namespace CodeBase
