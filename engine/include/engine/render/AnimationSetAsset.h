#pragma once
// An animation set as a data asset:
//   {"kind": "Animation/AnimationSet", "states": [
//     {"name": "Idle", "duration": 2, "bob": 0.02, "armSwing": 5, "frequency": 0.5},
//     {"name": "Action", "trigger": "action", "duration": 0.8, "lean": 10, "armSwing": 30}]}
// Each state takes the pose values of AnimationState; one left out keeps its default. The set's
// name is the asset's. Fields name it with AssetReader::AnimationSetRef.
#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/render/Animator.h"

namespace engine {

class AnimationSetAsset final : public DataAsset {
 public:
  static constexpr const char* kKind = "Animation/AnimationSet";

  std::shared_ptr<const AnimationSet> set;  // never null once read

  void Read(AssetReader& reader) override;
  // Two states of one name or one trigger (the second never plays), and a set without idle.
  void Check(AssetCheck& check) const override;
};

}  // namespace engine
