#pragma once
// The building blocks every scene assembly draws its interface with, in the game's one look:
// rectangles placed by their top-left corner, cards, labels, buttons, sliders and dropdowns.
// Coordinates are reference pixels in the parent's rectangle, y up from its bottom edge.
#include <string>

#include "engine/Math.h"
#include "engine/localisation/Locale.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Dropdown;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace Scenes::Kit {

// The palette.
engine::Color Ink();        // text
engine::Color Secondary();  // secondary text
engine::Color CardWhite();  // panel cards
engine::Color Views();
engine::Color Likes();
engine::Color Money();
engine::Color Coins();
engine::Color Level();  // subscribers, level, the selection frame
engine::Color Bad();

// Type sizes.
inline constexpr float kHeadline = 96, kCounter = 64, kTitle = 48, kBody = 36, kSmall = 28;

// A rectangle placed by its top-left corner in its parent.
engine::ui::RectTransform& Box(std::string name, engine::ui::RectTransform& parent, engine::Vec2 topLeft, engine::Vec2 size);

// A plain coloured image on the rectangle, or a sprite tinted with the colour (nine-sliced when asked).
engine::ui::Image& Fill(engine::ui::RectTransform& rect, engine::Color color, const char* sprite = nullptr, bool sliced = false);

// The same, for a picture that takes no presses.
engine::ui::Image& Picture(engine::ui::RectTransform& rect, const char* sprite, engine::Color color, bool sliced = false);

// A white card with its soft shadow; it takes the presses that land on it.
engine::ui::Image& Card(engine::ui::RectTransform& rect);

// The card of a side panel or pop-up: centred with margins, `height` tall from its top at y
// 1600, the title bar along its top (`Title`) and room for the close button at its right.
inline constexpr float kCardLeft = 72, kCardWidth = 936, kCardTop = 1600;
// The column inside the card that rows of content use.
inline constexpr float kRowLeft = 120, kRowWidth = 840;
void TitledCard(engine::ui::RectTransform& panel, float height, engine::LocalizedString title);

// A label filling its own child rectangle of `parent`; it takes no presses.
engine::ui::Text& Label(engine::ui::RectTransform& parent, std::string name, std::string text, float size,
                        engine::Color color, bool bold = false,
                        engine::TextAlign align = engine::TextAlign::MiddleCenter);
// The same, bound to a localised string.
engine::ui::Text& LocalizedLabel(engine::ui::RectTransform& parent, std::string name, engine::LocalizedString string,
                                 float size, engine::Color color, bool bold = false,
                                 engine::TextAlign align = engine::TextAlign::MiddleCenter);

// A raised button on the rectangle, in the colour given; its label is added by the caller.
engine::ui::Button& MakeButton(engine::ui::RectTransform& rect, engine::Color color);
// A button with a bold localised label in white, of button size unless `labelSize` says
// otherwise; the label stays on one line.
engine::ui::Button& TextButton(std::string name, engine::ui::RectTransform& parent, engine::Vec2 topLeft,
                               engine::Vec2 size, engine::Color color, engine::LocalizedString label,
                               float labelSize = kTitle);
// The round close button of a card, in the card's top-right corner (`cardTopRight` in the parent).
engine::ui::Button& CloseButton(engine::ui::RectTransform& parent, engine::Vec2 cardTopRight);

// A horizontal 0..1 slider on the rectangle: a track, a fill in the colour given and a round handle.
engine::ui::Slider& MakeSlider(engine::ui::RectTransform& rect, engine::Color fill);
// A dropdown on the rectangle: a card showing the chosen option, with an arrow.
engine::ui::Dropdown& MakeDropdown(engine::ui::RectTransform& rect);

// A full-screen panel under `parent`, inactive; a transparent layer keeps presses from reaching
// what lies beneath it.
engine::ui::RectTransform& SidePanel(std::string name, engine::ui::RectTransform& parent);
// A full-screen panel of its own, drawn above the content scenes' interface at `sortingOrder`,
// inactive; a transparent layer keeps presses from reaching what lies beneath.
engine::ui::RectTransform& OverlayPanel(std::string name, engine::GameObject& parent, int sortingOrder);

}  // namespace Scenes::Kit
