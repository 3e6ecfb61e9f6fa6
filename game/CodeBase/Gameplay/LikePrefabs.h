#pragma once
// The templates of the likes maker and the mini-games: the flying like icon and the floating score.
#include "engine/Prefab.h"

namespace CodeBase {

engine::Prefab LikeIconPrefab();  // "LikeIcon": a heart that flies to the likes display
engine::Prefab LikeFxPrefab();    // "Like_FX": a score number that rises and fades

}  // namespace CodeBase
