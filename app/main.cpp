// The blogger executable: the desktop front end around the game's scenes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "platform/Launch.h"
#include "platform/services/DesktopServices.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(argc, argv, desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  desktop->Attach(engine);

  // Advertisements, analytics and notifications, for the game to find before its first scene.
  const engine::AppOptions& app = engine::AppOptions::Current();
  platform::DesktopServices services;
  std::vector<std::string> errors;
  if (!services.Open(app.assetsDir, app.dataDir, &errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "blogger: %s\n", e.c_str());
    return 1;
  }

  // Sound starts here, once the engine exists and before the first scene: platform::StartAudio(...).

  Scenes::RegisterAll();
  // The data assets name scenes, so they load once the scenes are registered; a malformed one
  // stops the game here (the loader has logged each problem with file and field).
  if (!CodeBase::LoadGameData(std::filesystem::path(app.assetsDir) / "data").empty()) {
    std::fputs("blogger: the data assets in assets/data have errors (see above)\n", stderr);
    return 1;
  }
  if (!engine.Scenes().LoadImmediately(Scenes::kStartup)) {
    std::fputs("blogger: the start-up scene cannot be loaded\n", stderr);
    return 1;
  }
  return desktop->Run();
}
