#include "Scenes/HeaderUi.h"

#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::ui::RectTransform;

const Color kInk = Color::FromHex("#2B2D42");
const Color kWhite = Color::FromHex("#FFFFFF");
const Color kLevel = Color::FromHex("#8B5CF6");

engine::ui::Image& AddImage(RectTransform& rect, const char* sprite, Color color, bool sliced = false) {
  auto& image = rect.Owner().AddComponent<engine::ui::Image>();
  image.sprite = sprite;
  image.color = color;
  if (sliced) image.type = engine::ui::ImageType::Sliced;
  return image;
}

engine::ui::Text& AddText(RectTransform& rect, float size, Color color) {
  auto& text = rect.Owner().AddComponent<engine::ui::Text>();
  text.fontSize = size;
  text.bold = true;
  text.wrap = false;
  text.color = color;
  text.raycastTarget = false;
  return text;
}

// The counters' icons and add buttons, and the size of their numbers: small enough that a
// six-character short form ("49.85K") fits its place between icon and button.
constexpr float kIcon = 72, kPlus = 60, kValueSize = 40;
// A counter's group: its icon and its number's place.
constexpr float kValue = 158, kGroup = kIcon + 4 + kValue;

// A counter on a pill: its icon on the left, its value in the short form beside it.
CodeBase::CounterView& AddCounter(RectTransform& group, CodeBase::PriceType type, const char* iconSprite,
                                  engine::Vec2 valueSize, engine::Vec2 valuePosition) {
  RectTransform& icon = RectTransform::Create("Icon", group);
  icon.Place({0.0f, 0.5f}, {kIcon, kIcon}, {0, 0});
  // The kind's icon as the balancing data names it; the view sets it again when constructed.
  auto& iconImage = AddImage(icon, iconSprite, kWhite);
  iconImage.raycastTarget = false;
  RectTransform& value = RectTransform::Create("Value", group);
  value.Place({0.0f, 0.5f}, valueSize, valuePosition);
  auto& text = AddText(value, kValueSize, kInk);
  text.alignment = engine::TextAlign::MiddleLeft;
  auto& view = value.Owner().AddComponent<CodeBase::CounterView>();
  view._counterType = type;
  view._counterText = &text;
  view._counterImage = &iconImage;
  return view;
}

engine::ui::Button& AddPlus(RectTransform& header, const char* name, float x, Color color) {
  RectTransform& rect = RectTransform::Create(name, header);
  rect.Place({0.0f, 0.5f}, {kPlus, kPlus}, {x, 0});
  auto& button = rect.Owner().AddComponent<engine::ui::Button>();
  button.targetImage = &AddImage(rect, "button", color, true);
  RectTransform& plus = RectTransform::Create("Label", rect);
  plus.Stretch();
  AddText(plus, 48, kWhite).text = "+";
  return button;
}

}  // namespace

