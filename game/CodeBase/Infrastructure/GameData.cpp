#include "CodeBase/Infrastructure/GameData.h"

#include "CodeBase/Infrastructure/AudioPoolerData.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Map/MarkerData.h"
#include "engine/Engine.h"
#include "engine/ui/SpriteRegistry.h"

namespace CodeBase {

void ConfigureDataLoader(engine::AssetLoader& loader) {
  loader.RegisterKind<GlobalConfigs>("Data/GlobalConfigs");
  loader.Require("Data/GlobalConfigs");
  loader.RegisterKind<AudioPoolerData>(AudioPoolerData::kKind);
  loader.RegisterKind<MarkerData>(MarkerData::kKind);
  loader.AddPrefab(MoneyEffectPrefab());
  loader.AddPrefab(CoinsEffectPrefab());
  // Sprites are named by the registry, which is loaded before the data (LoadGameData).
  loader.AddNameSet("sprite", [](std::string_view name) {
    return engine::ui::SpriteRegistry::Shared().Find(name) != nullptr;
  });
  if (engine::Engine::HasCurrent())
    loader.AddNameSet("scene", [](std::string_view name) {
      return engine::Engine::Current().Scenes().Has(std::string(name));
    });
}

std::vector<std::string> LoadGameData(const std::filesystem::path& dir) {
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  engine::AssetLoadResult result = loader.LoadDirectory(dir);
  if (result.Ok()) engine::AssetDatabase::SetShared(result.assets);
  return result.errors;
}

bool LoadSprites() {
  engine::ui::SpriteRegistry& sprites = engine::ui::SpriteRegistry::Shared();
  if (!sprites.All().empty()) return true;
  return sprites.LoadDirectory((std::filesystem::path(BLOGGER_ASSETS_DIR) / "sprites").string());
}

std::filesystem::path DefaultDataDirectory() { return std::filesystem::path(BLOGGER_ASSETS_DIR) / "data"; }

}  // namespace CodeBase
