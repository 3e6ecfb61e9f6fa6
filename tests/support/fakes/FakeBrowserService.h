#pragma once
// A stand-in system browser: records every link that passed the web-link check.
#include <string>
#include <vector>

#include "engine/services/BrowserService.h"

namespace testsupport {

class FakeBrowserService final : public engine::BrowserService {
 public:
  std::vector<std::string> opened;
  bool platformSucceeds = true;  // false: the platform fails to open what it is handed

 protected:
  bool OpenWebLink(const std::string& link) override {
    opened.push_back(link);
    return platformSucceeds;
  }
};

}  // namespace testsupport
