#pragma once
// The spaghetti prop: a whole spaghetti that breaks into pieces fading by their alpha curves, and
// is put back whole on a reset. Bound in the scene to its challenge's success and failure.
//
// At creation the whole spaghetti is hidden for 0.1 s of game time, so it does not flash in
// before the scene around it is laid out.
#include <vector>

#include "CodeBase/Tweens/AlphaCurveTweener.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

class SpaghettiBreakController : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Renderer> _fullSpaghetti;
  engine::Ref<engine::ParticleEffect> _breakFX;
  std::vector<engine::Ref<AlphaCurveTweener>> _parts;  // each piece on its own object

  void Awake() override;
  void BreakSpaghetti();
  void ResetSpaghetti();

 private:
  void EnableMeshRenderer();
  void SetPartsActive(bool broken);
};

}  // namespace CodeBase
