/*
 * Builds one persistent canvas up front and afterwards only switches, fills and places what hangs
 * below it. The constructor makes the advertisement panel and leaves it inactive; ShowAd turns a
 * state into visibility and texts, while ShowBanners makes a strip the first time its id turns up
 * and then reuses it. Presses travel the other way, from the close button to onClose. The objects
 * belong to the engine, so the code here holds Refs and tests the root, panel and strips for null
 * before using them.
 */
#include "platform/services/AdOverlayWidgets.h"

#include <string>

#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace platform {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

// The reference is to a component on a new child of the parent, so the caller can keep it or
// adjust it further, as the constructor does when it moves the three card texts.
Text& AddText(RectTransform& parent, const char* name, Vec2 anchor, Vec2 size, float fontSize, bool bold, Color color) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.Place(anchor, size);
  Text& text = rect.Owner().AddComponent<Text>();
  text.fontSize = fontSize;
  text.bold = bold;
  text.color = color;
  return text;
}

// The panel's texts are the game's, in the language it shows.
constexpr const char* kTable = "Ads";

// Gives the text for this moment only. ShowAd asks again on every call, so its message follows a
// language change at the next call, unlike the labels set up by Localise.
std::string Localised(const char* key) { return engine::Localization::Shared().Resolve(kTable, key); }

// A label that stays in the selected language, also while it is hidden.
void Localise(Text& text, const char* key) {
  text.Owner().AddComponent<engine::LocalizedText>().SetStringReference({kTable, key});
}

// Where a banner sits for each of the layer's position numbers.
Vec2 BannerAnchor(int position) {
  // A new banner has position 0, which has no case of its own and so lands at the top centre.
  switch (position) {
    case 1: return {0, 1};      // top left
    case 2: return {1, 1};      // top right
    case 3: return {0.5f, 0};   // bottom centre
    case 4: return {0, 0};      // bottom left
    case 5: return {1, 0};      // bottom right
    case 6: return {0.5f, 0.5f};  // centre
    default: return {0.5f, 1};  // top centre
  }
}

}  // namespace

AdOverlayWidgets::AdOverlayWidgets() {
  const Color ink = Color::FromHex("#2B2D42");
  RectTransform& root = RectTransform::Create("AdOverlay");
  root.Owner().AddComponent<engine::ui::Canvas>().sortingOrder = kSortingOrder;
  // The destructor destroys this persistent root itself.
  engine::MarkPersistent(&root.Owner());
  root_ = &root.Owner();

  RectTransform& panel = RectTransform::Create("Advertisement", root);
  panel.Stretch();
  panel.Owner().AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = true;
  Image& backdrop = panel.Owner().AddComponent<Image>();
  backdrop.color = Color{0, 0, 0, 0.6f};
  panel_ = &panel.Owner();

  RectTransform& card = RectTransform::Create("Card", panel);
  card.Place({0.5f, 0.5f}, {900, 1100});
  card.Owner().AddComponent<Image>().color = Color::FromHex("#FFFFFF");
  title_ = &AddText(card, "Title", {0.5f, 1}, {800, 200}, 48, true, ink);
  Localise(*title_, "Title");
  message_ = &AddText(card, "Message", {0.5f, 0.5f}, {800, 300}, 36, false, Color::FromHex("#6C6F7F"));
  countdown_ = &AddText(card, "Countdown", {0.5f, 0.5f}, {800, 160}, 96, true, ink);
  // Message and countdown share the card's centre anchor, so their offsets are what separates
  // them: 120 up and 260 down, 380 units apart.
  countdown_->Rect()->SetAnchoredPosition({0, -260});
  message_->Rect()->SetAnchoredPosition({0, 120});
  title_->Rect()->SetAnchoredPosition({0, -120});

  RectTransform& close = RectTransform::Create("Close", card);
  close.Place({1, 1}, {280, 110}, {-40, -40});  // wide enough for "Закрыть"
  Image& closeImage = close.Owner().AddComponent<Image>();
  closeImage.color = Color::FromHex("#E5484D");
  auto& button = close.Owner().AddComponent<engine::ui::Button>();
  button.targetImage = &closeImage;
  // onClose is read at the press, not now, because the layer sets it after this constructor has
  // returned. Until then a press does nothing.
  button.onClick.AddListener([this] {
    if (onClose) onClose();
  });
  Localise(AddText(close, "Label", {0.5f, 0.5f}, {280, 110}, 48, true, Color::FromHex("#FFFFFF")), "Close");
  close_ = &close.Owner();

  // Hidden until ShowAd gets a state with open set.
  panel.Owner().SetActive(false);
}

AdOverlayWidgets::~AdOverlayWidgets() {
  if (engine::GameObject* root = root_.Get()) engine::Destroy(root);
}

// A closed state just hides the panel and leaves the old texts, which the next open state
// overwrites.
void AdOverlayWidgets::ShowAd(const SimulatedAd& ad) {
  engine::GameObject* panel = panel_.Get();
  if (!panel) return;
  panel->SetActive(ad.open);
  if (!ad.open) return;
  const bool rewarded = ad.type == engine::AdType::Rewarded;
  const std::string seconds = std::to_string(ad.countdown);
  // A rewarded advertisement can be closed from the start, so closable says nothing about its
  // progress and watched picks the texts. With 5 seconds left it shows "5", and the tick once
  // watched. An interstitial goes by closable: "5" while it is locked, then an empty countdown.
  if (rewarded) {
    message_->text = Localised(ad.watched ? "RewardedEarned" : "RewardedWatch");
    countdown_->text = ad.watched ? "✓" : seconds;
  } else {
    message_->text = Localised(ad.closable ? "Closable" : "ClosableIn");
    countdown_->text = ad.closable ? "" : seconds;
  }
  close_->SetActive(ad.closable);
}

// Gives null when the canvas is gone, or when the strip made earlier for this id is gone; such a
// strip is not made again.
engine::GameObject* AdOverlayWidgets::BannerObject(engine::BannerId id) {
  auto it = banners_.find(id);
  if (it != banners_.end()) return it->second.Get();
  engine::GameObject* root = root_.Get();
  if (!root) return nullptr;
  RectTransform& rect = RectTransform::Create("Banner" + std::to_string(id), root);
  rect.Owner().AddComponent<Image>().color = Color::FromHex("#FFC233");
  Text& label = AddText(rect, "Label", {0.5f, 0.5f}, {960, 150}, 36, true, Color::FromHex("#2B2D42"));
  Localise(label, "Banner");
  label.raycastTarget = false;
  rect.Owner().SetSiblingIndex(0);  // beneath a running advertisement
  banners_[id] = &rect.Owner();
  return &rect.Owner();
}

// Applies the whole list on each call, so repeating it with the same list is harmless. A strip
// whose id is not in the list keeps its last state. All strips are 960 by 150, whatever their
// sizeId.
void AdOverlayWidgets::ShowBanners(const std::vector<SimulatedBanner>& banners) {
  for (const SimulatedBanner& b : banners) {
    engine::GameObject* obj = BannerObject(b.id);
    if (!obj) continue;
    auto* rect = obj->GetComponent<RectTransform>();
    const Vec2 anchor = BannerAnchor(b.position);
    rect->Place(anchor, {960, 150});
    obj->SetActive(b.visible);
  }
}

}  // namespace platform
