#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

float Canvas::ScaleFactor() const { return Screen::CanvasArea().scale; }

void Canvas::Sync() const {
  if (Owner().Parent()) return;  // only a root canvas is fitted to the screen
  float s = ScaleFactor();
  Vec3 cur = Owner().LocalScale();
  if (cur.x != s || cur.y != s) Owner().SetLocalScale({s, s, 1});
}

}  // namespace engine::ui
