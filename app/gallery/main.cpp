// blogger_gallery: the desktop front end around the widget gallery, for tests and benchmarks.
// It takes blogger's options and shows the "Gallery" scene instead of the game.
#include "engine/Engine.h"
#include "gallery/Gallery.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(argc, argv, desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  if (auto exitCode = platform::AttachDesktop(*desktop, engine)) return *exitCode;
  gallery::Register();
  if (!engine.Scenes().LoadImmediately(gallery::kSceneName)) return 1;
  return desktop->Run();
}
