#pragma once
// One coins-to-money changer as authored ("Data/Purchases/MoneyItem"): the money it offers and
// its picture. Its price in coins is that money over the balancing data's exchange rate.
#include <string>

#include "engine/assets/DataAsset.h"

namespace CodeBase {

class MoneyItemData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Purchases/MoneyItem";

  int rewardCount = 0;       // money offered
  std::string rewardSprite;  // sprite name

  void Read(engine::AssetReader& reader) override;
  // An offer that is no whole multiple of the exchange rate would show one amount and pay another.
  void Check(engine::AssetCheck& check) const override;
};

}  // namespace CodeBase
