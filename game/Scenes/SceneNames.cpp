#include "Scenes/SceneNames.h"

#include "engine/Engine.h"

namespace Scenes {

void RegisterAll() {
  auto& scenes = engine::Engine::Current().Scenes();
  scenes.Register(kStartup, BuildStartupScene);
  scenes.Register(kHome, BuildHomeScene);
  scenes.Register(kForest, BuildForestScene);
}

}  // namespace Scenes
