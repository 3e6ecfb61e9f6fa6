// The forest scene: its background, sky over a lake, on the scene's canvas.
#include "Scenes/CornerButtons.h"
#include "Scenes/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

void BuildForestScene() {
  auto& canvas = engine::ui::RectTransform::Create("ForestCanvas");
  canvas.Owner().AddComponent<engine::ui::Canvas>();
  auto& forest = engine::ui::RectTransform::Create("Forest", canvas);
  forest.Stretch();
  forest.Owner().AddComponent<engine::ui::Image>().color = engine::Color::FromHex("#BFE3F2");
  auto& lake = engine::ui::RectTransform::Create("Lake", forest);
  lake.SetAnchors({0, 0}, {1, 0.35f});
  lake.SetSizeDelta({0, 0});
  lake.Owner().AddComponent<engine::ui::Image>().color = engine::Color::FromHex("#3DA5FF");
  BuildCornerButtons(canvas);
}

}  // namespace Scenes
