#pragma once
// The game's data assets: which kinds exist, what names they may refer to, and the one load
// at start-up. A load with errors stops start-up (the caller exits with status 1).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"

namespace engine {
class Localization;
}

namespace CodeBase {

// Registers every data-asset kind of the game, the prefabs assets may name and the name sets
// ("scene", ...) they are checked against, and the string tables localised names must exist in
// (the shared ones unless given). Each asset type adds its line here. The fish models are made
// from the sprite registry's fish pictures, so the registry is loaded first (LoadSprites).
void ConfigureDataLoader(engine::AssetLoader& loader);
void ConfigureDataLoader(engine::AssetLoader& loader, const engine::Localization& strings);

// Loads every asset below `dir`, logs each problem, and on a clean load installs the result as
// engine::AssetDatabase::Shared(). Returns the errors (empty: start-up may go on).
std::vector<std::string> LoadGameData(const std::filesystem::path& dir);
// The sprite registry from the assets root's sprites/, unless something filled it already (data
// assets name sprites, so it comes first). False when its index is malformed.
bool LoadSprites();
// The run's assets folder: the options' assetsDir (BLOGGER_ASSETS_DIR in the binary), else the
// source tree's assets/ the game was built from. Every reader of assets starts here.
std::filesystem::path AssetsRoot();
std::filesystem::path DefaultDataDirectory();  // data/ below AssetsRoot()

}  // namespace CodeBase
