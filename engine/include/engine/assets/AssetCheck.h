#pragma once
// What an asset's own checks see once every asset of the load is read: the whole load, to compare
// with other assets (the balancing data's levels, say), and a report that names file and field
// like the reader's ("Shop/Skins.json: items[3].level: above the last level 23").
#include <string_view>

#include "engine/assets/AssetDatabase.h"

namespace engine {

struct AssetLoadState;

class AssetCheck {
 public:
  explicit AssetCheck(AssetLoadState& state);

  const AssetDatabase& Assets() const;
  // `field` is the full path inside the file ("levels[2].scoreFactor"); empty names the file.
  void Error(std::string_view field, std::string_view message);
  void Warning(std::string_view field, std::string_view message);

 private:
  AssetLoadState& state_;
};

}  // namespace engine
