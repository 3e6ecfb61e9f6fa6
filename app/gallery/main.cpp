// blogger_gallery: the desktop front end around the widget gallery, for tests and benchmarks.
// It takes blogger's options and shows the "Gallery" scene instead of the game.
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "gallery/Gallery.h"
#include "platform/Desktop.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  platform::CommandLine commandLine;
  if (auto exitCode = platform::ReadCommandLine(argc, argv, commandLine)) return *exitCode;
  platform::Desktop desktop(commandLine);
  std::string error;
  if (!desktop.Open(error)) {
    std::fprintf(stderr, "blogger_gallery: %s\n", error.c_str());
    return 1;
  }
  engine::Engine engine(desktop.EngineOptions());
  desktop.Attach(engine);
  gallery::Register();
  if (!engine.Scenes().LoadImmediately(gallery::kSceneName)) return 1;
  return desktop.Run();
}
