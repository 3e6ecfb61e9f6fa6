/*
 * Assembles interface pieces from rectangles, images, texts and input components. The larger
 * builders stack on the small ones: Box places a rectangle, Fill gives it an image, Label adds
 * text in a child, and buttons, cards, sliders and dropdowns combine these. Which image takes a
 * press is decided by raycastTarget, which labels and decorative parts turn off so that the press
 * lands on the control behind them. Builders that take a rectangle add components to it, so each
 * expects one that has no image yet.
 */
#include "Scenes/UiKit.h"

#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Scenes::Kit {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

Color Ink() { return Color::FromHex("#2B2D42"); }
Color Secondary() { return Color::FromHex("#6C6F7F"); }
Color CardWhite() { return Color::FromHex("#FFFFFF"); }
Color Views() { return Color::FromHex("#3DA5FF"); }
Color Likes() { return Color::FromHex("#FF5A7A"); }
Color Money() { return Color::FromHex("#2DBE6C"); }
Color Coins() { return Color::FromHex("#FFC233"); }
Color Level() { return Color::FromHex("#8B5CF6"); }
Color Bad() { return Color::FromHex("#E5484D"); }

// Both anchors sit at the parent's bottom-left corner and the pivot at the box's own top-left, so
// the anchored position is the top-left corner measured up from the bottom. A box at (72, 1600) of
// height 1000 covers y 600 to 1600.
RectTransform& Box(std::string name, RectTransform& parent, Vec2 topLeft, Vec2 size) {
  RectTransform& r = RectTransform::Create(std::move(name), parent);
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 1});
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(topLeft);
  return r;
}

// Leaves raycastTarget at the component's default; callers that want presses to pass through clear
// it on the returned image.
engine::ui::Image& Fill(RectTransform& rect, Color color, const char* sprite, bool sliced) {
  auto& img = rect.Owner().AddComponent<engine::ui::Image>();
  img.color = color;
  if (sprite) img.sprite = sprite;
  if (sliced) img.type = engine::ui::ImageType::Sliced;
  return img;
}

engine::ui::Image& Picture(RectTransform& rect, const char* sprite, Color color, bool sliced) {
  engine::ui::Image& img = Fill(rect, color, sprite, sliced);
  img.raycastTarget = false;
  return img;
}

engine::ui::Image& Card(RectTransform& rect) { return Fill(rect, CardWhite(), "card", true); }

void TitledCard(RectTransform& panel, float height, engine::LocalizedString title) {
  Card(Box("Card", panel, {kCardLeft, kCardTop}, {kCardWidth, height}));
  // The width leaves out 136 = 112 + 24, the close button's size and inset. The title runs from x
  // 120 to 824, and a close button made for the card's corner (1008, 1600) starts at x 872. Both
  // have their top at 1576 and are 112 tall, so they line up.
  RectTransform& bar = Box("Title", panel, {kRowLeft, kCardTop - 24}, {kRowWidth - 136, 112});
  LocalizedLabel(bar, "Text", std::move(title), kTitle, Ink(), true, engine::TextAlign::MiddleLeft);
}

engine::ui::Text& Label(RectTransform& parent, std::string name, std::string text, float size, Color color, bool bold,
                        engine::TextAlign align) {
  RectTransform& r = RectTransform::Create(std::move(name), parent);
  r.Stretch();
  auto& t = r.Owner().AddComponent<engine::ui::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  t.alignment = align;
  t.raycastTarget = false;
  return t;
}

engine::ui::Text& LocalizedLabel(RectTransform& parent, std::string name, engine::LocalizedString string, float size,
                                 Color color, bool bold, engine::TextAlign align) {
  engine::ui::Text& t = Label(parent, std::move(name), "", size, color, bold, align);
  // The text starts empty because this component is what supplies it from the string reference.
  t.Owner().AddComponent<engine::LocalizedText>().SetStringReference(std::move(string));
  return t;
}

engine::ui::Button& MakeButton(RectTransform& rect, Color color) {
  engine::ui::Image& img = Fill(rect, color, "button", true);
  auto& button = rect.Owner().AddComponent<engine::ui::Button>();
  button.targetImage = &img;
  return button;
}

engine::ui::Button& TextButton(std::string name, RectTransform& parent, Vec2 topLeft, Vec2 size, Color color,
                               engine::LocalizedString label, float labelSize) {
  RectTransform& r = Box(std::move(name), parent, topLeft, size);
  engine::ui::Button& button = MakeButton(r, color);
  LocalizedLabel(r, "Label", std::move(label), labelSize, CardWhite(), true).wrap = false;
  return button;
}

