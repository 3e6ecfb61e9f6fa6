#pragma once
// A stand-in analytics layer: the dependency check answers with `status` on the next frame.
#include <memory>

#include "engine/Engine.h"
#include "engine/services/AnalyticsService.h"

namespace testsupport {

class FakeAnalyticsService final : public engine::AnalyticsService {
 public:
  engine::DependencyStatus status = engine::DependencyStatus::Available;
  int checks = 0;
  int starts = 0;

  void CheckAndFixDependenciesAsync(Continuation continuation) override {
    ++checks;
    std::weak_ptr<int> alive = alive_;
    engine::Engine::Current().Post([this, alive, continuation] {
      if (alive.lock()) continuation(status);
    });
  }
  std::shared_ptr<engine::AnalyticsApp> Start() override {
    ++starts;
    return std::make_shared<engine::AnalyticsApp>();
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace testsupport
