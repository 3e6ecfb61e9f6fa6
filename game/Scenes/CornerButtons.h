#pragma once
// The two round buttons just below the header of every content scene that show the service
// root's settings and credits panels.
namespace engine::ui {
class RectTransform;
}

namespace Scenes {

// Builds `Corner` with its `Settings` and `Credits` buttons under the scene's interface root.
void BuildCornerButtons(engine::ui::RectTransform& ui);

}  // namespace Scenes
