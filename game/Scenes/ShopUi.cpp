/*
 * Builds the shop panels as hidden cards. One template makes the parts every shop shares and
 * stores them in the shop component it is given; the three public builders choose that component,
 * set its categories and copy item lists out of a ShopData asset, and the house shop adds a row of
 * tabs. No entry is created while a panel is built: the shop receives a prefab whose factory makes
 * one entry per call. If the asset is absent the panel is still built, only without items.
 */
#include "Scenes/ShopUi.h"

#include <string>

#include "CodeBase/Shops/ShopData.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::ui::RectTransform;

const Color kInk = Kit::Ink();
const Color kWhite = Kit::CardWhite();
// The light discs behind the icons: the icon art is the item alone, so a locked entry's black
// icon shows the item's outline on its disc.
const Color kSkinDisc = Color::FromHex("#DCEBFA");
const Color kRoomDisc = Color::FromHex("#E3E7F2");

// Puts the sprite first and defaults to the card white, unsliced, which suits icons; cards,
// buttons and pills pass `sliced` as true.
engine::ui::Image& AddImage(RectTransform& rect, const char* sprite, Color color = kWhite, bool sliced = false) {
  return Kit::Fill(rect, color, sprite, sliced);
}

// The string is left for the caller to set or for a LocalizedText on the same object. Texts here
// lie on buttons and entries, so they let the pointer through.
engine::ui::Text& AddText(RectTransform& rect, float size, bool bold, Color color) {
  auto& text = rect.Owner().AddComponent<engine::ui::Text>();
  text.fontSize = size;
  text.bold = bold;
  text.color = color;
  text.raycastTarget = false;
  return text;
}

// A label bound to a string of the UI table.
void AddLabel(RectTransform& rect, float size, bool bold, Color color, const char* key) {
  // The text component goes on first, so it is there when the LocalizedText joins the same object.
  AddText(rect, size, bold, color);
  rect.Owner().AddComponent<engine::LocalizedText>().SetStringReference({"UI", key});
}

