/*
 * Answers the dependency check with Available through the engine's queue and gives out a new
 * AnalyticsApp at each start.
 */
#include "platform/services/DesktopAnalyticsService.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

void DesktopAnalyticsService::CheckAndFixDependenciesAsync(Continuation continuation) {
  // A service destroyed before the queued call runs leaves this token expired, and the
  // continuation is skipped.
  std::weak_ptr<int> alive = alive_;
  engine::Engine::Current().Post([alive, continuation = std::move(continuation)] {
    if (alive.lock()) continuation(engine::DependencyStatus::Available);
  });
}

std::shared_ptr<engine::AnalyticsApp> DesktopAnalyticsService::Start() {
  engine::Log::Debug("Analytics: started");
  return std::make_shared<engine::AnalyticsApp>();
}

}  // namespace platform
