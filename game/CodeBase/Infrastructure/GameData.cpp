#include "CodeBase/Infrastructure/GameData.h"

#include "engine/Engine.h"

namespace CodeBase {

void ConfigureDataLoader(engine::AssetLoader& loader) {
  if (engine::Engine::HasCurrent())
    loader.AddNameSet("scene", [](std::string_view name) {
      return engine::Engine::Current().Scenes().Has(std::string(name));
    });
}

std::vector<std::string> LoadGameData(const std::filesystem::path& dir) {
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  engine::AssetLoadResult result = loader.LoadDirectory(dir);
  if (result.Ok()) engine::AssetDatabase::SetShared(result.assets);
  return result.errors;
}

std::filesystem::path DefaultDataDirectory() { return std::filesystem::path(BLOGGER_ASSETS_DIR) / "data"; }

}  // namespace CodeBase
