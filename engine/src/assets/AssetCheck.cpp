/*
 * Gives an asset's Check access to the database being loaded and passes its findings to the load
 * state, which logs them with the file's name.
 */
#include "engine/assets/AssetCheck.h"

#include <string>

#include "engine/assets/AssetLoader.h"

namespace engine {

AssetCheck::AssetCheck(AssetLoadState& state) : state_(state) {}

const AssetDatabase& AssetCheck::Assets() const { return *state_.db; }

void AssetCheck::Error(std::string_view field, std::string_view message) { state_.Error(std::string(field), message); }

void AssetCheck::Warning(std::string_view field, std::string_view message) {
  state_.Warning(std::string(field), message);
}

}  // namespace engine
