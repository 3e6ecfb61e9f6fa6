#pragma once
// The booster templates that the booster assets and the giver name: one offer button per booster
// (its icon on a round frame) and the running-booster badge.
#include <string>
#include <vector>

#include "engine/Prefab.h"

namespace CodeBase {

// "BoosterItem_<name>": a round button showing `icon`.
engine::Prefab BoosterItemPrefab(const std::string& name, const std::string& icon);
// Every offer button the shipped booster assets name.
std::vector<engine::Prefab> BoosterItemPrefabs();
// "ActiveBooster": frame, icon and time left.
engine::Prefab ActiveBoosterPrefab();

}  // namespace CodeBase
