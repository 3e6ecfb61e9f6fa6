/*
 * Builds the fish catalogue, the new-fish modal and the world objects that display a catch.
 * BuildCatalogue sorts the loaded fish once, divides them among three rarity tabs and gives the
 * view a prefab for its entries. Entries placed under the panel are recognised by EntryGrid
 * through their FishItem component, so the prefab has to keep that component on its root. The
 * modal and the catch display are built independently of the catalogue and returned to the caller.
 */
#include "Scenes/CatalogueUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishCatcher.h"
#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/FishItem.h"
#include "CodeBase/Fishing/FishingSystem.h"
#include "CodeBase/Fishing/FishingView.h"
#include "CodeBase/Fishing/NewFishPanel.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::ui::RectTransform;

constexpr float kCatalogueHeight = 1360;
// The tabs' top edge, measured upwards from the panel's bottom. The grid's top padding is derived
// from it, so moving the tabs moves the entries too.
constexpr float kTabsTop = 1460, kTabHeight = 110;
// Smaller than body text, so the longest group name ("Мифические") fits a third of the row on
// one line with room to spare.
constexpr float kTabLabel = 32;
constexpr engine::Vec2 kCell{260, 280};
constexpr int kColumns = 3;

// Places the catalogue's shown entries in rows of three below the tabs and leaves the panel's
// other children (card, title, tabs, close button) where they are.
class EntryGrid : public engine::ui::LayoutGroup {
 public:
  engine::Vec2 spacing{30, 30};

  // Returns false for a child that is not a shown entry, which leaves that child's placement
  // alone. An entry's index among the shown ones decides its cell.
  bool PlaceChild(const RectTransform& child, engine::Vec2& pivotPosition, engine::Vec2& size) const override {
    const std::vector<const RectTransform*> entries = Entries();
    const auto it = std::find(entries.begin(), entries.end(), &child);
    if (it == entries.end()) return false;
    const int index = static_cast<int>(it - entries.begin());
    const engine::ui::Rect r = Self().GetRect();
    // Three cells and two gaps make 3 * 260 + 2 * 30 = 840, and the block is centred in the panel.
    // Index 4 falls in column 1 of row 1, so it lies 290 right of the block's left edge and 310
    // below the first row.
    const float blockWidth = kColumns * kCell.x + (kColumns - 1) * spacing.x;
    const float left = r.x + (r.width - blockWidth) / 2 + static_cast<float>(index % kColumns) * (kCell.x + spacing.x);
    const float top = r.y + r.height - padding.top - static_cast<float>(index / kColumns) * (kCell.y + spacing.y);
    size = kCell;
    const engine::Vec2 pivot = child.Pivot();
    // Converts the cell's top left corner to the child's pivot, with y pointing up: a centred
    // pivot lands 130 to the right of the corner and 140 below it.
    pivotPosition = {left + pivot.x * size.x, top - (1 - pivot.y) * size.y};
    return true;
  }
  // Asks for the size the panel already has, so the number of entries does not affect it.
  engine::Vec2 PreferredSize() const override { return Self().Size(); }

