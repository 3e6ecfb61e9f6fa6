#pragma once
// The desktop's system browser: SDL's link opener, which hands the link to the desktop's own
// handler as one argument, never through a shell. A headless run shows no windows, so it only
// logs the link.
#include <string>

#include "engine/services/BrowserService.h"

namespace platform {

class DesktopBrowserService final : public engine::BrowserService {
 public:
  explicit DesktopBrowserService(bool headless) : headless_(headless) {}

 protected:
  bool OpenWebLink(const std::string& link) override;

 private:
  bool headless_;
};

}  // namespace platform
