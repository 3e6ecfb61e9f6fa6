/*
 * Draws a sprite as one textured quad centred on its object's origin. The corners pass through the
 * object's transform and then the projection, and the colour is multiplied by the material's tint.
 */
#include "engine/render/SpriteRenderer.h"

#include "Geometry.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SpriteRenderer::Draw(DrawList& out, const DrawProjection& projection) const {
  Color c = Multiply(color, Tint());
  if (c.a <= 0) return;
  const GameObject& o = Owner();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec2 local[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
  Vec2 q[4];
  for (int i = 0; i < 4; ++i) q[i] = projection.ToScreen(o.TransformPoint(local[i]));
  // Flipping swaps u between the left and right corners; the corner positions stay the same.
  const Vec2 uv[4] = {{flipX ? 1.0f : 0.0f, 1}, {flipX ? 1.0f : 0.0f, 0}, {flipX ? 0.0f : 1.0f, 0}, {flipX ? 0.0f : 1.0f, 1}};
  DrawCommand& cmd = geom::NewGeometry(out, sprite);
  geom::AddQuad(cmd, q, c, uv);
}

}  // namespace engine
