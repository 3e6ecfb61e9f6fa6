#pragma once
// The two round buttons just below the header of every content scene that show the service
// root's settings and credits panels.
namespace engine::ui {
class Button;
class RectTransform;
}

namespace Scenes {

struct CornerButtons {
  engine::ui::Button* settings = nullptr;
  engine::ui::Button* credits = nullptr;
};

// Builds `Corner` with its `Settings` and `Credits` buttons under the scene's interface root;
// their clicks show the service root's panels (a scene controller may take them over).
CornerButtons BuildCornerButtons(engine::ui::RectTransform& ui);

}  // namespace Scenes
