#include "Scenes/PlayUi.h"

#include <string>

#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Gameplay/LikePrefabs.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Gameplay/TimerView.h"
#include "CodeBase/Menu/GameplayView.h"
#include "CodeBase/Menu/WinnerView.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

engine::ui::Text& ValueText(RectTransform& rect, float size, Color color, engine::TextAlign align) {
  auto& text = rect.Owner().AddComponent<engine::ui::Text>();
  text.fontSize = size;
  text.bold = true;
  text.wrap = false;
  text.color = color;
  text.alignment = align;
  text.raycastTarget = false;
  return text;
}

// A display named `name`: the kind's round icon and its number (`Value`) beside it. Views and
// likes take their icon from the balancing data when constructed; the results' money, coins and
// subscribers keep the one given here.
CodeBase::CounterView& Display(RectTransform& parent, const char* name, CodeBase::PriceType type, const char* sprite,
                               Vec2 topLeft, float width) {
  RectTransform& group = Kit::Box(name, parent, topLeft, {width, 110});
  RectTransform& icon = RectTransform::Create("Icon", group);
  icon.Place({0.0f, 0.5f}, {96, 96}, {0, 0});
  auto& iconImage = icon.Owner().AddComponent<engine::ui::Image>();
  iconImage.sprite = sprite;
  iconImage.color = Kit::CardWhite();  // the icons carry their own colours
  iconImage.raycastTarget = false;
  RectTransform& value = RectTransform::Create("Value", group);
  value.Place({0.0f, 0.5f}, {width - 120, 96}, {120, 0});
  auto& view = value.Owner().AddComponent<CodeBase::CounterView>();
  view._counterType = type;
  view._counterText = &ValueText(value, Kit::kCounter, Kit::Ink(), engine::TextAlign::MiddleLeft);
  view._counterImage = &iconImage;
  return view;
}

}  // namespace

PlayPanel BuildPlayPanel(RectTransform& ui) {
  RectTransform& panelRect = RectTransform::Create("Play", ui);
  panelRect.Stretch();
  auto& panel = panelRect.Owner().AddComponent<CodeBase::GameplayView>();
  panel._likeFX = CodeBase::LikeFxPrefab();

  RectTransform& area = RectTransform::Create("Area", panelRect);
  area.Stretch();
  auto& group = area.Owner().AddComponent<engine::ui::CanvasGroup>();
  panel._activeGroup = &group;

  // The tap area covers the whole screen beneath the displays; it is drawn but invisible.
  RectTransform& tap = RectTransform::Create("Tap", area);
  tap.Stretch();
  auto& tapImage = tap.Owner().AddComponent<engine::ui::Image>();
  tapImage.color = {1, 1, 1, 0};
  panel._tapButton = &tap.Owner().AddComponent<CodeBase::UI_Pointer>();

  // The displays and the likes progress on one card along the top, where the header and the
  // profile card are during the rest of the game; the card covers both.
  RectTransform& bar = Kit::Box("Bar", area, {48, 1872}, {984, 272});
  Kit::Card(bar).raycastTarget = false;
  CodeBase::CounterView& views = Display(area, "Views", CodeBase::PriceType::Views, "icon_view", {80, 1852}, 420);
  CodeBase::CounterView& likes = Display(area, "Likes", CodeBase::PriceType::Likes, "icon_like", {540, 1852}, 360);
  panel._viewsCounter = &views;
  panel._likesCounter = &likes;

  // The likes progress: a bar under the displays that fills towards the next burst of likes.
  RectTransform& progress = Kit::Box("LikesProgress", area, {80, 1700}, {920, 28});
  Kit::Fill(progress, Color::FromHex("#E3E7F2"), "pill", true).raycastTarget = false;
  RectTransform& fill = RectTransform::Create("Fill", progress);
  fill.Stretch();
  auto& fillImage = Kit::Fill(fill, Kit::Likes(), "pill", true);
  fillImage.raycastTarget = false;
  fillImage.type = engine::ui::ImageType::Filled;
  fillImage.fillMethod = engine::ui::FillMethod::Horizontal;
  fillImage.SetFillAmount(0);
  auto& maker = progress.Owner().AddComponent<CodeBase::LikesMaker>();
  maker._progressImage = &fillImage;
  maker._likeRect = CodeBase::LikeIconPrefab();
  maker._likeTarget = likes._counterImage->Rect();
  maker._likeSpawn = &progress;
  maker._canvas = ui.Owner().GetComponent<engine::ui::Canvas>();
  panel._likesMaker = &maker;

  RectTransform& scores = RectTransform::Create("Scores", area);
  scores.Stretch();
  panel._scoreParent = &scores.Owner();

  // The timer under the displays, outside the play area, so it shows only once it is started.
  RectTransform& timerRect = Kit::Box("Timer", panelRect, {430, 1660}, {220, 220});
  auto& timer = timerRect.Owner().AddComponent<CodeBase::TimerView>();
  RectTransform& clock = RectTransform::Create("Clock", timerRect);
  clock.Stretch();
  auto& clockImage = clock.Owner().AddComponent<engine::ui::Image>();
  clockImage.sprite = "circle";
  clockImage.type = engine::ui::ImageType::Filled;
  clockImage.fillMethod = engine::ui::FillMethod::Radial360;
  clockImage.raycastTarget = false;
  timer._clockFill = &clockImage;
  RectTransform& text = RectTransform::Create("Text", timerRect);
  text.Stretch();
  timer._timerText = &ValueText(text, Kit::kTitle, Kit::Ink(), engine::TextAlign::MiddleCenter);
  timerRect.Owner().SetActive(false);

  // In the card's corner, clear of the booster offers down the right side.
  panel._hideButton = &Kit::CloseButton(panelRect, {1032, 1872});
  panelRect.Owner().SetActive(false);
  return {&panel, &timer, &area};
}

