#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// A sprite centred on its object, `size` world units, tinted by `color` and the material tint.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};
  bool flipX = false;

  void Draw(DrawList& out, const DrawProjection& projection) const override;
};

}  // namespace engine
