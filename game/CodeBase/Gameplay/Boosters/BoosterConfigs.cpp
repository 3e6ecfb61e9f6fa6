#include "CodeBase/Gameplay/Boosters/BoosterConfigs.h"

#include "engine/assets/AssetReader.h"

namespace CodeBase {

// Every value outside its editor range is warned about; none of them can crash or hang the giver.
void BoosterConfigs::Read(engine::AssetReader& r) {
  _maxAvailable = r.Int("_maxAvailable", 2, 1, 3);
  _maxActive = r.Int("_maxActive", 2, 1, 3);
  _firstGiveDelaySeconds = r.Float("_firstGiveDelaySeconds", 10, 5, 30);
  _giveIntervalSeconds = r.Float("_giveIntervalSeconds", 30, 10, 120);
  _availableLifetimeSeconds = r.Float("_availableLifetimeSeconds", 60, 30, 120);
}

}  // namespace CodeBase
