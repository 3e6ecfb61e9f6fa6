// The blogger executable: the desktop front end around the game's scenes.
#include <cstdio>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "platform/Launch.h"
#include "platform/SdlAudioDevice.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(argc, argv, desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  desktop->Attach(engine);

  // Sound starts once the engine exists and before the first scene; without a device it is silent.
  auto audio = platform::StartAudio(engine::AudioMixer::Main(), !desktop->Options().app.realTime);

  Scenes::RegisterAll();
  // The data assets (balancing, the audio tables, ...): a malformed one stops start-up.
  if (!CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty()) {
    std::fputs("blogger: the game's data assets have errors (see above)\n", stderr);
    return 1;
  }
  if (!engine.Scenes().LoadImmediately(Scenes::kStartup)) {
    std::fputs("blogger: the start-up scene cannot be loaded\n", stderr);
    return 1;
  }
  return desktop->Run();
}
