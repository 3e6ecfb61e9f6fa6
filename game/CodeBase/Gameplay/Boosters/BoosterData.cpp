#include "CodeBase/Gameplay/Boosters/BoosterData.h"

#include <string>

#include "CodeBase/Gameplay/Boosters/BoosterConfigs.h"
#include "engine/assets/AssetReader.h"

namespace CodeBase {

std::string BoosterTypeName(BoosterType type) {
  const int i = static_cast<int>(type);
  if (i >= 0 && i < static_cast<int>(std::size(kBoosterTypeNames))) return std::string(kBoosterTypeNames[i]);
  return std::to_string(i);
}

namespace {

// Every offer shows a name and a description: an absent one is an error, not an empty label.
engine::LocalizedString ReadString(engine::AssetReader& r, const char* field) {
  if (!r.Has(field)) r.Error(field, "missing (a table and a key of the string tables)");
  return r.Localized(field);
}

}  // namespace

void BoosterConfigs::Read(engine::AssetReader& r) {
  _maxAvailable = r.Int("_maxAvailable", 2, 1, 3);
  _maxActive = r.Int("_maxActive", 2, 1, 3);
  _firstGiveDelaySeconds = r.Float("_firstGiveDelaySeconds", 10, 5, 30);
  _giveIntervalSeconds = r.Float("_giveIntervalSeconds", 30, 10, 120);
  _availableLifetimeSeconds = r.Float("_availableLifetimeSeconds", 60, 30, 120);
}

void BoosterData::Read(engine::AssetReader& r) {
  boosterName = ReadString(r, "boosterName");
  boosterDescription = ReadString(r, "boosterDescription");
  boosterSprite = r.Name("boosterSprite", "sprite");
  boosterType = r.Enum("boosterType", BoosterType::GasMask,
                       {kBoosterTypeNames[0], kBoosterTypeNames[1], kBoosterTypeNames[2], kBoosterTypeNames[3],
                        kBoosterTypeNames[4], kBoosterTypeNames[5]});
  // Every offer copies its button from here.
  if (r.String("boosterItem").empty()) r.Error("boosterItem", "missing (the name of an offer button prefab)");
  if (const engine::Prefab* item = r.PrefabRef("boosterItem")) boosterItem = *item;
}

void ConsumableBoosterData::Read(engine::AssetReader& r) {
  BoosterData::Read(r);
  consumableType = r.Enum("consumableType", PriceType::Money, {"Money", "Likes", "Views", "Subscribers", "Coin"});
  consumableCount = r.Int("consumableCount", 0);
  if (consumableCount < 0) r.Warning("consumableCount", "below 0: the booster pays nothing");
}

void ContiniousBoosterData::Read(engine::AssetReader& r) {
  BoosterData::Read(r);
  boosterDuration = r.Float("boosterDuration", 30, 30, 120);
  busterMultyplier = r.Int("busterMultyplier", 2);
}

}  // namespace CodeBase
