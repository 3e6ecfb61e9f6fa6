// The blogger executable: the desktop front end around the game's scenes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/AppOptions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/persist/DataFolderLock.h"
#include "engine/persist/FilePreferenceStore.h"
#include "platform/Launch.h"
#include "platform/SdlAudioDevice.h"
#include "platform/services/DesktopServices.h"

int main(int argc, char** argv) {
  // The clip files are checked on worker threads while SDL starts and the window opens; the data
  // load below then finds the answers instead of decoding on the way to the first frame.
  auto clipChecks = engine::AudioClipLoader::StartCheckAhead(platform::AssetsDir());
  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(argc, argv, desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  if (auto exitCode = platform::AttachDesktop(*desktop, engine)) return *exitCode;

  const engine::AppOptions& app = engine::AppOptions::Current();
  // One game at a time on a data folder: a second one would overwrite the first one's progress.
  engine::DataFolderLock dataFolderLock;
  if (std::string error; !dataFolderLock.Acquire(app.dataDir, error)) {
    std::fprintf(stderr, "blogger: %s\n", engine::Log::Printable(error).c_str());
    return 1;
  }

  // Advertisements, analytics, notifications, the browser and the wall clock, for the game to find
  // before its first scene.
  platform::DesktopServices services;
  std::vector<std::string> errors;
  if (!services.Open(app.assetsDir, app.dataDir, &errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "blogger: %s\n", engine::Log::Printable(e).c_str());
    return 1;
  }

  // Sound starts once the engine exists and before the first scene; without a device it is silent.
  auto audio = platform::StartAudio(engine::AudioMixer::Main(), !desktop->Options().app.realTime);

  // The player's progress lives in the data directory.
  auto store = std::make_shared<engine::FilePreferenceStore>(app.dataDir);
  engine::PreferenceStore::SetShared(store);

  Scenes::RegisterAll();
  clipChecks.reset();
  // Every problem of the data assets is logged; any one stops start-up.
  if (!CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty()) {
    std::fputs("blogger: the game's data assets have errors (see above)\n", stderr);
    return 1;
  }
  // Every scene is built once without waking it, so a missing reference in any of them is
  // logged now rather than when the player first travels there.
  const int checked = engine.Scenes().AssembleAllForCheck();
  engine::Log::Debug("Scenes checked for missing references: " + std::to_string(checked) + ", missing " +
                     std::to_string(engine.Scenes().MissingReferences()));
  if (!engine.Scenes().LoadImmediately(Scenes::kStartup)) {
    std::fputs("blogger: the start-up scene cannot be loaded\n", stderr);
    return 1;
  }
  const int exitCode = desktop->Run();
  // The game has shut down; the sound it would still play is not wanted.
  audio->ReleaseForExit();
  if (exitCode == 0 && store->LastFlushFailed()) {
    std::fputs("blogger: the last save failed (see above); progress since the last good save is not kept\n", stderr);
    return 1;
  }
  return exitCode;
}
