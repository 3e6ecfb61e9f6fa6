/*
 * Fills the booster assets from their files. Each derived Read calls BoosterData::Read first for
 * what the offer shows, then adds its own payout or running time. Missing texts and a missing
 * offer button are reported as errors through the reader.
 */
#include "CodeBase/Gameplay/Boosters/BoosterData.h"

#include <string>

#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {

// Every offer shows a name and a description: an absent one is an error, not an empty label.
engine::LocalizedString ReadString(engine::AssetReader& r, const char* field) {
  if (!r.Has(field)) r.Error(field, "missing (a table and a key of the string tables)");
  return r.Localized(field);
}

}  // namespace

void BoosterData::Read(engine::AssetReader& r) {
  boosterName = ReadString(r, "boosterName");
  boosterDescription = ReadString(r, "boosterDescription");
  boosterSprite = r.Name("boosterSprite", "sprite");
  // The names are listed by hand, so a new booster type needs its entry added here as well.
  boosterType = r.Enum("boosterType", BoosterType::GasMask,
                       {kBoosterTypeNames[0], kBoosterTypeNames[1], kBoosterTypeNames[2], kBoosterTypeNames[3],
                        kBoosterTypeNames[4], kBoosterTypeNames[5]});
  // Every offer copies its button from here.
  if (r.String("boosterItem").empty()) r.Error("boosterItem", "missing (the name of an offer button prefab)");
  // The prefab is copied into the asset; when the reader finds none, boosterItem stays unset.
  if (const engine::Prefab* item = r.PrefabRef("boosterItem")) boosterItem = *item;
}

void ConsumableBoosterData::Read(engine::AssetReader& r) {
  BoosterData::Read(r);
  consumableType = r.Enum("consumableType", PriceType::Money, {"Money", "Likes", "Views", "Subscribers", "Coin"});
  consumableCount = r.Int("consumableCount", 0);
  // The negative value is kept after the warning, while 0 passes without one.
  if (consumableCount < 0) r.Warning("consumableCount", "below 0: the booster pays nothing");
}

void ContiniousBoosterData::Read(engine::AssetReader& r) {
  BoosterData::Read(r);
  boosterDuration = r.Float("boosterDuration", 30, 30, 120);
  busterMultyplier = r.Int("busterMultyplier", 2);
}

}  // namespace CodeBase
