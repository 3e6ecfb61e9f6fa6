/*
 * Prepares an asset loader with the kinds, prefabs and name sets that data files may use, then
 * runs the load and publishes its result. LoadGameData fills the sprite registry first, picks the
 * string tables to check against, configures a loader, reads the folder and gathers data, locale
 * and sprite errors into one list. The shared database is replaced only if the merged result is
 * Ok. Paths start at AssetsRoot, which follows the running engine's options or a folder fixed at
 * build time.
 */
#include "CodeBase/Infrastructure/GameData.h"

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/FishModelPrefabs.h"
#include "CodeBase/Gameplay/Boosters/BoosterConfigs.h"
#include "CodeBase/Gameplay/Boosters/BoosterData.h"
#include "CodeBase/Gameplay/Boosters/BoosterPrefabs.h"
#include "CodeBase/Gameplay/Challenges/Challenge.h"
#include "CodeBase/Gameplay/Comments/CommentDatabase.h"
#include "CodeBase/Infrastructure/AudioPoolerData.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Map/MarkerData.h"
#include "CodeBase/QTE/Configs/FishingSliderConfig.h"
#include "CodeBase/QTE/Configs/ForceSliderConfig.h"
#include "CodeBase/QTE/Configs/RadialSliderConfig.h"
#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"
#include "CodeBase/QTE/Rhythm/RhythmConfig.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"
#include "CodeBase/Shops/ItemData.h"
#include "CodeBase/Shops/Purchases/MoneyItemData.h"
#include "CodeBase/Shops/Purchases/RewardedItemData.h"
#include "CodeBase/Shops/ShopData.h"
#include "engine/AppOptions.h"
#include "engine/Engine.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/SpriteRegistry.h"

