#pragma once
// The system browser. Links come from scene data and may be edited by anyone who ships a copy of
// it, so only a plain web link reaches the platform: `http://` or `https://` (either case) with a
// host, and no whitespace or control character anywhere. Anything else is logged as a warning
// and opened nowhere; the platform is never asked to guess what another kind of link means.
#include <string>
#include <string_view>

namespace engine {

class BrowserService {
 public:
  virtual ~BrowserService() = default;

  // Hands `link` to the platform's link opener if it is a web link. True when the platform took
  // it; false (with a warning) when it was refused here or by the platform.
  bool Open(std::string_view link);

  // Whether `link` is a web link as Open accepts it.
  static bool IsWebLink(std::string_view link);

 protected:
  // Opens a link that passed IsWebLink; false (with its own warning) when the platform fails.
  virtual bool OpenWebLink(const std::string& link) = 0;
};

}  // namespace engine
