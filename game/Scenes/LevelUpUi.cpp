/*
 * Builds a full-screen dim with a centred card on it, holding a title and a round badge for the
 * level number. The view sits on the dimmed root and is given two things to work with: the root
 * object and the badge's text. The number has no text until something writes it through the view.
 * The whole tree is built and wired first and switched off as the last step.
 */
#include "Scenes/LevelUpUi.h"

#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimationAsset.h"
#include "engine/ui/UiAnimator.h"

namespace Scenes {

namespace {
const engine::Color kInk = engine::Color::FromHex("#2B2D42");
const engine::Color kLevel = engine::Color::FromHex("#8B5CF6");
}  // namespace

CodeBase::LevelUpView& BuildLevelUpUi(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                      const SceneCheck& check) {
  using engine::ui::RectTransform;
  RectTransform& root = RectTransform::Create("LevelUp", ui);
  root.Stretch();
  root.Owner().AddComponent<engine::ui::Image>().color = engine::Color{0, 0, 0, 0.6f};  // a modal dims what is behind
  auto& view = root.Owner().AddComponent<CodeBase::LevelUpView>();
  view._levelUpDuration = 2;
  view._levelUp = &root.Owner();

  RectTransform& card = RectTransform::Create("Card", root);
  card.Place({0.5f, 0.5f}, {720, 560});
  auto& cardImage = card.Owner().AddComponent<engine::ui::Image>();
  cardImage.sprite = "card";
  cardImage.type = engine::ui::ImageType::Sliced;
  // The group and the animator sit on the card, not on the root, so the dim behind the card is
  // outside the group.
  card.Owner().AddComponent<engine::ui::CanvasGroup>();
  auto& animator = card.Owner().AddComponent<engine::ui::UiAnimator>();
  // A missing asset is reported and the build goes on: the animator stays on the card with no
  // animation set, and the view is returned as usual.
  if (const auto* popup = data.Get<engine::ui::UiAnimationAsset>("Animations/LevelUpPopup"))
    animator.SetAnimation(popup->animation);
  else
    check.Missing(card.Owner(), "animation", "no Animations/LevelUpPopup asset; the pop-up appears without it");

  RectTransform& title = RectTransform::Create("Title", card);
  title.Place({0.5f, 1.0f}, {640, 100}, {0, -90});
  auto& titleText = title.Owner().AddComponent<engine::ui::Text>();
  titleText.fontSize = 64;
  titleText.bold = true;
  titleText.color = kInk;
  titleText.raycastTarget = false;
  title.Owner().AddComponent<engine::LocalizedText>().SetStringReference({"UI", "LevelUp"});

  RectTransform& badge = RectTransform::Create("Badge", card);
  badge.Place({0.5f, 0.5f}, {220, 220}, {0, -50});
  auto& badgeImage = badge.Owner().AddComponent<engine::ui::Image>();
  badgeImage.sprite = "circle";
  badgeImage.color = kLevel;
  badgeImage.raycastTarget = false;
  // The value is a child of the badge and stretches over it, so moving or resizing the badge
  // carries the number along.
  RectTransform& value = RectTransform::Create("Value", badge);
  value.Stretch();
  auto& level = value.Owner().AddComponent<engine::ui::Text>();
  level.fontSize = 96;
  level.bold = true;
  level.color = engine::Color::FromHex("#FFFFFF");
  level.raycastTarget = false;
  view._levelText = &level;

  // Switching off the root hides the dim and the card together, and it is the same object the view
  // holds in _levelUp.
  root.Owner().SetActive(false);
  return view;
}

}  // namespace Scenes