namespace CodeBase {

void ConfigureDataLoader(engine::AssetLoader& loader) { ConfigureDataLoader(loader, engine::Localization::Shared()); }

void ConfigureDataLoader(engine::AssetLoader& loader, const engine::Localization& strings) {
  // Handed over by address, so the caller must keep the tables alive for as long as the loader may
  // read them.
  loader.SetStrings(&strings);
  loader.RegisterKind<GlobalConfigs>("Data/GlobalConfigs");
  loader.Require("Data/GlobalConfigs");
  loader.RegisterKind<AudioPoolerData>(AudioPoolerData::kKind);
  loader.RegisterKind<MarkerData>(MarkerData::kKind);
  loader.RegisterKind<CommentDatabase>(CommentDatabase::kKind);
  loader.RegisterKind<SwipeArrowsConfig>(SwipeArrowsConfig::kKind);
  loader.RegisterKind<ItemData>(ItemData::kKind);
  loader.RegisterKind<MoneyItemData>(MoneyItemData::kKind);
  loader.RegisterKind<RewardedItemData>(RewardedItemData::kKind);
  loader.RegisterKind<ShopData>(ShopData::kKind);
  loader.RegisterKind<RhythmConfig>(RhythmConfig::kKind);
  loader.AddPrefab(MoneyEffectPrefab());
  loader.AddPrefab(CoinsEffectPrefab());
  loader.RegisterKind<BoosterConfigs>(BoosterConfigs::kKind);
  loader.RegisterKind<ConsumableBoosterData>(ConsumableBoosterData::kKind);
  loader.RegisterKind<ContiniousBoosterData>(ContiniousBoosterData::kKind);
  // Each prefab is moved into the loader, so this loop uses up the list it walks.
  for (engine::Prefab& item : BoosterItemPrefabs()) loader.AddPrefab(std::move(item));
  loader.AddPrefab(ActiveBoosterPrefab());
  loader.RegisterKind<Challenge>(Challenge::kKind);
  loader.RegisterKind<FishData>(FishData::kKind);
  for (engine::Prefab& model : FishModelPrefabs()) loader.AddPrefab(std::move(model));
  loader.RegisterKind<SliderScoring::Configs::VerticalSliderConfig>(SliderScoring::Configs::VerticalSliderConfig::kKind);
  loader.RegisterKind<SliderScoring::Configs::RadialSliderConfig>(SliderScoring::Configs::RadialSliderConfig::kKind);
  loader.RegisterKind<SliderScoring::Configs::ForceSliderConfig>(SliderScoring::Configs::ForceSliderConfig::kKind);
  loader.RegisterKind<FishingSliderConfig>(FishingSliderConfig::kKind);
  // Sprites are named by the registry, which is loaded before the data (LoadGameData).
  loader.AddNameSet("sprite", [](std::string_view name) {
    // The registry is asked when a name is checked; nothing is copied at registration.
    return engine::ui::SpriteRegistry::Shared().Find(name) != nullptr;
  });
  // Only a running engine knows the scenes, so without one no "scene" set is added. The check asks
  // for the current engine again on each call, so that engine must still be there while data is
  // loading.
  if (engine::Engine::HasCurrent())
    loader.AddNameSet("scene", [](std::string_view name) {
      return engine::Engine::Current().Scenes().Has(std::string(name));
    });
}

std::vector<std::string> LoadGameData(const std::filesystem::path& dir) {
  // Has to come before ConfigureDataLoader, which builds the fish models from the registry. A
  // failure is only remembered here, so the data's own errors still get reported in the same run.
  const bool spritesLoaded = LoadSprites();
  // Localised names are checked against the shared string tables once the platform loaded them;
  // before that (tools, tests) against the locales beside the data folder, read for the check alone.
  engine::Localization ownStrings;
  const engine::Localization* strings = &engine::Localization::Shared();
  std::vector<std::string> localeErrors;
  // The step up is made on the path's text: "assets/data" gives "assets/locales". Links are not
  // followed, so a linked data folder leads to the neighbour of the link.
  const std::filesystem::path localesDir = (dir / "..").lexically_normal() / "locales";
  std::error_code ec;
  // The error_code form makes an absent or unreadable folder count as no folder instead of
  // throwing.
  if (strings->AvailableLocales().empty() && std::filesystem::is_directory(localesDir, ec)) {
    ownStrings.LoadDirectory(localesDir, &localeErrors);
    strings = &ownStrings;
  }
  // Declared after ownStrings, which it may point to: locals are destroyed in reverse order, so
  // the tables outlast the loader.
  engine::AssetLoader loader;
  ConfigureDataLoader(loader, *strings);
  engine::AssetLoadResult result = loader.LoadDirectory(dir);
  result.errors.insert(result.errors.end(), localeErrors.begin(), localeErrors.end());
  if (!spritesLoaded) result.errors.push_back((AssetsRoot() / "sprites" / "sprites.json").string() + ": the sprite list has errors");
  // After errors the shared database stays as it was before the call.
  if (result.Ok()) engine::AssetDatabase::SetShared(result.assets);
  return result.errors;
}

bool LoadSprites() {
  engine::ui::SpriteRegistry& sprites = engine::ui::SpriteRegistry::Shared();
  // A filled registry counts as success without touching the disk, so repeated calls cost little.
  // If a load left it empty, the next call tries again.
  if (!sprites.All().empty()) return true;
  return sprites.LoadDirectory((AssetsRoot() / "sprites").string());
}

std::filesystem::path AssetsRoot() {
  // The options are read only when an engine is running; otherwise the name stays empty and the
  // build-time folder is used, as it is for an empty assetsDir.
  const std::string chosen = engine::Engine::HasCurrent() ? engine::AppOptions::Current().assetsDir : std::string();
  return chosen.empty() ? std::filesystem::path(BLOGGER_ASSETS_DIR) : std::filesystem::path(chosen);
}

std::filesystem::path DefaultDataDirectory() { return AssetsRoot() / "data"; }

}  // namespace CodeBase
