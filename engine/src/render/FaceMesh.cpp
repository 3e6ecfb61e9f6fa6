#include "engine/render/FaceMesh.h"

#include <cmath>

#include "Geometry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

float FaceMesh::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= BlendShapeCount()) return 0;
  return weights_[static_cast<std::size_t>(index)];
}

void FaceMesh::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) {
    Log::WarningOnce("FaceMesh.blendShape" + std::to_string(index), "SetBlendShapeWeight: no blend shape " + std::to_string(index));
    return;
  }
  weights_[static_cast<std::size_t>(index)] = std::isnan(weight) ? 0.0f : Clamp(weight, 0, 100);
}

// The face in local units of `size`: (0, 0) is its centre, ±0.5 its edges.
void FaceMesh::Draw(DrawList& out, const DrawProjection& projection) const {
  Color tint = Tint();
  Color c{featureColor.r * tint.r, featureColor.g * tint.g, featureColor.b * tint.b, featureColor.a * tint.a};
  if (c.a <= 0) return;
  const GameObject& o = Owner();
  auto map = [&](Vec2 p) { return projection.ToScreen(o.TransformPoint({p.x * size.x, p.y * size.y})); };
  const float sad = weights_[kSad] / 100, angry = weights_[kAngry] / 100, happy = weights_[kHappy] / 100;
  const float closed = weights_[kBlink] / 100;
  Vec2 unit = map({1, 0}) - map({0, 0});
  float pxPerUnit = std::sqrt(unit.x * unit.x + unit.y * unit.y);
  float stroke = 0.035f * pxPerUnit;

  DrawCommand& cmd = geom::NewGeometry(out);
  for (float side : {-1.0f, 1.0f}) {
    // Eyes: round when open, a flat line when closed.
    Vec2 eye{side * 0.2f, 0.08f};
    float open = 1 - closed;
    geom::AddEllipse(cmd, eye, {0.07f, std::max(0.07f * open, 0.012f)}, c, map, 20);
    // Brows: inner ends rise when sad and drop when angry.
    float inner = 0.27f + 0.07f * sad - 0.08f * angry, outer = 0.25f - 0.02f * sad + 0.02f * angry;
    geom::AddPolyline(cmd, {map({side * 0.08f, inner}), map({side * 0.3f, outer})}, stroke, c);
  }
  // Mouth: an arc whose ends curl up with happy and down with sad; angry presses it flatter.
  const float bend = 0.12f * (happy - sad) * (1 - 0.5f * angry);
  const float width = 0.34f * (1 - 0.25f * angry) + 0.06f * happy;
  std::vector<Vec2> mouth;
  for (int i = 0; i <= 8; ++i) {
    float t = static_cast<float>(i) / 8 * 2 - 1;
    mouth.push_back(map({t * width * 0.5f, -0.24f + bend * t * t}));
  }
  geom::AddPolyline(cmd, mouth, stroke, c);
}

}  // namespace engine
