/*
 * Builds one screen of widgets under a single root canvas and registers it as a scene with the
 * current engine. Register hands over a callback, the callback runs Build, and Build makes the
 * root and its Canvas before BuildWidgets hangs the rest below it. The small helpers create or
 * decorate one element and return a reference to it, so their calls nest. Positions are literal
 * pixels on a layout 1080 wide and 1920 high, running from the header down to the icon row. Click
 * handlers that touch built objects hold engine::Ref handles and test them first, and both locale
 * controls act on the shared Localization.
 */
#include "gallery/Gallery.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gallery {

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

const Color kBackground = Color::FromHex("#F4EDE4");
// Also the text colour of button labels and the panel caption, and the tint of the icons, so a
// change here reaches well beyond the cards.
const Color kCard = Color::FromHex("#FFFFFF");
const Color kInk = Color::FromHex("#2B2D42");
const Color kSecondary = Color::FromHex("#6C6F7F");
const Color kViews = Color::FromHex("#3DA5FF");
const Color kLikes = Color::FromHex("#FF5A7A");
const Color kMoney = Color::FromHex("#2DBE6C");
const Color kCoins = Color::FromHex("#FFC233");
const Color kLevel = Color::FromHex("#8B5CF6");

// A rectangle placed by its top-left corner in its parent (reference pixels, y up from the
// parent's bottom edge).
RectTransform& Box(const char* name, RectTransform& parent, Vec2 topLeft, Vec2 size) {
  RectTransform& r = RectTransform::Create(name, parent);
  // Both anchors sit on the parent's lower-left corner, so the size delta is the full size and
  // does not depend on the parent's.
  r.SetAnchors({0, 0}, {0, 0});
  // The pivot is the top-left corner, which makes the anchored position that corner: the header at
  // y 1920 with height 170 covers 1750 to 1920.
  r.SetPivot({0, 1});
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(topLeft);
  return r;
}

// The Image goes on the rectangle's own object and is returned so that callers can add a sprite, a
// type or the raycast setting.
Image& Fill(RectTransform& r, Color c) {
  Image& img = r.Owner().AddComponent<Image>();
  img.color = c;
  return img;
}

// The text gets a child object stretched over the parent, which leaves the parent's own object
// free for an Image or a Button.
Text& Label(RectTransform& parent, const char* name, std::string text, float size, Color c, bool bold = false) {
  RectTransform& r = RectTransform::Create(name, parent);
  r.Stretch();
  Text& t = r.Owner().AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = c;
  t.bold = bold;
  // A press on the words must reach the image behind them, such as a button's, rather than stop at
  // the text.
  t.raycastTarget = false;
  return t;
}

// The text starts empty; the LocalizedText on the same object is given the key and supplies the
// words.
Text& Localized(RectTransform& parent, const char* name, const char* key, float size, Color c, bool bold = false) {
  Text& t = Label(parent, name, "", size, c, bold);
  t.Owner().AddComponent<engine::LocalizedText>().SetStringReference({"UI", key});
  return t;
}

Button& MakeButton(RectTransform& parent, const char* name, Vec2 topLeft, Vec2 size, Color c, const char* key) {
  RectTransform& r = Box(name, parent, topLeft, size);
  Image& img = Fill(r, c);
  img.sprite = "button";
  img.type = ImageType::Sliced;
  Button& b = r.Owner().AddComponent<Button>();
  // The Image and the Button share one object, so the stored pointer refers to a sibling
  // component.
  b.targetImage = &img;
  Localized(r, "Label", key, 48, kCard, true);
  return b;
}

// The number of clicks on the play button, kept with the label that shows it.
struct ClickCount : engine::Component {
  int value = 0;
};

