#pragma once
// One map destination and the subscriber count at which its marker unlocks.
#include "CodeBase/Map/MarkerType.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class MarkerData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Map/Marker";

  MarkerType _markerType = MarkerType::Home;
  int _subscribersUnlock = 0;

  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
