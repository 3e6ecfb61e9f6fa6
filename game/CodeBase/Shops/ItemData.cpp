/*
 * Fills a shop item from its asset, reporting a negative price or a missing icon as an error
 * against its field.
 */
#include "CodeBase/Shops/ItemData.h"

#include "engine/assets/AssetReader.h"

namespace CodeBase {

void ItemData::Read(engine::AssetReader& r) {
  // An asset without a price keeps the member's 0 and skips the checks below.
  if (r.Has("price")) {
    price = r.Int("price", 0, 35, 100000);
    if (price < 0) r.Error("price", "must not be negative, found " + std::to_string(price));
  }
  priceType = r.Enum<PriceType>("priceType", PriceType::Money, {"Money", "Likes", "Views", "Subscribers", "Coin"});
  subscribersUnlock = r.Int("subscribersUnlock", 0);
  icon = r.Name("icon", "sprite");
  if (icon.empty()) r.Error("icon", "missing (the name of a sprite)");
  bgSprite = r.Name("bgSprite", "sprite");
  nameLocalized = r.Localized("nameLocalized");
  overrideAutoPrice = r.Bool("overrideAutoPrice", true);
  isNew = r.Bool("isNew", false);
  isDefault = r.Bool("isDefault", false);
}

}  // namespace CodeBase
