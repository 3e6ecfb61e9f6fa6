#pragma once
// The two roots every content scene is built on: `World`, with the camera whose background
// colour fills the screen behind the world objects, and `UI`, the interface canvas drawn over
// them. The canvas has no background of its own, so the world shows wherever no panel lies.
#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace Scenes {

struct ContentRoots {
  engine::ui::RectTransform* ui = nullptr;
  engine::GameObject* world = nullptr;
  engine::Camera* camera = nullptr;  // `World/Camera`
};

ContentRoots BuildContentRoots(engine::Color background);

}  // namespace Scenes
