#pragma once
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace CodeBase {

// Fades one material slot of a renderer by a curve, through the renderer's own override block,
// so other renderers sharing the material keep their alpha.
class AlphaCurveTweener : public engine::Component {
 public:
  engine::Ref<engine::Renderer> meshRenderer;
  int materialIndex = 0;
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float duration = 1;
  int repeatCount = 0;
  bool infiniteLoop = false;
  engine::LoopType loopType = engine::LoopType::Restart;
  bool playOnEnable = true;  // kept for the scene data; plays only on request

  engine::MaterialPropertyBlock _mpb;
  engine::Tween _tweener;
  int _colorPropId = -1;
  engine::Color _baseRGB{1, 1, 1, 1};

  // Added to an object: the renderer defaults to the one on the same object.
  void OnAttach() override;
  void Awake() override;
  void Play();

 private:
  void ResolveColorProperty();
  void CacheBaseColor();
  void ApplyAlpha(float a);
  void EnableMeshRenderer();
  std::shared_ptr<engine::Material> SlotMaterial() const;
};

}  // namespace CodeBase
