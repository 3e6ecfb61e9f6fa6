// The home scene: the room's background on the scene's canvas.
#include "Scenes/CornerButtons.h"
#include "Scenes/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

void BuildHomeScene() {
  auto& canvas = engine::ui::RectTransform::Create("HomeCanvas");
  canvas.Owner().AddComponent<engine::ui::Canvas>();
  auto& room = engine::ui::RectTransform::Create("Room", canvas);
  room.Stretch();
  room.Owner().AddComponent<engine::ui::Image>().color = engine::Color::FromHex("#F4EDE4");
  BuildCornerButtons(canvas);
}

}  // namespace Scenes