// A card over the room with its title, the close button in the top right corner, the name of the
// item shown, the entry list and the buy button.
template <class Shop>
Shop& BuildShopPanel(engine::ui::RectTransform& ui, const char* name, const char* title, float listTop, Color disc) {
  // Works for any shop type that has the fields assigned below: `_hideButton`, `_nameStringEvent`,
  // `_itemsPanel`, `_itemPrefab` and `_buyButton`. A new shop class must offer all five or the
  // template will not compile.
  RectTransform& card = RectTransform::Create(name, ui);
  card.Place({0.5f, 0.5f}, {1000, 1420}, {0, -20});
  AddImage(card, "card", kWhite, true);
  auto& shop = card.Owner().AddComponent<Shop>();

  RectTransform& titleRect = RectTransform::Create("Title", card);
  titleRect.Place({0.5f, 1.0f}, {700, 90}, {0, -70});
  AddLabel(titleRect, 48, true, kInk, title);

  RectTransform& close = RectTransform::Create("Close", card);
  close.Place({1.0f, 1.0f}, {100, 100}, {-70, -70});
  auto& closeButton = close.Owner().AddComponent<engine::ui::Button>();
  closeButton.targetImage = &AddImage(close, "button", Kit::Bad(), true);
  RectTransform& cross = RectTransform::Create("Label", close);
  cross.Stretch();
  // The cross is a plain character rather than a table string, as it needs no translation.
  AddText(cross, 48, true, kWhite).text = "\u2715";
  shop._hideButton = &closeButton;

  RectTransform& nameRect = RectTransform::Create("Name", card);
  nameRect.Place({0.5f, 1.0f}, {900, 70}, {0, -150});
  AddText(nameRect, 48, true, Kit::Level());
  // No string reference is set here, so the line has a key only once one is given through
  // `_nameStringEvent`.
  shop._nameStringEvent = &nameRect.Owner().AddComponent<engine::LocalizedText>();

  RectTransform& list = RectTransform::Create("List", card);
  list.SetAnchors({0, 0}, {1, 1});
  list.SetPivot({0.5f, 1.0f});
  // The anchors span the card, so the negative size is taken off it: 1000 - 80 = 920 wide and, for
  // a `listTop` of 250, 1420 - 470 = 950 high. The list starts `listTop` below the card's top and
  // ends 220 above its bottom whatever `listTop` is, which keeps the strip for the buy button.
  list.SetSizeDelta({-80, -(listTop + 220)});
  list.SetAnchoredPosition({0, -listTop});
  auto& grid = list.Owner().AddComponent<engine::ui::GridLayoutGroup>();
  // Three cells of 280 and two gaps of 30 take 900 of the list's 920. The cell must match the size
  // of the entry root in ShopEntryPrefab.
  grid.cellSize = {280, 330};
  grid.spacing = {30, 30};
  grid.columns = 3;
  grid.childAlignment = engine::TextAlign::UpperCenter;
  shop._itemsPanel = &list.Owner();
  shop._itemPrefab = ShopEntryPrefab(disc);

  RectTransform& buyRect = RectTransform::Create("Buy", card);
  buyRect.Place({0.5f, 0.0f}, {440, 140}, {0, 110});
  auto& buyButton = buyRect.Owner().AddComponent<engine::ui::Button>();
  buyButton.targetImage = &AddImage(buyRect, "button", Kit::Money(), true);
  auto& buy = buyRect.Owner().AddComponent<CodeBase::BuyButton>();
  // Two fields share this name: here it is the plain engine button, while the shop's `_buyButton`
  // below is the BuyButton component around it.
  buy._buyButton = &buyButton;
  RectTransform& buyIcon = RectTransform::Create("Icon", buyRect);
  buyIcon.Place({0.0f, 0.5f}, {84, 84}, {80, 4});
  auto& buyIconImage = AddImage(buyIcon, "icon_money");
  // Icon and price lie on the button, so neither takes the pointer; the icon is switched off here,
  // the text in AddText.
  buyIconImage.raycastTarget = false;
  buy._priceIcon = &buyIconImage;
  RectTransform& price = RectTransform::Create("Price", buyRect);
  price.Place({0.5f, 0.5f}, {260, 100}, {50, 4});
  buy._priceText = &AddText(price, 48, true, kWhite);
  // The button starts hidden on its own account, so showing the card does not show it.
  buyRect.Owner().SetActive(false);
  shop._buyButton = &buy;

  // Hidden only after the whole card is built; callers get a shop on an inactive object and go on
  // adding to it.
  card.Owner().SetActive(false);
  return shop;
}

// Reports a missing asset against the shop's own object and returns null, which callers must test.
// The lists are const, so callers copy what they want to change.
const CodeBase::ShopData* ShopListsOf(const engine::AssetDatabase& data, const char* name, const RectTransform& root,
                                      const SceneCheck& check) {
  const auto* lists = data.Get<CodeBase::ShopData>(name);
  if (!lists) check.Missing(root.Owner(), "_items", std::string("no ") + name + " asset; the shop stays empty");
  return lists;
}

// An entry's lock and price pills: the icon at the left end, the number in what is left.
constexpr float kPillWidth = 250, kPillInset = 16;

// The number's box from just right of the icon (`iconRight`, from the pill's left end) to the
// pill's rounded right end.
void PlacePillNumber(RectTransform& rect, float iconRight) {
  // For the lock, `iconRight` is 16 + 56 = 72, so the box runs from 78 to 242 and is 164 wide. For
  // the price it is 16 + 60 = 76, giving 82 to 242 and a width of 160.
  const float left = iconRight + 6, right = kPillWidth - 8;
  rect.Place({0.0f, 0.5f}, {right - left, 70}, {left, 0});
}

}  // namespace