 private:
  // Gathers the list afresh on each call, so no cached order can go stale when entries are added,
  // hidden or destroyed.
  std::vector<const RectTransform*> Entries() const {
    std::vector<const RectTransform*> out;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
      engine::GameObject& c = Owner().Child(i);
      // Hidden and destroyed entries are left out of the count, so those after them move up and no
      // gap remains.
      if (c.IsDestroyed() || !c.ActiveSelf() || !c.GetComponent<CodeBase::FishItem>()) continue;
      if (auto* rt = c.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
  }
};

// One entry: the fish's picture over its name, on a light tile.
engine::Prefab EntryPrefab() {
  engine::Prefab p;
  p.name = "CatalogueEntry";
  // Runs for each entry made, so the references stored in its FishItem point to that entry's own
  // picture and name.
  p.build = [](engine::GameObject* parent) -> engine::GameObject& {
    RectTransform& entry = RectTransform::Create("Entry", parent);
    entry.SetSizeDelta(kCell);
    Kit::Fill(entry, engine::Color::FromHex("#F4EDE4"), "button", true).raycastTarget = false;
    auto& item = entry.Owner().AddComponent<CodeBase::FishItem>();
    RectTransform& picture = RectTransform::Create("Picture", entry);
    picture.Place({0.5f, 1}, {220, 150}, {0, -24});
    auto& image = picture.Owner().AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    item._fishImage = &image;
    // The name's text sits on `Name` itself, where scripts read it.
    RectTransform& name = Kit::Box("Name", entry, {0, 90}, {kCell.x, 80});
    auto& text = name.Owner().AddComponent<engine::ui::Text>();
    text.fontSize = Kit::kSmall;
    text.color = Kit::Ink();
    text.bold = true;
    text.alignment = engine::TextAlign::MiddleCenter;
    text.raycastTarget = false;
    item._fishNameLocalizeEvent = &name.Owner().AddComponent<engine::LocalizedText>();
    return entry.Owner();
  };
  return p;
}

// Both limits belong to the lower group: 30 is simple, 31 and 70 are rare, and 71 is mythical.
CodeBase::RarityType GroupOf(int rarity) {
  if (rarity <= kSimpleRarityMax) return CodeBase::RarityType::Simple;
  if (rarity <= kRareRarityMax) return CodeBase::RarityType::Rare;
  return CodeBase::RarityType::Mythical;
}

}  // namespace

CodeBase::FishingView& BuildCatalogue(RectTransform& ui, const engine::AssetDatabase& data, const SceneCheck& check) {
  RectTransform& panel = Kit::SidePanel("Catalogue", ui);
  Kit::TitledCard(panel, kCatalogueHeight, {"Catalogue", "Title"});
  auto& view = panel.Owner().AddComponent<CodeBase::FishingView>();
  view._panel = &panel;
  view._fishItem = EntryPrefab();
  view.lockName = {"Catalogue", "Unknown"};
  view._activeSprite = "button_pressed";
  view._defaultSprite = "button";
  auto& grid = panel.Owner().AddComponent<EntryGrid>();
  // The padding counts down from a panel height of 1920: 1920 - (1460 - 110 - 40) = 610. The first
  // row therefore starts at 1310, which is 40 below the tabs.
  grid.padding.top = 1920 - (kTabsTop - kTabHeight - 40);

  std::vector<const CodeBase::FishData*> fish = data.All<CodeBase::FishData>();
  // Building goes on without fish; the three tabs are still made, with empty lists.
  check.Require(!fish.empty(), panel.Owner(), "_fishDatabase", "no fish are loaded; the catalogue is empty");
  // Sorting before the split leaves each group in rising order, and the stable sort keeps fish of
  // equal rarity in the order they were loaded.
  std::stable_sort(fish.begin(), fish.end(), [](const auto* a, const auto* b) { return a->rarity < b->rarity; });

  RectTransform& tabs = Kit::Box("Tabs", panel, {Kit::kRowLeft, kTabsTop}, {Kit::kRowWidth, kTabHeight});
  const struct {
    const char* name;
    CodeBase::RarityType type;
  } groups[] = {{"Simple", CodeBase::RarityType::Simple},
                {"Rare", CodeBase::RarityType::Rare},
                {"Mythical", CodeBase::RarityType::Mythical}};
  // Three tabs share the row with two gaps of 24 between them.
  const float tabWidth = (Kit::kRowWidth - 2 * 24) / 3;
  float left = 0;
  for (const auto& g : groups) {
    CodeBase::FishRarityGroup group;
    group.rarityType = g.type;
    // The group's name serves both as the object's name and as its key in the `Catalogue` table.
    group.rarityButton = &Kit::TextButton(g.name, tabs, {left, kTabHeight}, {tabWidth, kTabHeight}, Kit::Level(),
                                          {"Catalogue", g.name}, kTabLabel);
    for (const CodeBase::FishData* f : fish)
      if (GroupOf(f->rarity) == g.type) group.fishes.push_back(f);
    view._fishDatabase.push_back(std::move(group));
    left += tabWidth + 24;
  }
  view._hideButton = &Kit::CloseButton(panel, {Kit::kCardLeft + Kit::kCardWidth, Kit::kCardTop});
  return view;
}

