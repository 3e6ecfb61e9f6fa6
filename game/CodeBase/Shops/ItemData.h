#pragma once
// One shop item as authored ("Data/ShopItem"). Shops never change an asset: they work on value
// copies, which get the automatic price, currency and threshold written into them.
#include <string>

#include "CodeBase/Infrastructure/PriceType.h"
#include "engine/assets/DataAsset.h"
#include "engine/localisation/Locale.h"

namespace CodeBase {

class ItemData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/ShopItem";

  int price = 0;                           // in units of priceType; editor range 35..100000
  PriceType priceType = PriceType::Money;  // only Money and Coin can be paid
  int subscribersUnlock = 0;
  std::string icon;      // sprite name; a skin's icon is also the profile card's avatar
  std::string bgSprite;  // optional background sprite of the entry
  engine::LocalizedString nameLocalized;
  bool overrideAutoPrice = true;  // false: price, currency and threshold come from the ladders
  bool isNew = false;
  bool isDefault = false;  // owned without buying

  // A negative price is refused: it would pay the player for buying.
  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