CodeBase::WinnerView& BuildResultsPanel(RectTransform& ui) {
  RectTransform& panelRect = RectTransform::Create("Results", ui);
  panelRect.Stretch();
  // A modal card: the dimmed screen takes the presses meant for what lies beneath.
  Kit::Fill(panelRect, {0, 0, 0, 0.6f});
  Kit::TitledCard(panelRect, 1200, {"UI", "Results"});
  auto& winner = panelRect.Owner().AddComponent<CodeBase::WinnerView>();
  winner._viewsCounterView = &Display(panelRect, "Views", CodeBase::PriceType::Views, "icon_view", {140, 1440}, 380);
  winner._likesCounterView = &Display(panelRect, "Likes", CodeBase::PriceType::Likes, "icon_like", {560, 1440}, 380);
  winner._moneyCounterView = &Display(panelRect, "Money", CodeBase::PriceType::Money, "icon_money", {140, 1200}, 380);
  winner._coinsCounterView = &Display(panelRect, "Coins", CodeBase::PriceType::Coin, "icon_coin", {560, 1200}, 380);
  winner._subscribersCounterView =
      &Display(panelRect, "Subscribers", CodeBase::PriceType::Subscribers, "icon_subscriber", {350, 960}, 380);
  winner._claimButton = &Kit::TextButton("Claim", panelRect, {140, 660}, {380, 150}, Kit::Money(), {"UI", "Claim"});
  winner._claimX2Button =
      &Kit::TextButton("ClaimX2", panelRect, {560, 660}, {380, 150}, Kit::Level(), {"UI", "ClaimX2"});
  panelRect.Owner().SetActive(false);
  return winner;
}

CodeBase::SpawnCountersEffectSystem& BuildEffects(RectTransform& ui, const PlayPanel& play) {
  // A layer over the whole screen that the coins and the like icons are made in: they are drawn
  // above every panel built before it, the ones they fly out of and across, and beneath the modal
  // pop-ups built after it, whose dim covers them like the rest of the scene. Being inside the
  // scene's canvas, it places them exactly as the canvas itself would.
  RectTransform& layer = RectTransform::Create("Effects", ui);
  layer.Stretch();
  auto& canvas = layer.Owner().AddComponent<engine::ui::Canvas>();
  auto& effects = layer.Owner().AddComponent<CodeBase::SpawnCountersEffectSystem>();
  effects.canvas = &canvas;
  if (play.gameplay)
    if (CodeBase::LikesMaker* maker = play.gameplay->_likesMaker.Get()) maker->_canvas = &canvas;
  return effects;
}

}  // namespace Scenes
