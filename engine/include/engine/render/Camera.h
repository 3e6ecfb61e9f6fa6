#pragma once
#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

// The one orthographic camera of the room: its object's position is the view centre and
// `orthographicSize` is half the view height in world units, mapped onto the canvas rectangle.
class Camera : public Component {
 public:
  float orthographicSize = 9.6f;
  Color background = Color::FromHex("#F4EDE4");

  // The live camera first found from the roots, or null.
  static Camera* Main();
  DrawProjection Projection() const;
  // World → screen pixels (y up); with no camera the default view centred on the origin.
  static Vec2 WorldToScreen(Vec3 world);
  static DrawProjection DefaultProjection();
};

}  // namespace engine
