#pragma once
// Starts the app-analytics layer on its first frame: lets it check what it depends on and keeps
// its app handle when all is there. Nothing waits for it.
#include <memory>

#include "engine/Component.h"
#include "engine/services/AnalyticsService.h"

namespace CodeBase {

class AnalyticsService : public engine::Component {
 public:
  void Start() override { InitializeAppSdk(); }

  bool HasApp() const { return _app != nullptr; }

 private:
  void InitializeAppSdk();

  std::shared_ptr<engine::AnalyticsApp> _app;
  [[maybe_unused]] bool _isInitialized = false;
};

}  // namespace CodeBase
