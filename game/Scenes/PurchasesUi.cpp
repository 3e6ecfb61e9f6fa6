/*
 * Assembles the purchases panel and the prefabs its view makes entries from. The panel builder
 * hangs the view on the panel itself, gives it two rows as parents, the two prefabs and the item
 * assets found in the database, then hides the panel. Both prefabs start from the same card and
 * differ in what they put below the picture and which item component they wire. The entries
 * themselves are not created here: the view holds the data, prefabs and parents needed for that.
 */
#include "Scenes/PurchasesUi.h"

#include <string>

#include "CodeBase/Shops/Purchases/MoneyItem.h"
#include "CodeBase/Shops/Purchases/RewardedItem.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::ui::RectTransform;

constexpr float kEntryWidth = 260, kEntryHeight = 340;
constexpr float kPanelHeight = 1240;

// A row of entries across the card, centred, under its localised heading.
RectTransform& Row(RectTransform& panel, const char* name, float top, const char* heading) {
  // The heading is 60 tall and the row starts 80 below the heading's top, which leaves a gap of
  // 20. Tops count upwards, so going down the card means subtracting.
  RectTransform& title = Kit::Box(std::string(name) + "Heading", panel, {Kit::kRowLeft, top}, {Kit::kRowWidth, 60});
  Kit::LocalizedLabel(title, "Text", {"Purchases", heading}, Kit::kBody, Kit::Secondary(), true,
                      engine::TextAlign::MiddleLeft);
  RectTransform& row = Kit::Box(name, panel, {Kit::kRowLeft, top - 80}, {Kit::kRowWidth, kEntryHeight});
  auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
  // Three entries of 260 with two gaps of 30 take 840 across, so a wider entry, a larger gap or a
  // fourth changer has to be checked against the row's width.
  layout.spacing = 30;
  layout.childAlignment = engine::TextAlign::UpperCenter;
  return row;
}

// Top to bottom, clear of one another: the picture, the amount, the button.
constexpr float kPictureTop = kEntryHeight - 14, kPictureSize = 130;
// Each top is the previous top less the previous height, counted up from the card's bottom edge:
// the picture starts at 326, the amount at 196 and the button at 126. The button ends at 26, so
// that is all the room left for making any of the three taller.
constexpr float kAmountTop = kPictureTop - kPictureSize, kAmountHeight = 70;
constexpr float kButtonTop = kAmountTop - kAmountHeight, kButtonHeight = 100;

// The entry's card with its picture at the top.
RectTransform& EntryCard(engine::GameObject* parent, engine::ui::Image*& picture) {
  // The caller gets the root back and the picture through the reference parameter, because each
  // prefab hands that image to a different component. The picture is centred: (260 - 130) / 2 puts
  // its left edge at 65.
  RectTransform& root = RectTransform::Create("Entry", parent);
  root.SetSizeDelta({kEntryWidth, kEntryHeight});
  Kit::Picture(root, "card_flat", Color::FromHex("#F7F7FA"), true);
  RectTransform& icon = Kit::Box("Icon", root, {(kEntryWidth - kPictureSize) / 2, kPictureTop}, {kPictureSize, kPictureSize});
  picture = &Kit::Picture(icon, "circle", Kit::CardWhite());
  return root;
}

}  // namespace

engine::Prefab RewardedEntryPrefab() {
  // The lambda captures nothing, so each call builds an independent entry under the parent it is
  // given and the prefab can be copied and kept freely.
  return {"RewardedEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            engine::ui::Image* icon = nullptr;
            RectTransform& root = EntryCard(parent, icon);
            auto& item = root.Owner().AddComponent<CodeBase::RewardedItem>();
            item._rewardedImage = icon;
            RectTransform& count = Kit::Box("Count", root, {10, kAmountTop}, {kEntryWidth - 20, kAmountHeight});
            item._rewardedCountText = &Kit::Label(count, "Text", "", Kit::kCounter, Kit::Ink(), true);
            // Body size on one line: the longest translation of the label fits the button.
            RectTransform& claim = Kit::Box("Claim", root, {20, kButtonTop}, {kEntryWidth - 40, kButtonHeight});
            item._rewardedButton = &Kit::MakeButton(claim, Kit::Views());
            Kit::LocalizedLabel(claim, "Label", {"Purchases", "Watch"}, Kit::kBody, Kit::CardWhite(), true).wrap = false;
            // Over the button while the type's cooldown runs: a clock and the time left.
            RectTransform& cooldown = Kit::Box("Cooldown", root, {20, kButtonTop}, {kEntryWidth - 40, kButtonHeight});
            Kit::Picture(cooldown, "button", Kit::Secondary(), true);
            // Centred in the 100-tall button: a top of 86 less 72 leaves 14 below, the same as
            // above. The icon ends at 84, and the timer starts at 90 and runs 120 wide to 210 of
            // the button's 220.
            RectTransform& clock = Kit::Box("Icon", cooldown, {12, 86}, {72, 72});
            Kit::Picture(clock, "icon_clock", Kit::CardWhite());
            RectTransform& timer = Kit::Box("Timer", cooldown, {90, 100}, {kEntryWidth - 140, 100});
            // "00:00" on one line beside the clock.
            item._cooldownTimerText = &Kit::Label(timer, "Text", "", Kit::kBody, Kit::CardWhite(), true);
            item._cooldownTimerText->wrap = false;
            // The overlay has the same box as the claim button and is created after it, so it
            // covers the whole button when shown. A new entry starts claimable in looks until its
            // item activates the panel.
            cooldown.Owner().SetActive(false);
            item._cooldownPanel = &cooldown.Owner();
            return root.Owner();
          }};
}

