/*
 * Finds the active camera and maps world positions to the screen's canvas area. The first enabled
 * camera in root order wins, and without one a default view centred on the origin is used.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
DrawProjection ProjectionFor(Vec2 centre, float orthographicSize) {
  ui::Letterbox lb = ui::Screen::CanvasArea();
  // A size of zero or less would divide by zero or flip the view.
  float size = orthographicSize > 0 ? orthographicSize : 1;
  // The size is half the visible height: 5 on a canvas 720 high gives 72 screen units per world
  // unit.
  float scale = lb.area.height / (2 * size);
  Vec2 c = lb.area.Center();
  return {{c.x - centre.x * scale, c.y - centre.y * scale}, scale};
}
}  // namespace

Camera* Camera::Main() {
  if (!Engine::HasCurrent()) return nullptr;
  for (auto& root : Engine::Current().Roots()) {
    if (root->IsDestroyed()) continue;
    for (Camera* c : root->GetComponentsInChildren<Camera>())
      if (c->IsEnabled()) return c;
  }
  return nullptr;
}

DrawProjection Camera::Projection() const { return ProjectionFor(Owner().Position().XY(), orthographicSize); }

DrawProjection Camera::DefaultProjection() { return ProjectionFor({0, 0}, Camera{}.orthographicSize); }

Vec2 Camera::WorldToScreen(Vec3 world) {
  Camera* cam = Main();
  return (cam ? cam->Projection() : DefaultProjection()).ToScreen(world.XY());
}

}  // namespace engine
