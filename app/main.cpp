// The blogger executable: the desktop front end around the game's scenes.
#include <cstdio>
#include <string>

#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "platform/Desktop.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  platform::CommandLine commandLine;
  if (auto exitCode = platform::ReadCommandLine(argc, argv, commandLine)) return *exitCode;

  platform::Desktop desktop(commandLine);
  std::string error;
  if (!desktop.Open(error)) {
    std::fprintf(stderr, "blogger: %s\n", error.c_str());
    return 1;
  }
  engine::Engine engine(desktop.EngineOptions());
  desktop.Attach(engine);

  // Sound starts here, once the engine exists and before the first scene: platform::StartAudio(...).

  Scenes::RegisterAll();
  if (!engine.Scenes().LoadImmediately(Scenes::kStartup)) {
    std::fprintf(stderr, "blogger: the start-up scene cannot be loaded\n");
    return 1;
  }
  return desktop.Run();
}