engine::ui::Button& CloseButton(RectTransform& parent, Vec2 cardTopRight) {
  constexpr float kSize = 112, kInset = 24;
  RectTransform& r = Box("Close", parent, {cardTopRight.x - kSize - kInset, cardTopRight.y - kInset}, {kSize, kSize});
  engine::ui::Button& button = MakeButton(r, Secondary());
  Label(r, "Label", "\u00D7", kCounter, CardWhite(), true);
  return button;
}

engine::ui::Slider& MakeSlider(RectTransform& rect, Color fill) {
  Fill(rect, Color::FromHex("#E6E1DA"), "pill", true);
  // The fill, handle and dot ignore presses, so the track's image, on the same object as the
  // Slider, is the one that receives them.
  RectTransform& fillArea = RectTransform::Create("FillArea", rect);
  fillArea.Stretch();
  RectTransform& fillRect = RectTransform::Create("Fill", fillArea);
  fillRect.Stretch();  // the slider moves the x anchors; the fill spans the track's height
  Fill(fillRect, fill, "pill", true).raycastTarget = false;
  RectTransform& handleArea = RectTransform::Create("HandleArea", rect);
  handleArea.Stretch();
  RectTransform& handle = RectTransform::Create("Handle", handleArea);
  handle.SetAnchors({0, 0}, {0, 1});
  // The y anchors stretch, so 24 is added to the track's height, while the width is given in full;
  // the two match and the handle is round. A track 40 high gets a 64 x 64 handle and a 20 x 20
  // dot. This needs a rectangle whose size delta is its real height, as Box makes, and one already
  // sized, since the value is read once here.
  handle.SetSizeDelta({rect.SizeDelta().y + 24, 24});
  Fill(handle, CardWhite(), "circle").raycastTarget = false;
  RectTransform& dot = RectTransform::Create("Dot", handle);
  dot.Place({0.5f, 0.5f}, {rect.SizeDelta().y * 0.5f, rect.SizeDelta().y * 0.5f});
  Fill(dot, fill, "circle").raycastTarget = false;
  auto& slider = rect.Owner().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fillRect;
  slider.handleRect = &handle;
  return slider;
}

engine::ui::Dropdown& MakeDropdown(RectTransform& rect) {
  Fill(rect, Color::FromHex("#F4EDE4"), "button", true);
  RectTransform& inner = RectTransform::Create("Caption", rect);
  inner.Stretch();
  // Takes 96 off the width, then shifts the rest 24 to the left. With a centred pivot that leaves
  // 24 free at the left and 72 at the right, on the arrow's side.
  inner.SetSizeDelta({-96, 0});
  inner.SetAnchoredPosition({-24, 0});
  engine::ui::Text& caption = Label(inner, "Text", "", kBody, Ink(), true, engine::TextAlign::MiddleLeft);
  RectTransform& arrow = RectTransform::Create("Arrow", rect);
  arrow.SetAnchors({1, 0}, {1, 1});
  arrow.SetPivot({1, 0.5f});
  arrow.SetSizeDelta({96, 0});
  Label(arrow, "Text", "\u25BC", kSmall, Secondary());
  auto& dropdown = rect.Owner().AddComponent<engine::ui::Dropdown>();
  dropdown.captionText = &caption;
  return dropdown;
}

namespace {
// Shared by both panel kinds. A null sorting order means no canvas of its own; otherwise the value
// is copied at once, so the pointer need only last for the call.
RectTransform& Panel(std::string name, engine::GameObject& parent, const int* sortingOrder) {
  RectTransform& panel = RectTransform::Create(std::move(name), &parent);
  panel.Stretch();
  if (sortingOrder) panel.Owner().AddComponent<engine::ui::Canvas>().sortingOrder = *sortingOrder;
  // Made first, so content added to the panel later comes after it among the children and is not
  // covered by it. The image is fully transparent but still a raycast target.
  RectTransform& blocker = RectTransform::Create("Blocker", panel);
  blocker.Stretch();
  Fill(blocker, Color{0, 0, 0, 0});
  // Callers receive the panel inactive, fill it in that state and activate it when it is to be
  // shown.
  panel.Owner().SetActive(false);
  return panel;
}
}  // namespace

RectTransform& SidePanel(std::string name, RectTransform& parent) { return Panel(std::move(name), parent.Owner(), nullptr); }

RectTransform& OverlayPanel(std::string name, engine::GameObject& parent, int sortingOrder) {
  return Panel(std::move(name), parent, &sortingOrder);
}

}  // namespace Scenes::Kit
