#pragma once
// Desktop analytics: everything it depends on is always there; the start is logged at debug.
#include <memory>

#include "engine/services/AnalyticsService.h"

namespace platform {

class DesktopAnalyticsService final : public engine::AnalyticsService {
 public:
  void CheckAndFixDependenciesAsync(Continuation continuation) override;
  std::shared_ptr<engine::AnalyticsApp> Start() override;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
