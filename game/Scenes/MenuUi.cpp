/*
 * Builds the button row along the bottom of the screen for either scene. Both menus use the same
 * strip and the same button helper, then store the buttons in their own view type. The layout
 * group places the buttons in the order they are created, so the order of the calls is the order
 * on screen. The map button is a later addition to a finished row: it first shrinks what is there,
 * then appends itself.
 */
#include "Scenes/MenuUi.h"

#include <string>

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

// What AddButton needs for one button. The label's text is looked up by labelKey, while name
// becomes the object's name; large picks the bigger set of sizes for the button, icon and label.
struct MenuButton {
  const char* name;      // object name and UI string key of its label
  const char* labelKey;  // UI string key
  const char* icon;
  const char* colour;
  bool large;
};

// The anchors span the parent's width and the size delta takes 96 off it, leaving 48 on each side:
// a parent 1080 wide gives a strip of 984. The pivot is on the bottom edge, so the strip stands 24
// above the parent's.
RectTransform& BuildStrip(engine::ui::RectTransform& ui) {
  RectTransform& strip = RectTransform::Create("Menu", ui);
  strip.SetAnchors({0, 0}, {1, 0});
  strip.SetPivot({0.5f, 0});
  strip.SetSizeDelta({-96, 210});
  strip.SetAnchoredPosition({0, 24});
  auto& row = strip.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = engine::TextAlign::LowerCenter;
  return strip;
}

engine::ui::Button& AddButton(RectTransform& strip, const MenuButton& b) {
  RectTransform& rect = RectTransform::Create(b.name, strip);
  rect.SetSizeDelta(b.large ? engine::Vec2{250, 210} : engine::Vec2{170, 170});
  auto& image = rect.Owner().AddComponent<engine::ui::Image>();
  image.sprite = "button";
  image.type = engine::ui::ImageType::Sliced;
  image.color = Color::FromHex(b.colour);
  auto& button = rect.Owner().AddComponent<engine::ui::Button>();
  button.targetImage = &image;
  RectTransform& icon = RectTransform::Create("Icon", rect);
  const float iconSize = b.large ? 110.0f : 84.0f;
  icon.Place({0.5f, 1.0f}, {iconSize, iconSize}, {0, b.large ? -22.0f : -16.0f});
  auto& iconImage = icon.Owner().AddComponent<engine::ui::Image>();
  iconImage.sprite = b.icon;
  iconImage.raycastTarget = false;
  RectTransform& label = RectTransform::Create("Label", rect);
  // The width is read back from the button, so its size must be set first: 170 gives a label of
  // 158, and 250 gives 238.
  label.Place({0.5f, 0.0f}, {rect.SizeDelta().x - 12, 52}, {0, b.large ? 26.0f : 20.0f});
  auto& text = label.Owner().AddComponent<engine::ui::Text>();
  text.fontSize = b.large ? 48 : 28;
  text.bold = true;
  text.wrap = false;
  text.color = Color::FromHex("#FFFFFF");
  text.raycastTarget = false;
  label.Owner().AddComponent<engine::LocalizedText>().SetStringReference({"UI", b.labelKey});
  return button;
}

constexpr const char* kSide = "#3DA5FF";
constexpr const char* kPlay = "#2DBE6C";

}  // namespace

CodeBase::MenuView& BuildHomeMenu(engine::ui::RectTransform& ui) {
  RectTransform& strip = BuildStrip(ui);
  auto& menu = strip.Owner().AddComponent<CodeBase::MenuView>();
  menu._bloggersButton = &AddButton(strip, {"Bloggers", "Bloggers", "menu_bloggers", kSide, false});
  menu._purchasesButton = &AddButton(strip, {"Purchases", "Purchases", "menu_purchases", kSide, false});
  menu._playButton = &AddButton(strip, {"Play", "Play", "menu_play", kPlay, true});
  menu._houseButton = &AddButton(strip, {"House", "House", "menu_house", kSide, false});
  menu._challengesButton = &AddButton(strip, {"Challenges", "Challenges", "menu_challenges", kSide, false});
  return menu;
}

// The first three buttons match the home menu; the last two and the view type are the forest's
// own.
CodeBase::ForestMenuView& BuildForestMenu(engine::ui::RectTransform& ui) {
  RectTransform& strip = BuildStrip(ui);
  auto& menu = strip.Owner().AddComponent<CodeBase::ForestMenuView>();
  menu._bloggersButton = &AddButton(strip, {"Bloggers", "Bloggers", "menu_bloggers", kSide, false});
  menu._purchasesButton = &AddButton(strip, {"Purchases", "Purchases", "menu_purchases", kSide, false});
  menu._playButton = &AddButton(strip, {"Play", "Play", "menu_play", kPlay, true});
  menu._fishingButton = &AddButton(strip, {"Catalogue", "Catalogue", "menu_catalogue", kSide, false});
  menu._fishingRodsButton = &AddButton(strip, {"Rods", "Rods", "menu_rods", kSide, false});
  return menu;
}

}  // namespace Scenes

namespace Scenes {

// Call this once, after the menu's own buttons exist: the loop narrows only the children already
// in the row, and a second call would append another Map button. The menu must sit on the strip
// itself, since its object's RectTransform is used as the row.
engine::ui::Button& BuildMenuMapButton(CodeBase::BaseMenuView& menu) {
  auto& strip = *menu.Owner().GetComponent<RectTransform>();
  // Six buttons share the row: the side ones narrow, their labels with them.
  constexpr float kNarrow = 138;
  for (std::size_t i = 0; i < strip.Owner().ChildCount(); ++i) {
    auto* rect = strip.Owner().Child(i).GetComponent<RectTransform>();
    // Play is recognised by its width alone, 250 from AddButton's large size. If that size drops
    // below 250, Play is narrowed with the others, so change both together.
    if (!rect || rect->SizeDelta().x >= 250) continue;
    rect->SetSizeDelta({kNarrow, rect->SizeDelta().y});
    if (engine::GameObject* label = rect->Owner().Find("Label"))
      if (auto* labelRect = label->GetComponent<RectTransform>()) {
        labelRect->SetSizeDelta({kNarrow - 10, labelRect->SizeDelta().y});
        if (auto* text = label->GetComponent<engine::ui::Text>()) text->fontSize = 24;
      }
  }
  // With Map added, five buttons of 138, Play's 250 and five gaps of 8 come to 980, within the 984
  // of a 1080-wide parent. At 170 wide with gaps of 16 the six would need 1180.
  if (auto* row = strip.Owner().GetComponent<engine::ui::HorizontalLayoutGroup>()) row->spacing = 8;
  engine::ui::Button& map = AddButton(strip, {"Map", "Map", "menu_map", kSide, false});
  // AddButton makes it at the usual 170 width after the loop has run, so the narrowing is repeated
  // here with the same figures: 138 for the button, 128 for the label and a font size of 24.
  map.Owner().GetComponent<RectTransform>()->SetSizeDelta({kNarrow, 170});
  if (engine::GameObject* label = map.Owner().Find("Label")) {
    label->GetComponent<RectTransform>()->SetSizeDelta({kNarrow - 10, 52});
    label->GetComponent<engine::ui::Text>()->fontSize = 24;
  }
  return map;
}

}  // namespace Scenes
