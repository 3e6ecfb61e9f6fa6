/*
 * Binds each scene name to a builder that runs when its callback is called, with a SceneCheck made
 * for that same name.
 */
#include "Scenes/SceneNames.h"

#include "Scenes/SceneCheck.h"
#include "engine/Engine.h"

namespace Scenes {

void RegisterAll() {
  auto& scenes = engine::Engine::Current().Scenes();
  scenes.Register(kStartup, [] { BuildStartupScene(SceneCheck(kStartup)); });
  scenes.Register(kHome, [] { BuildHomeScene(SceneCheck(kHome)); });
  scenes.Register(kForest, [] { BuildForestScene(SceneCheck(kForest)); });
}

}  // namespace Scenes