engine::Prefab ShopEntryPrefab(Color disc) {
  // The factory runs after this function has returned, so `disc` is captured by value. Each call
  // builds a separate entry under `parent` and returns its root.
  return {"ShopEntry", [disc](engine::GameObject* parent) -> engine::GameObject& {
            RectTransform& root = RectTransform::Create("Entry", parent);
            root.SetSizeDelta({280, 330});
            auto& item = root.Owner().AddComponent<CodeBase::ShopItem>();
            auto& bg = AddImage(root, "card_flat", Color::FromHex("#F7F7FA"), true);
            item._bgImage = &bg;
            auto& select = root.Owner().AddComponent<engine::ui::Button>();
            // The background is also the button's press surface. Every other image and text in the
            // entry has raycastTarget off, so a press anywhere on the entry lands here; a new
            // graphic should do the same.
            select.targetImage = &bg;
            item._selectButton = &select;

            RectTransform& backdrop = RectTransform::Create("Disc", root);
            backdrop.Place({0.5f, 1.0f}, {180, 180}, {0, -24});
            AddImage(backdrop, "circle", disc).raycastTarget = false;
            RectTransform& icon = RectTransform::Create("Icon", root);
            // Icon and disc have the same size and offset, so move them together. The disc is
            // created first because the icon lies over it.
            icon.Place({0.5f, 1.0f}, {180, 180}, {0, -24});
            // The circle is a starting sprite; ShopItem reaches the image through `_icon`.
            auto& iconImage = AddImage(icon, "circle");
            iconImage.raycastTarget = false;
            item._icon = &iconImage;

            RectTransform& frame = RectTransform::Create("Frame", root);
            frame.Stretch();
            auto& frameImage = AddImage(frame, "shop_frame", kWhite, true);
            frameImage.raycastTarget = false;
            frameImage.SetEnabled(false);  // an entry only clears a frame it set itself
            item._frame = &frameImage;

            // On both pills the icon keeps to the left end and the number has the rest, so a
            // six-character short form ("22.13K") clears the icon.
            RectTransform& lock = RectTransform::Create("Lock", root);
            // The lock has the same size and place as the price panel further down. Both are
            // active in a fresh entry, so one of them has to be hidden through `_lockPanel` or
            // `_pricePanel`.
            lock.Place({0.5f, 0.0f}, {kPillWidth, 76}, {0, 36});
            AddImage(lock, "pill", kInk, true).raycastTarget = false;
            RectTransform& lockIcon = RectTransform::Create("Icon", lock);
            lockIcon.Place({0.0f, 0.5f}, {56, 56}, {kPillInset, 0});
            AddImage(lockIcon, "icon_subscriber").raycastTarget = false;
            RectTransform& threshold = RectTransform::Create("Subscribers", lock);
            // The second argument is the icon's inset plus its width; change it together with the
            // icon's size.
            PlacePillNumber(threshold, kPillInset + 56);
            auto& thresholdText = AddText(threshold, 36, true, kWhite);
            // Without wrapping, a long number stays on one line instead of breaking inside the
            // pill.
            thresholdText.wrap = false;
            item._subscribers = &thresholdText;
            item._lockPanel = &lock.Owner();

            RectTransform& label = RectTransform::Create("New", root);
            label.Place({0.0f, 1.0f}, {130, 54}, {14, -14});
            AddImage(label, "pill", Kit::Likes(), true).raycastTarget = false;
            RectTransform& labelText = RectTransform::Create("Text", label);
            labelText.Stretch();
            AddLabel(labelText, 28, true, kWhite, "New");
            // Hidden by default, so an entry is marked as new only when something turns the label
            // on.
            label.Owner().SetActive(false);
            item._newLabel = &label.Owner();

            RectTransform& panel = RectTransform::Create("PricePanel", root);
            // Unlike the lock this panel has no pill image, so its number is in ink on the light
            // entry card, where the lock's is white on ink.
            panel.Place({0.5f, 0.0f}, {kPillWidth, 76}, {0, 36});
            RectTransform& priceIcon = RectTransform::Create("Icon", panel);
            priceIcon.Place({0.0f, 0.5f}, {60, 60}, {kPillInset, 0});
            auto& priceIconImage = AddImage(priceIcon, "icon_money");
            priceIconImage.raycastTarget = false;
            item._priceIcon = &priceIconImage;
            RectTransform& price = RectTransform::Create("Price", panel);
            PlacePillNumber(price, kPillInset + 60);
            auto& priceText = AddText(price, 36, true, kInk);
            priceText.wrap = false;
            item._price = &priceText;
            // The panel's object is stored, not just its text, so that icon and number are
            // switched together.
            item._pricePanel = &panel.Owner();
            return root.Owner();
          }};
}

