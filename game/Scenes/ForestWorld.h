#pragma once
// The character's rods in the forest, `World/Character/Rods/<n>`, child n for rod item n: each
// sets the fish draw's curve when it is switched on, and an ItemActivator that follows the rods
// shop keeps only the equipped one on, so its curve is the one in force.
#include <cstddef>

namespace engine {
class GameObject;
}

namespace CodeBase {
class BaseShop;
class FishingSystem;
}  // namespace CodeBase

namespace Scenes {

// The curves of the shipped rods, from the first to the best: a lower curve makes rare fish likelier.
inline constexpr float kRodCurves[] = {4, 3, 2, 1};

engine::GameObject& BuildRods(engine::GameObject& character, CodeBase::BaseShop& rodsShop,
                              CodeBase::FishingSystem& fishingSystem, std::size_t rodCount);

}  // namespace Scenes
