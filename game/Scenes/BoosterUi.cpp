/*
 * Assembles the booster giver and the modal offer panel in code and joins them. BuildBoosterUi
 * makes the giver first, then the panel, then stores the panel in the giver and fills the giver
 * from the asset database. Both builders rest on small helpers that each create or extend one
 * object and return a reference, so the fields of the giver and the panel can be pointed at their
 * parts as these are made. Absent assets are reported, and the interface is still built without
 * them.
 */
#include "Scenes/BoosterUi.h"

#include "CodeBase/Gameplay/Boosters/BoosterPrefabs.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

const Color kInk = Color::FromHex("#2B2D42");
const Color kSecondary = Color::FromHex("#6C6F7F");
const Color kLevel = Color::FromHex("#8B5CF6");
const Color kWhite = Color::FromHex("#FFFFFF");

RectTransform& Box(RectTransform& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
  RectTransform& r = RectTransform::Create(name, parent);
  r.Place(anchor, size, position);
  return r;
}

engine::ui::Text& Label(RectTransform& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position, float fontSize,
                        Color color, bool bold) {
  auto& text = Box(parent, name, anchor, size, position).Owner().AddComponent<engine::ui::Text>();
  text.fontSize = fontSize;
  text.color = color;
  text.bold = bold;
  // Labels let the pointer through; otherwise a caption lying over its button would take the
  // press.
  text.raycastTarget = false;
  return text;
}

// Binds the text on its own object. No key is given here, so the caller or a later script has to
// supply one.
engine::LocalizedText& Localized(engine::ui::Text& text) {
  auto& bound = text.Owner().AddComponent<engine::LocalizedText>();
  bound.SetTarget(&text);
  return bound;
}

// Makes a sliced-sprite button with a white caption. The button is the return value and its
// caption comes back through `caption`, because the panel keeps the two in separate fields.
engine::ui::Button& MakeButton(RectTransform& parent, const char* name, Vec2 position, Color color,
                               engine::LocalizedText*& caption) {
  RectTransform& r = Box(parent, name, {0.5f, 0.0f}, {380, 130}, position);
  auto& image = r.Owner().AddComponent<engine::ui::Image>();
  image.sprite = "button";
  image.type = engine::ui::ImageType::Sliced;
  image.color = color;
  auto& button = r.Owner().AddComponent<engine::ui::Button>();
  button.targetImage = &image;
  caption = &Localized(Label(r, "Label", {0.5f, 0.5f}, {360, 110}, {}, 48, kWhite, true));
  return button;
}

CodeBase::BoosterGiverView& BuildGiver(RectTransform& ui) {
  // Below the header and the corner buttons: offers down the right edge, badges down the left.
  RectTransform& root = RectTransform::Create("Boosters", ui);
  // Covers the whole canvas, so the corner anchors of the two strips refer to the canvas's
  // corners.
  root.Stretch();
  auto& giver = root.Owner().AddComponent<CodeBase::BoosterGiverView>();
  RectTransform& offers = Box(root, "Offers", {1.0f, 1.0f}, {150, 500}, {-48, -330});
  auto& offersLayout = offers.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
  offersLayout.spacing = 24;
  offersLayout.childAlignment = engine::TextAlign::UpperCenter;
  // Mirrors the offers strip: the same width, top offset and 48 margin, but anchored to the top
  // left and 620 high instead of 500.
  RectTransform& active = Box(root, "Active", {0.0f, 1.0f}, {150, 620}, {48, -330});
  auto& activeLayout = active.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
  activeLayout.spacing = 24;
  activeLayout.childAlignment = engine::TextAlign::UpperCenter;
  giver._boostersRect = &offers;
  giver._activeBoostersRect = &active;
  giver._activeBoosterPrefab = CodeBase::ActiveBoosterPrefab();
  return giver;
}

