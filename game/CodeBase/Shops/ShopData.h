#pragma once
// What a scene sets on one shop: its categories with their item lists ("Shop/ShopData"). Ids are
// list positions and the progress record stores them, so a list with an empty slot or a shop that
// lists one category twice would buy, record or pay for the wrong item: both are refused when the
// data loads, naming the file and field.
#include <string_view>
#include <vector>

#include "CodeBase/Progress/ItemCategory.h"
#include "CodeBase/Shops/ShopCategory.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class ShopData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Shop/ShopData";

  std::vector<ShopCategory> _categories;  // tab order; the buttons are the scene's to set

  // The tab of `category`, or nullptr.
  const ShopCategory* Find(ItemCategory category) const;

  void Read(engine::AssetReader& reader) override;
};

// The enum's names as the data writes them ("Skin", "Floor", ...), by value.
std::string_view ItemCategoryName(ItemCategory category);

}  // namespace CodeBase
