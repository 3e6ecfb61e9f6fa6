/*
 * Builds the offer button and running badge templates in code. Each function returns a Prefab
 * whose build function creates the object tree under a given parent and returns its root. The
 * builders also fill the component references that BoosterItem and ActiveBooster work through, so
 * a widget added or moved here must keep those links.
 */
#include "CodeBase/Gameplay/Boosters/BoosterPrefabs.h"

#include "CodeBase/Gameplay/Boosters/ActiveBooster.h"
#include "CodeBase/Gameplay/Boosters/BoosterItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CodeBase {

namespace {
constexpr float kButtonSize = 150;
constexpr float kBadgeSize = 130;
}  // namespace

engine::Prefab BoosterItemPrefab(const std::string& name, const std::string& icon) {
  engine::Prefab p;
  p.name = "BoosterItem_" + name;
  // Name and icon are captured by value because build runs after this function has returned.
  p.build = [name = p.name, icon](engine::GameObject* parent) -> engine::GameObject& {
    auto& rect = engine::ui::RectTransform::Create(name, parent);
    rect.SetSizeDelta({kButtonSize, kButtonSize});
    auto& frame = rect.Owner().AddComponent<engine::ui::Image>();
    // Frame image, button and BoosterItem share the root object; BoosterItem::FrameSprite depends
    // on that, as it looks for the image beside the button.
    frame.sprite = "booster_frame";
    auto& button = rect.Owner().AddComponent<engine::ui::Button>();
    button.targetImage = &frame;
    auto& item = rect.Owner().AddComponent<BoosterItem>();
    item._boosterButton = &button;
    auto& iconRect = engine::ui::RectTransform::Create("Icon", rect);
    // Centred and 40 smaller than the button: 150 - 40 gives a 110 by 110 icon, leaving 20 of the
    // frame visible on each side.
    iconRect.Place({0.5f, 0.5f}, {kButtonSize - 40, kButtonSize - 40});
    auto& iconImage = iconRect.Owner().AddComponent<engine::ui::Image>();
    iconImage.sprite = icon;
    iconImage.raycastTarget = false;  // the press belongs to the button
    return rect.Owner();
  };
  return p;
}

std::vector<engine::Prefab> BoosterItemPrefabs() {
  return {BoosterItemPrefab("Money", "icon_money"), BoosterItemPrefab("Coins", "icon_coin"),
          BoosterItemPrefab("GasMask", "icon_gasmask"), BoosterItemPrefab("X2_Views", "icon_x2_views"),
          BoosterItemPrefab("X2_Likes", "icon_x2_likes")};
}

engine::Prefab ActiveBoosterPrefab() {
  engine::Prefab p;
  p.name = "ActiveBooster";
  p.build = [](engine::GameObject* parent) -> engine::GameObject& {
    auto& rect = engine::ui::RectTransform::Create("ActiveBooster", parent);
    // The badge is 130 wide and 174 high: 130 for the frame at the top, and 44 below it for the
    // time line, which is 40 high.
    rect.SetSizeDelta({kBadgeSize, kBadgeSize + 44});
    auto& badge = rect.Owner().AddComponent<ActiveBooster>();
    auto& frameRect = engine::ui::RectTransform::Create("Frame", rect);
    frameRect.Place({0.5f, 1.0f}, {kBadgeSize, kBadgeSize});
    auto& frame = frameRect.Owner().AddComponent<engine::ui::Image>();
    // None of the badge's graphics is a raycast target, so the badge takes no presses.
    frame.raycastTarget = false;
    auto& iconRect = engine::ui::RectTransform::Create("Icon", frameRect);
    // The icon is a child of the frame, centred on it at 130 - 36 = 94 a side, so it moves with
    // the frame.
    iconRect.Place({0.5f, 0.5f}, {kBadgeSize - 36, kBadgeSize - 36});
    auto& icon = iconRect.Owner().AddComponent<engine::ui::Image>();
    icon.raycastTarget = false;
    auto& timeRect = engine::ui::RectTransform::Create("Time", rect);
    timeRect.Place({0.5f, 0.0f}, {kBadgeSize + 20, 40});
    auto& time = timeRect.Owner().AddComponent<engine::ui::Text>();
    time.fontSize = 28;
    time.bold = true;
    time.color = engine::Color::FromHex("#2B2D42");
    time.raycastTarget = false;
    // Frame and icon have no sprite yet; the badge component gets pointers to them and to the time
    // text so that they can be filled per booster.
    badge._frame = &frame;
    badge._icon = &icon;
    badge._continiousDurationTimer = &time;
    return rect.Owner();
  };
  return p;
}

}  // namespace CodeBase
