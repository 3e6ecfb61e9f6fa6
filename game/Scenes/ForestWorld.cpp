/*
 * Builds the character's rods as one parent object with a child for each rod item. The parent
 * carries the ItemActivator, which gets the shop to follow and the parent whose children it
 * switches; each child carries its picture and the curve it gives the fishing system. With a
 * rodCount of 0 the parent is returned without children.
 */
#include "Scenes/ForestWorld.h"

#include <iterator>
#include <string>

#include "CodeBase/Fishing/FishingRod.h"
#include "CodeBase/Progress/ItemCategory.h"
#include "CodeBase/Shops/ItemActivator.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

namespace {
// Bamboo, fibreglass, carbon, gold.
const char* const kRodColours[] = {"#B08850", "#3DA5FF", "#2B2D42", "#FFC233"};
constexpr int kRodOrder = 14;  // in front of the character's body
}  // namespace

engine::GameObject& BuildRods(engine::GameObject& character, CodeBase::BaseShop& rodsShop,
                              CodeBase::FishingSystem& fishingSystem, std::size_t rodCount) {
  auto& rods = engine::GameObject::Create("Rods", &character);
  // Held in the right hand, leaning out over the lake.
  rods.SetLocalPosition({0.9f, 1.6f, 0});
  rods.SetLocalRotation(-40);
  auto& activator = rods.AddComponent<CodeBase::ItemActivator>();
  activator._shop = &rodsShop;
  activator._skinParent = &rods;
  activator._category = CodeBase::ItemCategory::FishingRod;
  for (std::size_t n = 0; n < rodCount; ++n) {
    auto& rod = engine::GameObject::Create(std::to_string(n), &rods);
    rod.SetLocalPosition({0, 1.6f, 0});
    auto& picture = rod.AddComponent<engine::SpriteRenderer>();
    picture.sprite = "rod";
    picture.size = {0.4f, 4};
    // The remainder wraps the index, here and for the curve below, so a longer shop list stays
    // inside both arrays: with 6 rods, rod 4 takes entry 0 again and rod 5 takes entry 1.
    picture.color = engine::Color::FromHex(kRodColours[n % std::size(kRodColours)]);
    picture.sortingOrder = kRodOrder;
    auto& curve = rod.AddComponent<CodeBase::FishingRod>();
    curve._curve = kRodCurves[n % std::size(kRodCurves)];
    curve._fishingSystem = &fishingSystem;
    rod.SetActive(n == 0);
  }
  return rods;
}

}  // namespace Scenes