Header BuildHeader(engine::ui::RectTransform& ui) {
  RectTransform& header = RectTransform::Create("Header", ui);
  header.SetAnchors({0, 1}, {1, 1});
  header.SetPivot({0.5f, 1});
  header.SetSizeDelta({-96, 150});
  header.SetAnchoredPosition({0, -24});
  AddImage(header, "card", kWhite, true);
  Header out;
  auto& stats = header.Owner().AddComponent<CodeBase::StatsView>();
  out.stats = &stats;

  // Left to right: money (the widest numbers), its add button, coins, their add button, the
  // subscribers over the level bar, and the level at the right end.
  RectTransform& money = RectTransform::Create("Money", header);
  money.Place({0.0f, 0.5f}, {kGroup, 100}, {8, 0});
  stats._moneyView = &AddCounter(money, CodeBase::PriceType::Money, "icon_money", {kValue, 80}, {kIcon + 4, 0});
  stats._addMoneyButton = &AddPlus(header, "AddMoney", 246, Color::FromHex("#2DBE6C"));

  RectTransform& coins = RectTransform::Create("Coins", header);
  coins.Place({0.0f, 0.5f}, {kGroup, 100}, {318, 0});
  stats._coinsView = &AddCounter(coins, CodeBase::PriceType::Coin, "icon_coin", {kValue, 80}, {kIcon + 4, 0});
  stats._addCoinsButton = &AddPlus(header, "AddCoins", 556, Color::FromHex("#FFC233"));

  RectTransform& subscribers = RectTransform::Create("Subscribers", header);
  subscribers.Place({0.0f, 0.5f}, {kGroup, 110}, {630, 0});
  auto& subscribersView = subscribers.Owner().AddComponent<CodeBase::SubscribersView>();
  subscribersView._counterView =
      &AddCounter(subscribers, CodeBase::PriceType::Subscribers, "icon_subscriber", {kValue, 56}, {kIcon + 4, 22});
  RectTransform& bar = RectTransform::Create("Bar", subscribers);
  bar.Place({0.0f, 0.5f}, {kValue, 26}, {kIcon + 4, -30});
  AddImage(bar, "pill", Color::FromHex("#E3E7F2"), true).raycastTarget = false;
  auto& slider = bar.Owner().AddComponent<engine::ui::Slider>();
  slider.interactable = false;  // it shows the level's progress, nobody drags it
  RectTransform& fill = RectTransform::Create("Fill", bar);
  fill.Stretch();
  AddImage(fill, "pill", kLevel, true).raycastTarget = false;
  slider.fillRect = &fill;
  slider.UpdateVisuals();  // empty until the header draws the bar
  auto& barView = bar.Owner().AddComponent<CodeBase::BarView>();
  barView._barSlider = &slider;
  subscribersView._barView = &barView;
  stats._subscribersView = &subscribersView;

  RectTransform& level = RectTransform::Create("Level", header);
  level.Place({1.0f, 0.5f}, {110, 110}, {-8, 0});
  auto& levelButton = level.Owner().AddComponent<engine::ui::Button>();
  levelButton.targetImage = &AddImage(level, "circle", kLevel);
  RectTransform& levelValue = RectTransform::Create("Value", level);
  levelValue.Stretch();
  stats._levelText = &AddText(levelValue, 64, kWhite);
  stats._levelText->text = "1";
  RectTransform& badge = RectTransform::Create("Badge", level);
  badge.Place({1.0f, 1.0f}, {36, 36}, {4, 4});
  auto& badgeImage = AddImage(badge, "circle", Color::FromHex("#E5484D"));
  badgeImage.raycastTarget = false;
  badge.Owner().SetActive(false);
  auto& levelUp = level.Owner().AddComponent<CodeBase::LevelUpButton>();
  levelUp._button = &levelButton;
  levelUp._newImage = &badgeImage;
  out.levelUpButton = &levelUp;
  return out;
}

CodeBase::PlayerProfileView& BuildProfileCard(engine::ui::RectTransform& ui) {
  RectTransform& card = RectTransform::Create("Profile", ui);
  card.Place({0.0f, 1.0f}, {380, 120}, {48, -190});
  AddImage(card, "card", kWhite, true);
  auto& profile = card.Owner().AddComponent<CodeBase::PlayerProfileView>();
  // The skin's icon is the character alone; its light disc is drawn beneath it.
  RectTransform& disc = RectTransform::Create("Disc", card);
  disc.Place({0.0f, 0.5f}, {96, 96}, {14, 0});
  AddImage(disc, "circle", Color::FromHex("#DCEBFA")).raycastTarget = false;
  RectTransform& avatar = RectTransform::Create("Avatar", card);
  avatar.Place({0.0f, 0.5f}, {96, 96}, {14, 0});
  auto& avatarImage = AddImage(avatar, "circle", kWhite);
  avatarImage.raycastTarget = false;
  profile._playerAvatar = &avatarImage;
  RectTransform& name = RectTransform::Create("Name", card);
  name.Place({0.0f, 0.5f}, {250, 80}, {122, 0});
  auto& text = AddText(name, 36, kInk);
  text.alignment = engine::TextAlign::MiddleLeft;
  profile._playerName = &name.Owner().AddComponent<engine::LocalizedText>();
  return profile;
}

}  // namespace Scenes
