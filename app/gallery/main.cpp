// blogger_gallery: the desktop front end around the test screens, for tests and benchmarks.
//   blogger_gallery [--scene Gallery|Layers] [blogger's options]
// It shows the "Gallery" scene, or the one named, instead of the game.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "gallery/Gallery.h"
#include "gallery/Layers.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  // --scene is the gallery's own option; everything else is blogger's.
  std::string scene = gallery::kSceneName;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--scene") {
      if (i + 1 >= argc) {
        std::fputs("blogger_gallery: --scene needs a scene name\n", stderr);
        return 2;
      }
      scene = argv[++i];
      continue;
    }
    args.push_back(argv[i]);
  }
  args.push_back(nullptr);

  std::unique_ptr<platform::Desktop> desktop;
  if (auto exitCode = platform::OpenDesktop(static_cast<int>(args.size()) - 1, args.data(), desktop)) return *exitCode;
  engine::Engine engine(desktop->EngineOptions());
  if (auto exitCode = platform::AttachDesktop(*desktop, engine)) return *exitCode;
  gallery::Register();
  gallery::RegisterLayers();
  if (!engine.Scenes().Has(scene)) {
    std::fprintf(stderr, "blogger_gallery: no scene \"%s\"\n", scene.c_str());
    return 2;
  }
  if (!engine.Scenes().LoadImmediately(scene)) return 1;
  return desktop->Run();
}
