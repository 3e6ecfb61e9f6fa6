#pragma once
// A rod in the character's hand. When its object is switched on (and again on its first frame) it
// sets the fishing system's curve to its own, so the equipped rod decides how likely rare fish are.
#include "CodeBase/Fishing/FishingSystem.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace CodeBase {

class FishingRod : public engine::Component {
 public:
  // Scene data: the rod's curve (1 to 5; 0 when never set, which counts as 0.01) and the system.
  float _curve = 0;
  engine::Ref<FishingSystem> _fishingSystem;

  void OnEnable() override;
  void Start() override;

 private:
  void Apply();
};

}  // namespace CodeBase