engine::Prefab ChangerEntryPrefab() {
  return {"ChangerEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            engine::ui::Image* picture = nullptr;
            RectTransform& root = EntryCard(parent, picture);
            auto& item = root.Owner().AddComponent<CodeBase::MoneyItem>();
            item._moneyImage = picture;
            RectTransform& money = Kit::Box("Money", root, {10, kAmountTop}, {kEntryWidth - 20, kAmountHeight});
            item._moneyCountText = &Kit::Label(money, "Text", "", Kit::kCounter, Kit::Money(), true);
            RectTransform& claim = Kit::Box("Claim", root, {20, kButtonTop}, {kEntryWidth - 40, kButtonHeight});
            item._claimButton = &Kit::MakeButton(claim, Kit::Coins());
            // The coin and price split the button just as the clock and time split the cooldown
            // panel, so a change to the button's size must be carried to both prefabs.
            RectTransform& coin = Kit::Box("Icon", claim, {16, 86}, {72, 72});
            Kit::Picture(coin, "icon_coin", Kit::CardWhite());
            RectTransform& price = Kit::Box("Price", claim, {90, 100}, {kEntryWidth - 140, 100});
            item._coinsPriceText = &Kit::Label(price, "Text", "", Kit::kTitle, Kit::CardWhite(), true);
            item._coinsPriceText->wrap = false;
            return root.Owner();
          }};
}

CodeBase::PurchasesView& BuildPurchasesPanel(RectTransform& ui, const engine::AssetDatabase& data,
                                             const SceneCheck& check) {
  RectTransform& panel = RectTransform::Create("Purchases", ui);
  panel.Stretch();
  auto& view = panel.Owner().AddComponent<CodeBase::PurchasesView>();
  Kit::TitledCard(panel, kPanelHeight, {"Purchases", "Title"});
  view._hideButton = &Kit::CloseButton(panel, {Kit::kCardLeft + Kit::kCardWidth, Kit::kCardTop});
  // The view shows and hides the very object it sits on, rather than a child.
  view._itemsPanel = &panel.Owner();
  // Each section takes 80 for the heading and gap plus 340 for the entries. The first therefore
  // ends 570 below the card's top, 70 above the second heading at 640, and the second ends at 1060
  // of the card's 1240.
  view._rewardedParent = &Row(panel, "Rewarded", Kit::kCardTop - 150, "Rewarded").Owner();
  view._changersParent = &Row(panel, "Changers", Kit::kCardTop - 640, "Changers").Owner();
  view._rewardedItem = RewardedEntryPrefab();
  view._moneyItem = ChangerEntryPrefab();
  // The order of the names becomes the order of the view's data. The view keeps pointers into the
  // database, so the assets must stay loaded as long as the view uses them.
  for (const char* name : kRewardedItems) {
    if (const auto* item = data.Get<CodeBase::RewardedItemData>(name))
      view._rewardedData.push_back(item);
    else
      check.Missing(panel.Owner(), "_rewardedData", std::string("no ") + name + " asset; the entry is left out");
  }
  for (const char* name : kChangers) {
    if (const auto* item = data.Get<CodeBase::MoneyItemData>(name))
      view._moneyData.push_back(item);
    else
      check.Missing(panel.Owner(), "_moneyData", std::string("no ") + name + " asset; the entry is left out");
  }
  panel.Owner().SetActive(false);
  return view;
}

}  // namespace Scenes
