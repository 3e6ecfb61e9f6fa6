/*
 * Builds the home scene's room and its character as world sprites. Both follow the same pattern: a
 * parent with an ItemActivator tied to a shop and a category, and one child per shop item, the
 * first of them active. The children are made in item order, so a child's index is the item's
 * index. The shops are held by pointer and must outlive the objects built here.
 */
#include "Scenes/RoomWorld.h"

#include <string>

#include "CodeBase/Shops/ItemActivator.h"
#include "CodeBase/Shops/ShopData.h"
#include "engine/Math.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

namespace {

using CodeBase::ItemCategory;

// Where each slot stands (its centre, in world units: the view is 10.8 x 19.2 about the
// origin), how big its pictures are and how it is layered: the wall behind everything, the
// floor and carpet, the furniture, then the character in front of the table.
struct Slot {
  // Slots with equal order do not overlap, so their relative drawing order does not matter: the
  // wardrobe ends at x = -2.4 and the shelf starts at 1.4. The wall's lower edge and the floor's
  // upper edge meet at y = -2.5, so moving or resizing one opens a gap unless the other follows.
  ItemCategory category;
  engine::Vec2 centre, size;
  int order;
};
constexpr Slot kSlots[] = {
    {ItemCategory::Wall, {0, 2.7f}, {10.8f, 10.4f}, 0},       {ItemCategory::Floor, {0, -6.05f}, {10.8f, 7.1f}, 1},
    {ItemCategory::Carpet, {0, -5.6f}, {6.0f, 1.6f}, 2},      {ItemCategory::Wardrobe, {-3.7f, -0.9f}, {2.6f, 4.6f}, 3},
    {ItemCategory::Shelf, {3.0f, 3.8f}, {3.2f, 1.6f}, 3},     {ItemCategory::Lamp, {-1.55f, -1.2f}, {1.2f, 4.0f}, 4},
    {ItemCategory::Table, {2.6f, -2.65f}, {3.4f, 1.9f}, 4},   {ItemCategory::Comp, {2.5f, -0.95f}, {2.0f, 1.5f}, 5},
    {ItemCategory::Chair, {4.5f, -2.3f}, {1.6f, 2.6f}, 6},
};
// Above the highest slot order, 6. The character uses 10 to 13: limbs, torso, head, hair.
constexpr int kCharacterOrder = 10;

// Shirt, trousers, skin tone, hair colour and hair sprite of each skin, in item order.
struct SkinLook {
  const char *shirt, *trousers, *tone, *hair, *hairSprite;
};
constexpr SkinLook kSkins[] = {
    {"#3DA5FF", "#363A59", "#F2C7A5", "#6B4226", "char_hair_short"},
    {"#8B5CF6", "#55586A", "#E8B48F", "#1F1F1F", "char_hair_cap"},
    {"#2DBE6C", "#FFFFFF", "#C98F6B", "#2B1A10", "char_hair_short"},
    {"#2F3148", "#1F1F1F", "#F2C7A5", "#E5484D", "char_hair_spiky"},
    {"#FFFFFF", "#6C6F7F", "#8D5B3E", "#FFFFFF", "char_hair_cap"},
    {"#FFC233", "#FF5A7A", "#F5D0B5", "#FFE08A", "char_hair_long"},
};

engine::SpriteRenderer& AddSprite(engine::GameObject& obj, const std::string& sprite, engine::Vec2 size, int order,
                                  engine::Color color = {}) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
  r.color = color;
  return r;
}

// A limb turns about its joint: the object sits at the joint, its picture hangs below it.
void AddLimb(engine::GameObject& parent, const char* name, engine::Vec2 joint, const char* sprite, engine::Vec2 size,
             engine::Color color) {
  auto& limb = engine::GameObject::Create(name, &parent);
  limb.SetLocalPosition({joint.x, joint.y, 0});
  auto& picture = engine::GameObject::Create("Picture", &limb);
  // The picture is lowered by half its height less 0.1, so it overlaps the joint slightly and no
  // gap shows when the limb turns. A leg 1.5 tall sits at -0.65 and spans from 0.1 above the joint
  // to 1.4 below it.
  picture.SetLocalPosition({0, -size.y / 2 + 0.1f, 0});
  AddSprite(picture, sprite, size, kCharacterOrder, color);
}

