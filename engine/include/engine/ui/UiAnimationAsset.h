#pragma once
// An interface animation as a data asset:
//   {"kind": "Animation/UiAnimation", "states": [
//     {"name": "Hidden", "duration": 0, "alpha": [{"time": 0, "value": 0}]},
//     {"name": "Appear", "trigger": "unlock", "duration": 0.3, "next": "Hidden",
//      "scale": [{"time": 0, "value": 0.5}, {"time": 0.3, "value": 1}], "alpha": [...]}]}
// Curves ("positionX", "positionY", "scale", "rotation", "alpha") are read by AssetReader::Curve;
// `loop` (false) and `next` ("") as in UiAnimationState. The animation's name is the asset's.
#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/ui/UiAnimator.h"

namespace engine::ui {

class UiAnimationAsset final : public DataAsset {
 public:
  static constexpr const char* kKind = "Animation/UiAnimation";

  std::shared_ptr<const UiAnimation> animation;  // never null once read

  void Read(AssetReader& reader) override;
  // A `next` that names no state is an error; two states of one name or one trigger warn.
  void Check(AssetCheck& check) const override;
};

}  // namespace engine::ui
