#pragma once
// The room and the character of the home scene, world objects under `World`:
// `World/Room/<Category>/<n>` the room's slots, child n for house item n, each slot switched by
// an ItemActivator that follows the house shop; `World/Character/Skins/<n>` the skins, built from
// flat parts and posed by the character's animator, switched by an ItemActivator that follows the
// bloggers shop.
#include "CodeBase/Shops/BaseShop.h"
#include "CodeBase/Shops/ShopCategory.h"
#include "Scenes/SceneCheck.h"
#include "engine/GameObject.h"

namespace Scenes {

void BuildRoom(engine::GameObject& world, CodeBase::BaseShop& house, const std::vector<CodeBase::ShopCategory>& categories,
               const SceneCheck& check);
// Returns the character (`World/Character`, with its Animator); one skin per item of the
// bloggers shop (whose missing list the shop reports).
engine::GameObject& BuildCharacter(engine::GameObject& world, CodeBase::BaseShop& bloggers, std::size_t skinCount);

}  // namespace Scenes
