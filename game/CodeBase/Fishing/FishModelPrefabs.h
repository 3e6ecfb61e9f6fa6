#pragma once
// The models shown at a catch: each fish picture ("fish_*" sprites) as a world sprite, one prefab
// "FishModel/<sprite>" per picture, so a fish asset names the model of its own picture.
#include <vector>

#include "engine/Prefab.h"

namespace CodeBase {

// One prefab per "fish_*" sprite of the shared registry (which must be loaded first).
std::vector<engine::Prefab> FishModelPrefabs();

}  // namespace CodeBase