void BuildWidgets(RectTransform& root) {
  RectTransform& bg = RectTransform::Create("Background", root);
  bg.Stretch();
  Fill(bg, kBackground).raycastTarget = false;

  RectTransform& header = Box("Header", root, {0, 1920}, {1080, 170});
  Fill(header, kCard).raycastTarget = false;
  Localized(header, "Title", "Settings", 64, kInk, true);

  // Buttons: a click counter and a locale switch.
  RectTransform& counter = Box("Counter", root, {48, 1700}, {300, 120});
  Image& card = Fill(counter, kCard);
  card.sprite = "card";
  card.type = ImageType::Sliced;
  card.raycastTarget = false;
  engine::Ref<Text> clicks(&Label(counter, "Value", "0", 64, kInk, true));
  // The pointer leads into the component on the counter's object, so the count lives with the
  // scene's objects and not in the handler.
  int* count = &counter.Owner().AddComponent<ClickCount>().value;
  Button& play = MakeButton(root, "PlayButton", {380, 1700}, {652, 120}, kViews, "Play");
  play.onClick.AddListener([clicks, count] {
    // The label check comes first, so the count rises only while the label exists. The
    // pre-increment makes the first click show 1.
    if (Text* t = clicks.Get()) t->text = std::to_string(++*count);
  });

  Button& language = MakeButton(root, "LanguageButton", {48, 1540}, {984, 120}, kLevel, "Language");
  language.onClick.AddListener([] {
    auto& loc = engine::Localization::Shared();
    const auto& all = loc.AvailableLocales();
    // An empty list would make the modulo below divide by zero.
    if (all.empty()) return;
    const engine::Locale* now = loc.SelectedLocale();
    // With no current locale the index is -1, so the next one is entry 0. With two locales, index
    // 1 leads to (1 + 1) % 2 = 0 and the cycle starts again.
    int i = now ? loc.IndexOf(now->code) : -1;
    loc.SetSelectedLocale(all[static_cast<std::size_t>((i + 1) % static_cast<int>(all.size()))]);
  });

  Button& disabled = MakeButton(root, "DisabledButton", {48, 1380}, {480, 120}, kSecondary, "Close");
  disabled.interactable = false;

  // A panel shown and hidden by a button, with a label that follows locale changes while hidden.
  RectTransform& panel = Box("Panel", root, {560, 1380}, {472, 120});
  Fill(panel, kMoney).raycastTarget = false;
  Localized(panel, "Caption", "Music", 48, kCard, true);
  panel.Owner().SetActive(false);
  Button& toggle = MakeButton(root, "PanelButton", {48, 1220}, {480, 120}, kMoney, "Sounds");
  // The handler outlives this function, so it holds a Ref to the panel's object instead of the
  // local reference.
  engine::Ref<engine::GameObject> panelRef(&panel.Owner());
  toggle.onClick.AddListener([panelRef] {
    if (auto* p = panelRef.Get()) p->SetActive(!p->ActiveSelf());
  });

  // Slider with a read-out in whole percent.
  RectTransform& volumeLabel = Box("VolumeValue", root, {860, 1220}, {172, 120});
  engine::Ref<Text> volumeText(&Label(volumeLabel, "Value", "50", 48, kInk, true));
  RectTransform& sliderRect = Box("Volume", root, {560, 1200}, {280, 80});
  // The track keeps its raycast setting while the fill and the handle switch theirs off, so
  // presses land on the object that holds the Slider.
  Fill(sliderRect, kSecondary);
  RectTransform& fillArea = RectTransform::Create("FillArea", sliderRect);
  fillArea.Stretch();
  RectTransform& fill = RectTransform::Create("Fill", fillArea);
  fill.Stretch();  // the slider moves the x anchors; the fill spans the track's height
  Fill(fill, kViews).raycastTarget = false;
  RectTransform& handleArea = RectTransform::Create("HandleArea", sliderRect);
  handleArea.Stretch();
  RectTransform& handle = RectTransform::Create("Handle", handleArea);
  // Anchored from bottom to top at one x, the handle takes its height from its area and its width
  // of 40 from the size delta.
  handle.SetAnchors({0, 0}, {0, 1});
  handle.SetSizeDelta({40, 0});
  Fill(handle, kInk).raycastTarget = false;
  Slider& slider = sliderRect.Owner().AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  // The range is set before the value, so that 50 is measured against a maximum of 100.
  slider.SetMaxValue(100);
  slider.SetWholeNumbers(true);
  // No listener is attached yet, so this does not write the read-out; the label's initial "50" has
  // to be kept equal to it by hand.
  slider.SetValue(50);
  slider.onValueChanged.AddListener([volumeText](float v) {
    if (Text* t = volumeText.Get()) t->text = std::to_string(engine::TruncToInt32(v));
  });

  // Dropdown of the locales by their own names; choosing one selects it.
  RectTransform& dropRect = Box("LocaleDropdown", root, {48, 1060}, {984, 110});
  Fill(dropRect, kCard);
  Text& caption = Label(dropRect, "Caption", "", 40, kInk);
  Dropdown& drop = dropRect.Owner().AddComponent<Dropdown>();
  drop.captionText = &caption;
  std::vector<std::string> names;
  // Options are added in the order of AvailableLocales, so an option's index is also its locale's
  // index. The initial value and the handler below both depend on that.
  for (const engine::Locale& l : engine::Localization::Shared().AvailableLocales()) names.push_back(l.nativeName);
  drop.ClearOptions();
  drop.AddOptions(names);
  // The current locale is shown without notifying, since this only mirrors a choice already made.
  if (const engine::Locale* sel = engine::Localization::Shared().SelectedLocale())
    drop.SetValueWithoutNotify(engine::Localization::Shared().IndexOf(sel->code));
  drop.RefreshShownValue();
  drop.onValueChanged.AddListener([](int i) {
    const auto& all = engine::Localization::Shared().AvailableLocales();
    // The list is fetched again at each change, and an index outside it is ignored.
    if (i >= 0 && static_cast<std::size_t>(i) < all.size()) engine::Localization::Shared().SetSelectedLocale(all[static_cast<std::size_t>(i)]);
  });

  // Fills: radial from the bottom clockwise, vertical and horizontal.
  const Color fills[3] = {kCoins, kLikes, kMoney};
  const FillMethod methods[3] = {FillMethod::Radial360, FillMethod::Vertical, FillMethod::Horizontal};
  const char* fillNames[3] = {"Radial", "VerticalFill", "HorizontalFill"};
  for (int i = 0; i < 3; ++i) {
    // The squares start at x 48, 388 and 728, which leaves 80 between them.
    RectTransform& r = Box(fillNames[i], root, {48.0f + 340.0f * static_cast<float>(i), 930}, {260, 260});
    Image& img = Fill(r, fills[i]);
    img.type = ImageType::Filled;
    img.fillMethod = methods[i];
    // The amounts are 0.25, 0.5 and 0.75, so each method is seen partly filled.
    img.SetFillAmount(0.25f + 0.25f * static_cast<float>(i));
    img.raycastTarget = false;
  }

  // A half-transparent, non-interactable group: drawn faded, its button takes no click.
  RectTransform& group = Box("Group", root, {48, 650}, {984, 140});
  group.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  group.Owner().GetComponent<CanvasGroup>()->interactable = false;
  Fill(group, kLevel).raycastTarget = false;
  // The position is relative to the group: from y 130 down to 10 in a height of 140, and from x 20
  // to 964 in a width of 984.
  MakeButton(group, "GroupButton", {20, 130}, {944, 120}, kLikes, "Credits");

  // A scroll list of quality levels in a clipped viewport.
  RectTransform& view = Box("List", root, {48, 490}, {984, 260});
  Fill(view, kCard);
  view.Owner().AddComponent<RectMask>();
  RectTransform& content = RectTransform::Create("Content", view);
  // Anchored along the viewport's top edge with its pivot at the top centre, the content grows
  // downwards as its height increases.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  auto& layout = content.Owner().AddComponent<VerticalLayoutGroup>();
  layout.spacing = 12;
  layout.controlChildWidth = true;
  // The height set above is zero and comes from the items instead: five of 100, four gaps of 12
  // and 24 of padding make 572, more than the 260 of the viewport, so there is something to
  // scroll.
  layout.fitToContent = true;
  layout.padding = {12, 12, 12, 12};
  const char* keys[5] = {"Low", "Medium", "High", "Graphics", "Credits"};
  for (int i = 0; i < 5; ++i) {
    RectTransform& item = RectTransform::Create(("Item" + std::to_string(i)).c_str(), content);
    // Only the height matters here, as the layout controls the width.
    item.SetSizeDelta({0, 100});
    Fill(item, i % 2 ? kBackground : kCoins);
    Localized(item, "Label", keys[i], 36, kInk);
  }
  auto& scroll = view.Owner().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.vertical = true;
  scroll.horizontal = false;

  // Small print in regular weight, wrapped.
  RectTransform& note = Box("Note", root, {48, 200}, {984, 80});
  Text& noteText = Localized(note, "Text", "Note", 28, kSecondary);
  noteText.wrap = true;

  // The icons at their own size, on a tinted circle each.
  const char* icons[8] = {"icon_money", "icon_coin", "icon_like", "icon_view", "icon_subscriber", "icon_clock", "icon_gasmask", "icon_lock"};
  for (int i = 0; i < 8; ++i) {
    // The last spot starts at x 888 and ends at 984, with gaps of 24 between neighbours.
    RectTransform& spot = Box(icons[i], root, {48.0f + 120.0f * static_cast<float>(i), 116}, {96, 96});
    Image& circle = Fill(spot, i % 2 ? kBackground : kCard);
    circle.sprite = "circle";
    circle.raycastTarget = false;
    RectTransform& icon = RectTransform::Create("Icon", spot);
    icon.Stretch();
    Image& img = Fill(icon, kCard);
    img.sprite = icons[i];
    img.raycastTarget = false;
  }
}

}  // namespace

void Build() {
  RectTransform& root = RectTransform::Create(kSceneName);
  root.Owner().AddComponent<Canvas>();
  BuildWidgets(root);
}

// Nothing is built at this point; the objects appear when the scene's callback is run.
void Register() { engine::Engine::Current().Scenes().Register(kSceneName, [] { Build(); }); }

}  // namespace gallery