CodeBase::ShopView& BuildBloggersShop(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                      const SceneCheck& check) {
  auto& shop = BuildShopPanel<CodeBase::ShopView>(ui, "Bloggers", "Bloggers", 250, kSkinDisc);
  shop._category = CodeBase::ItemCategory::Skin;
  // The item list is copied into the shop. With no asset, or no skin category in it, nothing is
  // assigned; only the absent asset is reported.
  if (const CodeBase::ShopData* lists = ShopListsOf(data, "Shop/Bloggers", *shop.Owner().GetComponent<RectTransform>(), check))
    if (const CodeBase::ShopCategory* skins = lists->Find(CodeBase::ItemCategory::Skin)) shop._items = skins->_items;
  return shop;
}

CodeBase::ShopView& BuildRodsShop(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                  const SceneCheck& check) {
  auto& shop = BuildShopPanel<CodeBase::ShopView>(ui, "Rods", "Rods", 250, kSkinDisc);
  shop._category = CodeBase::ItemCategory::FishingRod;
  // Same path as the bloggers shop, but from the rods asset and its fishing rod category.
  // `_category` and the category looked up here must agree.
  if (const CodeBase::ShopData* lists = ShopListsOf(data, "Shop/Rods", *shop.Owner().GetComponent<RectTransform>(), check))
    if (const CodeBase::ShopCategory* rods = lists->Find(CodeBase::ItemCategory::FishingRod)) shop._items = rods->_items;
  return shop;
}

CodeBase::CategoryShopView& BuildHouseShop(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                           const SceneCheck& check) {
  // The list starts at 370 instead of 250 to make room for the tabs, which run from 230 to 330
  // below the card's top and so leave 40 above the entries. The list's height drops to 1420 - 590
  // = 830.
  auto& shop = BuildShopPanel<CodeBase::CategoryShopView>(ui, "House", "House", 370, kRoomDisc);
  shop._normalCategory = "shop_tab";
  shop._activeCategory = "shop_tab_active";
  RectTransform& card = *shop.Owner().GetComponent<RectTransform>();
  RectTransform& tabs = RectTransform::Create("Tabs", card);
  tabs.SetAnchors({0, 1}, {1, 1});
  tabs.SetPivot({0.5f, 1.0f});
  // The row is 1000 - 36 = 964 wide. Tabs are 100 wide with gaps of 8, so nine of them fill it
  // exactly: 900 + 64.
  tabs.SetSizeDelta({-36, 100});
  tabs.SetAnchoredPosition({0, -230});
  auto& row = tabs.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
  row.spacing = 8;
  row.childAlignment = engine::TextAlign::MiddleCenter;
  const CodeBase::ShopData* lists = ShopListsOf(data, "Shop/House", *shop.Owner().GetComponent<RectTransform>(), check);
  // Without the asset there are no tabs and `_categories` gets no entries.
  if (lists)
    for (const CodeBase::ShopCategory& category : lists->_categories) {
      // The tab object is named after its category, which makes its path `Tabs/<Category>`.
      const std::string name(CodeBase::ItemCategoryName(category.category));
      RectTransform& tab = RectTransform::Create(name, tabs);
      tab.SetSizeDelta({100, 100});
      auto& button = tab.Owner().AddComponent<engine::ui::Button>();
      // The same sprite as `_normalCategory`, so every tab starts out looking unselected; change
      // both together.
      button.targetImage = &AddImage(tab, "shop_tab", kWhite, true);
      RectTransform& glyphDisc = RectTransform::Create("Disc", tab);
      glyphDisc.Place({0.5f, 0.5f}, {76, 76});
      AddImage(glyphDisc, "circle", kRoomDisc).raycastTarget = false;
      RectTransform& glyph = RectTransform::Create("Icon", tab);
      glyph.Place({0.5f, 0.5f}, {76, 76});
      // The tab shows its category's first item.
      const CodeBase::ItemData* first = category._items.empty() ? nullptr : category._items.front();
      // An empty category has no first item, so its tab shows the plain circle.
      AddImage(glyph, first ? first->icon.c_str() : "circle").raycastTarget = false;
      // The asset's category is const and knows nothing of this panel's buttons, so the button
      // goes into a copy. Copies are added in the asset's order, which is also the order of the
      // tabs.
      CodeBase::ShopCategory tabData = category;
      tabData.categoryButton = &button;
      shop._categories.push_back(std::move(tabData));
    }
  return shop;
}

}  // namespace Scenes
