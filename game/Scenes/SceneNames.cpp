#include "Scenes/SceneNames.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Scenes {

void RegisterAll() {
  auto& scenes = engine::Engine::Current().Scenes();
  scenes.Register(kStartup, [] { engine::GameObject::Create("Bootstrap"); });
  scenes.Register(kHome, [] { engine::GameObject::Create("Room"); });
  scenes.Register(kForest, [] { engine::GameObject::Create("Forest"); });
}

}  // namespace Scenes