CodeBase::NewFishPanel& BuildNewFishPopup(RectTransform& ui, engine::GameObject* results) {
  RectTransform& root = Kit::SidePanel("NewFish", ui);
  Kit::Fill(root, engine::Color{0, 0, 0, 0.6f});  // a modal dims what is behind it
  auto& panel = root.Owner().AddComponent<CodeBase::NewFishPanel>();
  panel._gameoverPanel = results;

  // Positions give the top left corner, with y rising from the parent's bottom. The card spans
  // 1500 down to 540, so the claim button, a child of the root at 760 to 640, lies over it.
  RectTransform& card = Kit::Box("Card", root, {Kit::kCardLeft + 48, 1500}, {Kit::kCardWidth - 96, 960});
  Kit::Card(card);
  RectTransform& title = Kit::Box("Title", card, {0, 920}, {Kit::kCardWidth - 96, 110});
  Kit::LocalizedLabel(title, "Text", {"Catalogue", "NewFish"}, Kit::kTitle, Kit::Level(), true);
  RectTransform& picture = RectTransform::Create("Picture", card);
  picture.Place({0.5f, 1}, {440, 300}, {0, -150});
  auto& image = picture.Owner().AddComponent<engine::ui::Image>();
  image.raycastTarget = false;
  panel._fishImage = &image;
  // The card is `kCardWidth` - 96 wide; taking off another 80 leaves a margin of 40 on both sides.
  RectTransform& name = Kit::Box("Name", card, {40, 490}, {Kit::kCardWidth - 176, 90});
  // The text starts empty and its binding has no key yet; both wait for a fish to be shown.
  panel._fishName = &Kit::Label(name, "Text", "", Kit::kTitle, Kit::Ink(), true).Owner().AddComponent<engine::LocalizedText>();
  RectTransform& description = Kit::Box("Description", card, {40, 390}, {Kit::kCardWidth - 176, 200});
  panel._fishDescription =
      &Kit::Label(description, "Text", "", Kit::kBody, Kit::Secondary()).Owner().AddComponent<engine::LocalizedText>();
  // Centred at (540, 700) on the screen.
  panel._claimButton = &Kit::TextButton("Claim", root, {340, 760}, {400, 120}, Kit::Money(), {"Catalogue", "Claim"});
  return panel;
}

FishCatch BuildFishCatch(engine::GameObject& world, float viewWidth, float viewHeight) {
  auto& obj = engine::GameObject::Create("FishCatch", &world);
  FishCatch out;
  out.system = &obj.AddComponent<CodeBase::FishingSystem>();
  out.catcher = &obj.AddComponent<CodeBase::FishCatcher>();
  out.catcher->_delay = 0.5f;
  // Out of the water near the line's end, then towards the pier at the lake's left.
  auto& spawn = engine::GameObject::Create("Spawn", &obj);
  // The points are fractions of the view, so they scale with it. In a view of 10 by 20 the fish
  // goes from (1.5, -5) to (-2, -2), left and upwards.
  spawn.SetPosition({viewWidth * 0.15f, -viewHeight * 0.25f, 0});
  auto& end = engine::GameObject::Create("End", &obj);
  end.SetPosition({-viewWidth * 0.2f, -viewHeight * 0.1f, 0});
  out.catcher->_fishSpawn = &spawn;
  out.catcher->_fishEnd = &end;
  return out;
}

}  // namespace Scenes
