#include "engine/AppOptions.h"

namespace engine {

AppOptions& AppOptions::Current() {
  static AppOptions options;
  return options;
}

}  // namespace engine