// Builds the modal from back to front: the dim, the card with its contents, then the two buttons.
// The panel component is added early so that each part can be stored in its field as soon as it
// exists.
CodeBase::BoosterPanel& BuildPanel(RectTransform& ui) {
  RectTransform& root = RectTransform::Create("BoosterOffer", ui);
  root.Stretch();
  auto& dim = root.Owner().AddComponent<engine::ui::Image>();
  dim.color = Color{0, 0, 0, 0.6f};  // a modal dims and blocks everything behind it
  root.Owner().AddComponent<engine::ui::CanvasGroup>();
  auto& panel = root.Owner().AddComponent<CodeBase::BoosterPanel>();

  RectTransform& card = Box(root, "Card", {0.5f, 0.5f}, {880, 1100});
  auto& cardImage = card.Owner().AddComponent<engine::ui::Image>();
  cardImage.sprite = "card";
  cardImage.type = engine::ui::ImageType::Sliced;
  panel._boosterName = &Localized(Label(card, "Name", {0.5f, 1.0f}, {800, 90}, {0, -70}, 64, kInk, true));
  RectTransform& picture = Box(card, "Picture", {0.5f, 1.0f}, {280, 280}, {0, -200});
  auto& pictureImage = picture.Owner().AddComponent<engine::ui::Image>();
  pictureImage.raycastTarget = false;
  panel._boosterImage = &pictureImage;
  // Between the picture and the reward row, with room for three lines; a second line no longer
  // runs under the reward's icon.
  panel._boosterDescription =
      &Localized(Label(card, "Description", {0.5f, 1.0f}, {780, 160}, {0, -485}, 36, kSecondary, false));
  RectTransform& value = Box(card, "Value", {0.5f, 0.0f}, {500, 100}, {0, 350});
  auto& valueIcon = Box(value, "Icon", {0.0f, 0.5f}, {96, 96}).Owner().AddComponent<engine::ui::Image>();
  valueIcon.raycastTarget = false;
  panel._valueTypeImage = &valueIcon;
  // The icon takes 96 and the text 380 of the row's 500, which leaves 24 between them with each
  // held to its own side.
  panel._valueText = &Label(value, "Text", {1.0f, 0.5f}, {380, 96}, {}, 64, kInk, true);
  // The buttons sit on the card but directly under the panel's root, where scripts find them.
  engine::LocalizedText* claimCaption = nullptr;
  engine::LocalizedText* refuseCaption = nullptr;
  // The two buttons are 160 apart and 130 high, so a gap of 30 separates them.
  panel._claimButton = &MakeButton(root, "Claim", {0, 610}, kLevel, claimCaption);
  panel._refuseButton = &MakeButton(root, "Refuse", {0, 450}, kSecondary, refuseCaption);
  panel._claimDescription = claimCaption;
  panel._refuseDescription = refuseCaption;
  // Both claim keys are handed over along with the refusal key; the captions made above hold none
  // of them yet.
  panel._claim = {"Boosters", "Claim"};
  panel._claimX2 = {"Boosters", "ClaimX2"};
  panel._noThanks = {"Boosters", "NoThanks"};
  panel._clockSprite = "icon_clock";
  // Hidden last, once every field has been set.
  root.Owner().SetActive(false);
  return panel;
}

}  // namespace

BoosterUi BuildBoosterUi(RectTransform& ui, const engine::AssetDatabase& data, const SceneCheck& check) {
  BoosterUi out;
  // If the canvas has no `Results` child, the giver keeps the position it was created at.
  out.giver = &BuildGiver(ui);
  // The strips draw just above the play and results panels, where offers are taken during and
  // after a challenge, and beneath every side panel built after those, whose close buttons in
  // the cards' top right corners they would otherwise cover. The offer panel stays on top.
  if (const engine::GameObject* results = ui.Owner().Find("Results"))
    out.giver->Owner().SetSiblingIndex(results->SiblingIndex() + 1);
  out.panel = &BuildPanel(ui);
  // The giver needs this link to reach the offer panel, which does not exist until the line above.
  out.giver->_boosterPanel = out.panel;
  out.giver->_configs = data.First<CodeBase::BoosterConfigs>();
  out.giver->_consumableBoosters = data.All<CodeBase::ConsumableBoosterData>();
  out.giver->_continiousBoosters = data.All<CodeBase::ContiniousBoosterData>();
  engine::GameObject& giver = out.giver->Owner();
  check.Require(out.giver->_configs, giver, "_configs", "no Data/Boosters/Configs asset; no booster is offered");
  // One kind of booster is enough: the warning is given only when both lists are empty.
  if (out.giver->_consumableBoosters.empty() && out.giver->_continiousBoosters.empty())
    check.Missing(giver, "_consumableBoosters", "no booster assets; no booster is offered");
  return out;
}

void RaiseAboveFlights(CodeBase::BoosterPanel& panel) {
  engine::GameObject& offer = panel.Owner();
  // The count includes the offer itself, so the last index is one less: among 6 children it moves
  // to index 5. An offer without a parent stays as it is.
  if (const engine::GameObject* parent = offer.Parent()) offer.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
}

}  // namespace Scenes
