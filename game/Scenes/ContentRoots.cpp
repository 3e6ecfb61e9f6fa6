/*
 * Builds the skeleton of a scene: a world root with the camera as its child, and a separate root
 * for the interface canvas, returned as plain pointers for the caller to hang content on.
 */
#include "Scenes/ContentRoots.h"

#include "Scenes/CanvasOrder.h"
#include "Scenes/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

ContentRoots BuildContentRoots(engine::Color background) {
  ContentRoots roots;
  roots.world = &engine::GameObject::Create(kWorldRoot);
  roots.camera = &engine::GameObject::Create("Camera", roots.world).AddComponent<engine::Camera>();
  roots.camera->background = background;
  roots.ui = &engine::ui::RectTransform::Create(kUiRoot);
  roots.ui->Owner().AddComponent<engine::ui::Canvas>().sortingOrder = kContentCanvasOrder;
  return roots;
}

}  // namespace Scenes
