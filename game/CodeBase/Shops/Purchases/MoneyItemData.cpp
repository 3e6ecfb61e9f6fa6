/*
 * Loads a changer and checks it in two steps: Read() looks at its own fields, Check() compares the
 * reward with the exchange rate, which lives in another asset.
 */
#include "CodeBase/Shops/Purchases/MoneyItemData.h"

#include <string>

#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"

namespace CodeBase {

void MoneyItemData::Read(engine::AssetReader& r) {
  rewardCount = r.Int("rewardCount", 0);
  if (rewardCount <= 0) r.Warning("rewardCount", "not above 0: the changer offers nothing");
  rewardSprite = r.Name("rewardSprite", "sprite");
  if (rewardSprite.empty()) r.Error("rewardSprite", "missing (the name of a sprite)");
}

void MoneyItemData::Check(engine::AssetCheck& check) const {
  const GlobalConfigs* configs = check.Assets().First<GlobalConfigs>();
  // A rate of 0 would make the remainder below divide by zero.
  if (!configs || configs->moneyToCoin < 1) return;
  // At a rate of 100, 1050 leaves 50, so the warning names 1000 as the amount paid.
  if (rewardCount % configs->moneyToCoin != 0)
    check.Warning("rewardCount", std::to_string(rewardCount) + " is no multiple of moneyToCoin " +
                                     std::to_string(configs->moneyToCoin) + ": the changer pays " +
                                     std::to_string(rewardCount / configs->moneyToCoin * configs->moneyToCoin));
}

}  // namespace CodeBase
