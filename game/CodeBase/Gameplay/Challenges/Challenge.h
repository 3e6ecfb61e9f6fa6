#pragma once
// One challenge as authored ("Data/Challenge"): which scene set it uses, the subscribers that
// unlock its entry in the challenges panel, its picture, the character's animations while it is
// active and its name.
#include <memory>
#include <string>

#include "CodeBase/Gameplay/Challenges/ChallengeType.h"
#include "engine/assets/DataAsset.h"
#include "engine/localisation/Locale.h"
#include "engine/render/Animator.h"

namespace CodeBase {

class Challenge : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Challenge";

  ChallengeType challengeType = ChallengeType::SpaghettiBreak;
  int subscribersUnlock = 0;
  std::string challengeSprite;  // sprite name
  std::shared_ptr<const engine::AnimationSet> animatorController;
  engine::LocalizedString localizedChallengeName;

  // The picture, the animation set and the name are required; a negative threshold warns (it
  // unlocks at once, like 0).
  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
