// The blogger executable: the desktop front end around the game's scenes.
#include <cstdio>

#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(argc, argv, desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  desktop->Attach(engine);

  // Sound starts here, once the engine exists and before the first scene: platform::StartAudio(...).

  Scenes::RegisterAll();
  if (!engine.Scenes().LoadImmediately(Scenes::kStartup)) {
    std::fputs("blogger: the start-up scene cannot be loaded\n", stderr);
    return 1;
  }
  return desktop->Run();
}
