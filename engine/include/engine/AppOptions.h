#pragma once
// What the command line decided, for the game to read (the ads rule reads noAds, the preference
// store the data directory). The binary fills the engine's before the first scene; tests set it
// directly.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
  std::string dataDir;                // preferences and reminders live here
  bool headless = false;              // no visible window, software rendering
  bool realTime = true;               // false: a manual clock advanced by fixedStep per frame
  double fixedStep = 1.0 / 60.0;      // seconds per frame when !realTime
  std::optional<std::uint64_t> seed;  // the initial state of Random::Shared(), if given
  bool noAds = false;                 // the game's noAds
  std::optional<std::string> locale;  // the locale asked for on the command line
  std::string assetsDir;              // where assets/ was found

  // The current engine's options.
  static AppOptions& Current();
};

}  // namespace engine
