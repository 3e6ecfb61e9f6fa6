#pragma once
#include <array>

#include "engine/render/Renderer.h"

namespace engine {

// The character's face: eyes, brows and a mouth bent by four blend shapes (weights 0..100):
// 0 sad, 1 angry, 2 happy, 3 closed eyes. Drawn centred on its object, `size` world units.
class FaceMesh : public Renderer {
 public:
  static constexpr int kSad = 0, kAngry = 1, kHappy = 2, kBlink = 3;
  Vec2 size{1, 1};
  Color featureColor = Color::FromHex("#2B2D42");

  int BlendShapeCount() const { return static_cast<int>(weights_.size()); }
  float GetBlendShapeWeight(int index) const;  // 0 for an unknown index
  void SetBlendShapeWeight(int index, float weight);  // clamped; an unknown index warns

  void Draw(DrawList& out, const DrawProjection& projection) const override;

 private:
  std::array<float, 4> weights_{};
};

}  // namespace engine