void BuildSkin(engine::GameObject& parent, std::size_t n) {
  // Looks repeat when the shop has more items than the table: item 6 gets look 0 again. The child
  // keeps its own number as its name.
  const SkinLook& look = kSkins[n % std::size(kSkins)];
  const auto shirt = engine::Color::FromHex(look.shirt), trousers = engine::Color::FromHex(look.trousers),
             tone = engine::Color::FromHex(look.tone);
  auto& skin = engine::GameObject::Create(std::to_string(n), &parent);
  AddLimb(skin, "LegLeft", {-0.26f, 1.5f}, "char_leg", {0.44f, 1.5f}, trousers);
  AddLimb(skin, "LegRight", {0.26f, 1.5f}, "char_leg", {0.44f, 1.5f}, trousers);
  auto& body = engine::GameObject::Create("Body", &skin);
  // The torso spans 1.45 to 3.05, covering the legs' tops at 1.6 and just touching the head, which
  // starts at 3.02. The arms and head are children of the body and the hair of the head, so they
  // move with it; the legs belong to the skin and stay put when the body moves.
  body.SetLocalPosition({0, 2.25f, 0});
  AddSprite(body, "char_torso", {1.2f, 1.6f}, kCharacterOrder + 1, shirt);
  AddLimb(body, "ArmLeft", {-0.72f, 0.62f}, "char_arm", {0.36f, 1.3f}, shirt);
  AddLimb(body, "ArmRight", {0.72f, 0.62f}, "char_arm", {0.36f, 1.3f}, shirt);
  auto& head = engine::GameObject::Create("Head", &body);
  head.SetLocalPosition({0, 1.32f, 0});
  AddSprite(head, "char_head", {1.1f, 1.1f}, kCharacterOrder + 2, tone);
  auto& hair = engine::GameObject::Create("Hair", &head);
  AddSprite(hair, look.hairSprite, {1.1f, 1.1f}, kCharacterOrder + 3, engine::Color::FromHex(look.hair));
  skin.SetActive(n == 0);
}

}  // namespace

void BuildRoom(engine::GameObject& world, CodeBase::BaseShop& house, const std::vector<CodeBase::ShopCategory>& categories,
               const SceneCheck& check) {
  auto& room = engine::GameObject::Create("Room", &world);
  for (const Slot& slot : kSlots) {
    const std::string name(CodeBase::ItemCategoryName(slot.category));
    auto& parent = engine::GameObject::Create(name, &room);
    parent.SetLocalPosition({slot.centre.x, slot.centre.y, 0});
    auto& activator = parent.AddComponent<CodeBase::ItemActivator>();
    activator._shop = &house;
    activator._skinParent = &parent;
    activator._category = slot.category;
    std::size_t count = 0;
    // The search runs to the end, so if a category is listed twice the last list sets the count.
    for (const CodeBase::ShopCategory& c : categories)
      if (c.category == slot.category) count = c._items.size();
    // Without any lists the shop has reported its missing data already.
    if (count == 0 && !categories.empty())
      check.Missing(parent, "children", "the house shop has no " + name + " items; the slot stays empty");
    // Each item's room picture has the item's position in its list: room_<category>_<n>.
    std::string lower = name;
    // Sprite names are lower case while the objects keep the category's own spelling: item 0 of
    // Wall uses room_wall_0. The conversion handles ASCII letters.
    for (char& ch : lower) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    for (std::size_t n = 0; n < count; ++n) {
      auto& item = engine::GameObject::Create(std::to_string(n), &parent);
      AddSprite(item, "room_" + lower + "_" + std::to_string(n), slot.size, slot.order);
      item.SetActive(n == 0);
    }
  }
}

engine::GameObject& BuildCharacter(engine::GameObject& world, CodeBase::BaseShop& bloggers, std::size_t skinCount) {
  auto& character = engine::GameObject::Create("Character", &world);
  // With the leg joints at 1.5 and 1.4 of leg below them, the feet come to 0.1 above this origin,
  // at y = -5.4 on the floor.
  character.SetLocalPosition({0, -5.5f, 0});
  character.AddComponent<engine::Animator>();
  auto& skins = engine::GameObject::Create("Skins", &character);
  auto& activator = skins.AddComponent<CodeBase::ItemActivator>();
  activator._shop = &bloggers;
  activator._skinParent = &skins;
  activator._category = ItemCategory::Skin;
  // A count of zero leaves the activator with no children and the character without a picture.
  for (std::size_t n = 0; n < skinCount; ++n) BuildSkin(skins, n);
  return character;
}

}  // namespace Scenes
