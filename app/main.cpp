// The blogger executable: the desktop front end around the game's scenes.
#include <cstdio>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/AppOptions.h"
#include "engine/Engine.h"
#include "engine/persist/FilePreferenceStore.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(argc, argv, desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  desktop->Attach(engine);

  // Sound starts here, once the engine exists and before the first scene: platform::StartAudio(...).

  // The player's progress lives in the data directory.
  const engine::AppOptions& options = engine::AppOptions::Current();
  engine::PreferenceStore::SetShared(std::make_shared<engine::FilePreferenceStore>(options.dataDir));

  Scenes::RegisterAll();
  // Every problem of the data assets is logged; any one stops start-up.
  const auto dataDir = options.assetsDir.empty() ? CodeBase::DefaultDataDirectory()
                                                 : std::filesystem::path(options.assetsDir) / "data";
  if (!CodeBase::LoadGameData(dataDir).empty()) {
    std::fputs("blogger: the data assets have errors\n", stderr);
    return 1;
  }
  if (!engine.Scenes().LoadImmediately(Scenes::kStartup)) {
    std::fputs("blogger: the start-up scene cannot be loaded\n", stderr);
    return 1;
  }
  return desktop->Run();
}
