/*
 * Fills a marker's data from its asset; the destination names are listed in the order of the enum
 * values, Home 0 and Forest 1.
 */
#include "CodeBase/Map/MarkerData.h"

#include <limits>

#include "engine/assets/AssetReader.h"

namespace CodeBase {

void MarkerData::Read(engine::AssetReader& reader) {
  _markerType = reader.Enum<MarkerType>("_markerType", MarkerType::Home, {"Home", "Forest"});
  _subscribersUnlock = reader.Int("_subscribersUnlock", 0, 0, std::numeric_limits<int>::max());
}

}  // namespace CodeBase
