/*
 * Loads a payout's type, reward and cooldown from its asset; a doubtful type or count draws a
 * warning and reading goes on.
 */
#include "CodeBase/Shops/Purchases/RewardedItemData.h"

#include "engine/assets/AssetReader.h"

namespace CodeBase {

void RewardedItemData::Read(engine::AssetReader& r) {
  rewardedType = r.Enum<PriceType>("rewardedType", PriceType::Money, {"Money", "Likes", "Views", "Subscribers", "Coin"});
  // The type is kept as read, so a Likes item pays coins but cools down under its own key.
  if (rewardedType != PriceType::Money && rewardedType != PriceType::Coin)
    r.Warning("rewardedType", "neither Money nor Coin: the item pays coins");
  rewardCount = r.Int("rewardCount", 0);
  if (rewardCount < 0) r.Warning("rewardCount", "below 0: the item pays nothing");
  cooldownTime = r.Float("cooldownTime", 60, 60, 300);
}

}  // namespace CodeBase
