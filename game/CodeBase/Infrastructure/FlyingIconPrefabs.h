#pragma once
// The money and coin icons that fly in a conversion, named by the balancing data's
// `moneyEffect` and `coinsEffect`.
#include "engine/Prefab.h"

namespace CodeBase {

engine::Prefab MoneyEffectPrefab();  // "MoneyEffect"
engine::Prefab CoinsEffectPrefab();  // "CoinsEffect"

}  // namespace CodeBase
