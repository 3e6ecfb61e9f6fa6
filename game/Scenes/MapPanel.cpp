/*
 * Builds the map card with its two place markers, the close button and the unlock pop-up, and
 * hands them to the MapView on the same object. Both markers come from one helper and differ only
 * in the arguments passed. The pop-up is created last, so it is drawn over the markers. Assets
 * that cannot be found are reported through the check, and the rest of the card is still built.
 */
#include "Scenes/MapPanel.h"

#include <string>

#include "CodeBase/Map/MapMarker.h"
#include "CodeBase/Map/MapView.h"
#include "CodeBase/Map/MarkerData.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimationAsset.h"
#include "engine/ui/UiAnimator.h"

namespace Scenes {

namespace {

using engine::ui::RectTransform;

constexpr float kMarkerTop = 1440, kMarkerWidth = 400, kMarkerHeight = 520;

// Builds one place and returns its component. The name serves twice, as the object's name and as
// the key of its label in the UI strings, so renaming a marker also needs a string under the new
// key.
CodeBase::MapMarker& Marker(RectTransform& map, const char* name, float left, const char* picture, const char* asset,
                            const engine::AssetDatabase& data, const SceneCheck& check) {
  RectTransform& r = Kit::Box(name, map, {left, kMarkerTop}, {kMarkerWidth, kMarkerHeight});
  engine::ui::Button& button = Kit::MakeButton(r, engine::Color::FromHex("#F4EDE4"));

  RectTransform& art = RectTransform::Create("Picture", r);
  art.Place({0.5f, 1}, {320, 320}, {0, -40});
  Kit::Fill(art, Kit::CardWhite(), picture).raycastTarget = false;
  RectTransform& label = Kit::Box("Name", r, {0, 140}, {kMarkerWidth, 110});
  Kit::LocalizedLabel(label, "Text", {"UI", name}, Kit::kTitle, Kit::Ink(), true);

  // Locked places are drawn black with their threshold in white.
  RectTransform& lock = RectTransform::Create("Lock", r);
  // Created after the picture and the name and stretched over the marker, so it is drawn above
  // both. Its fill and its icon ignore raycasts and so take no press from the marker's button.
  lock.Stretch();
  // The last pair of digits is the opacity: F0 is 240 of 255, so about 6% of the picture still
  // shows through the black.
  Kit::Fill(lock, engine::Color::FromHex("#000000F0"), "button", true).raycastTarget = false;
  RectTransform& icon = RectTransform::Create("Icon", lock);
  icon.Place({0.5f, 0.5f}, {160, 160}, {0, 80});
  Kit::Fill(icon, Kit::CardWhite(), "icon_lock").raycastTarget = false;
  RectTransform& threshold = Kit::Box("Threshold", lock, {0, 250}, {kMarkerWidth, 100});
  engine::ui::Text& thresholdText = Kit::Label(threshold, "Text", "", Kit::kCounter, Kit::CardWhite(), true);
  lock.Owner().SetActive(false);

  auto& marker = r.Owner().AddComponent<CodeBase::MapMarker>();
  // The result is stored before it is checked, so a marker without its asset is still wired,
  // returned and listed in the view.
  marker._markerData = data.Get<CodeBase::MarkerData>(asset);
  check.Require(marker._markerData, r.Owner(), "_markerData", std::string("no ") + asset + " asset; the marker stays locked");
  marker._button = &button;
  marker._subscribersUnlockText = &thresholdText;
  marker._lock = &lock.Owner();
  return marker;
}

}  // namespace

CodeBase::MapView& BuildMap(RectTransform& ui, const engine::AssetDatabase& data, const SceneCheck& check) {
  RectTransform& map = Kit::SidePanel("Map", ui);
  Kit::TitledCard(map, 1000, {"UI", "Map"});
  auto& view = map.Owner().AddComponent<CodeBase::MapView>();
  view._markers.push_back(&Marker(map, "Home", Kit::kRowLeft, "place_home", "Map/Home", data, check));
  // Taking the marker's width off the row's right end makes its right edge meet the end of the
  // row, as Home's left edge meets the start.
  view._markers.push_back(&Marker(map, "Forest", Kit::kRowLeft + Kit::kRowWidth - kMarkerWidth, "place_forest", "Map/Forest", data, check));
  view._hideButton = &Kit::CloseButton(map, {Kit::kCardLeft + Kit::kCardWidth, Kit::kCardTop});

  // Played by its animation when a marker unlocks at a level-up; transparent until then, and
  // never in the way of a press.
  RectTransform& popup = RectTransform::Create("UnlockPopup", map);
  popup.Place({0.5f, 0.4f}, {Kit::kRowWidth, 140});
  Kit::Fill(popup, Kit::Level(), "pill", true).raycastTarget = false;
  Kit::LocalizedLabel(popup, "Text", {"UI", "MapUnlocked"}, Kit::kTitle, Kit::CardWhite(), true);
  auto& group = popup.Owner().AddComponent<engine::ui::CanvasGroup>();
  // Hidden by alpha and not by SetActive, so nothing has to switch the pop-up's own object on
  // before its animation plays.
  group.SetAlpha(0);
  group.blocksRaycasts = false;
  group.interactable = false;
  auto& animator = popup.Owner().AddComponent<engine::ui::UiAnimator>();
  if (const auto* animation = data.Get<engine::ui::UiAnimationAsset>("Animations/UnlockPopup"))
    animator.SetAnimation(animation->animation);
  else
    check.Missing(popup.Owner(), "animation", "no Animations/UnlockPopup asset; the pop-up stays hidden");
  // Set with or without an animation, so the view has an animator to refer to either way.
  view._unlockPopup = &animator;
  return view;
}

}  // namespace Scenes
