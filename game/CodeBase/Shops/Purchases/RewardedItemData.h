#pragma once
// One rewarded payout as authored ("Data/Purchases/RewardedItem"): money (`Money`) or coins (any
// other type) for a watched advertisement, scaled by the level factor, then a cooldown shared by
// every rewarded item of its type.
#include "CodeBase/Infrastructure/PriceType.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class RewardedItemData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Purchases/RewardedItem";

  PriceType rewardedType = PriceType::Money;
  int rewardCount = 0;       // at level factor 1
  float cooldownTime = 60;   // seconds; editor range 60 to 300

  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
