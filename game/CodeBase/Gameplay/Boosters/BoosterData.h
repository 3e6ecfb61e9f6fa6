#pragma once
// The booster assets: a one-off payout of money or coins ("Data/Boosters/ConsumableBooster") or a
// timed booster ("Data/Boosters/ContiniousBooster"); both share what the offer shows.
#include <string>

#include "CodeBase/Gameplay/Boosters/BoosterType.h"
#include "CodeBase/Infrastructure/PriceType.h"
#include "engine/Prefab.h"
#include "engine/assets/DataAsset.h"
#include "engine/localisation/Locale.h"

namespace CodeBase {

class BoosterData : public engine::DataAsset {
 public:
  engine::LocalizedString boosterName;         // shown in the offer panel
  engine::LocalizedString boosterDescription;  // shown in the offer panel
  std::string boosterSprite;                   // picture in the panel, icon of the badge
  BoosterType boosterType = BoosterType::GasMask;
  engine::Prefab boosterItem;                  // this booster's offer button

  void Read(engine::AssetReader& reader) override;

 protected:
  BoosterData() = default;
};

class ConsumableBoosterData : public BoosterData {
 public:
  static constexpr const char* kKind = "Data/Boosters/ConsumableBooster";

  PriceType consumableType = PriceType::Money;  // Money pays money; anything else pays coins
  int consumableCount = 0;                      // before the level factor

  void Read(engine::AssetReader& reader) override;
};

class ContiniousBoosterData : public BoosterData {
 public:
  static constexpr const char* kKind = "Data/Boosters/ContiniousBooster";

  float boosterDuration = 30;  // running time, game seconds
  int busterMultyplier = 2;    // kept with the asset; the listeners double by their own factor

  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
