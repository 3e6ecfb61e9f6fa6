/*
 * Passes the rod's curve to the fishing system through Apply, where SetCurve raises it to at least
 * 0.01 and reweighs the pool; the last rod to apply wins.
 */
#include "CodeBase/Fishing/FishingRod.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void FishingRod::OnEnable() { Apply(); }
void FishingRod::Start() { Apply(); }

void FishingRod::Apply() {
  FishingSystem* system = _fishingSystem.Get();
  if (!system) {
    engine::Log::WarningOnce("FishingRod/" + Owner().Name(), "FishingRod '" + Owner().Name() +
                                                                 "': no fishing system set; its curve is not applied");
    return;
  }
  system->SetCurve(_curve);
}

}  // namespace CodeBase
