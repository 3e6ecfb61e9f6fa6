#pragma once
// Every number that balances the economy, in one read-only asset ("Data/GlobalConfigs"):
// the challenge length, the results conversion rates, the levels, the shops' price ladders,
// the currency icons and the two flying-icon templates. Authored in assets/data/.
#include <vector>

#include "CodeBase/Infrastructure/Price.h"
#include "engine/Prefab.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class GlobalConfigs : public engine::DataAsset {
 public:
  struct Level {
    int requiredSubscribers = 0;  // total subscribers that complete this level
    float scoreFactor = 1;        // the level factor
  };

  int chellengeTime = 0;
  int viewsToMoney = 0;
  int likesToCoin = 0;
  int viewsToSubscriber = 0;
  int likesToSubscriber = 0;
  int moneyToCoin = 0;
  std::vector<Level> levels;
  std::vector<int> moneyPriceLadder;
  std::vector<int> coinPriceLadder;
  std::vector<Price> prices;
  // Copies: a prefab is a value, and the loader that resolved the names does not outlive the load.
  engine::Prefab moneyEffect;
  engine::Prefab coinsEffect;

  // The entry of a level; an index outside the list is clamped into it, with a warning once
  // per distinct index.
  const Level& LevelAt(int level) const;
  // The first entry of `prices` for the kind, or nullptr.
  const Price* FindPrice(PriceType type) const;

  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
