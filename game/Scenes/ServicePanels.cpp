/*
 * Builds the settings and credits overlay panels. Each builder makes a panel and its card, adds a
 * view component to the panel's object, and fills the view's pointers with the controls it
 * creates, so the view finds them without searching. Small helpers make a label, slider or quality
 * button from explicit panel coordinates, with texts given as string table keys. Both panels take
 * the same canvas order, so that order does not place one above the other.
 */
#include "Scenes/ServicePanels.h"

#include "CodeBase/Menu/AboutAuthorsView.h"
#include "CodeBase/Menu/GraphicsButton.h"
#include "CodeBase/Menu/SettingsView.h"
#include "CodeBase/Menu/URL_Button.h"
#include "Scenes/CanvasOrder.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::TextAlign;
using engine::ui::RectTransform;


using Kit::kCardLeft;
using Kit::kCardTop;
using Kit::kCardWidth;
using Kit::kRowLeft;
using Kit::kRowWidth;

void RowLabel(RectTransform& panel, const char* name, const char* key, float top) {
  RectTransform& r = Kit::Box(name, panel, {kRowLeft, top}, {kRowWidth, 60});
  Kit::LocalizedLabel(r, "Text", {"UI", key}, Kit::kBody, Kit::Secondary(), false, TextAlign::MiddleLeft);
}

// The box gives the slider its place and size, and the caller keeps the returned reference in its
// view.
engine::ui::Slider& VolumeSlider(RectTransform& panel, const char* name, float top, engine::Color fill) {
  engine::ui::Slider& slider = Kit::MakeSlider(Kit::Box(name, panel, {kRowLeft, top}, {kRowWidth, 56}), fill);
  // Set without notifying, so building the panel does not count as a volume change.
  slider.SetValueWithoutNotify(1);  // full volume, as every run starts
  return slider;
}

// `name` is both the object's name and its key in the UI table, so renaming a button also changes
// the string it looks up.
CodeBase::GraphicsButton& QualityButton(RectTransform& panel, const char* name, float left, bool lit) {
  constexpr float kTop = 780, kWidth = 264, kHeight = 120;
  engine::ui::Button& button =
      Kit::TextButton(name, panel, {left, kTop}, {kWidth, kHeight}, Kit::Level(), {"UI", name});
  RectTransform& frame = RectTransform::Create("Frame", &button.Owner());
  frame.Stretch();
  // On a stretched rect the size is added to the parent's: the 264 by 120 button gets a 288 by 144
  // frame.
  frame.SetSizeDelta({24, 24});
  engine::ui::Image& frameImage = Kit::Fill(frame, Kit::Level(), "frame", true);
  // The frame covers the button, so it must not take the pointer.
  frameImage.raycastTarget = false;
  frameImage.SetEnabled(lit);
  auto& graphics = button.Owner().AddComponent<CodeBase::GraphicsButton>();
  graphics._button = &button;
  graphics._selectedFrame = &frameImage;
  return graphics;
}

}  // namespace

CodeBase::SettingsView& BuildSettingsPanel(engine::GameObject& root) {
  RectTransform& panel = Kit::OverlayPanel("Settings", root, kServicePanelCanvasOrder);
  Kit::TitledCard(panel, 1000, {"UI", "Settings"});
  auto& view = panel.Owner().AddComponent<CodeBase::SettingsView>();

  // Tops count upwards. This 60 high label ends at 1380, 10 above its slider, which runs from 1370
  // to 1314; the next label starts at 1270.
  RowLabel(panel, "MusicLabel", "Music", 1440);
  view._musicSlider = &VolumeSlider(panel, "Music", 1370, Kit::Views());
  RowLabel(panel, "SoundsLabel", "Sounds", 1270);
  view._soundsSlider = &VolumeSlider(panel, "Sounds", 1200, Kit::Likes());
  RowLabel(panel, "LanguageLabel", "Language", 1100);
  view._languageDropdown = &Kit::MakeDropdown(Kit::Box("Language", panel, {kRowLeft, 1030}, {kRowWidth, 110}));
  RowLabel(panel, "GraphicsLabel", "Graphics", 880);
  // Medium is the platform's default level, so its frame is lit until the first choice.
  view._low = &QualityButton(panel, "Low", kRowLeft, false);
  // The step of 288 is the button width of 264 plus a gap of 24, the same 24 by which a frame is
  // wider than its button.
  view._medium = &QualityButton(panel, "Medium", kRowLeft + 288, true);
  view._high = &QualityButton(panel, "High", kRowLeft + 576, false);
  view._hideButton = &Kit::CloseButton(panel, {kCardLeft + kCardWidth, kCardTop});
  return view;
}

CodeBase::AboutAuthorsView& BuildCreditsPanel(engine::GameObject& root, std::string link) {
  RectTransform& panel = Kit::OverlayPanel("Credits", root, kServicePanelCanvasOrder);
  Kit::TitledCard(panel, 1160, {"UI", "Credits"});
  auto& view = panel.Owner().AddComponent<CodeBase::AboutAuthorsView>();

  // Each block ends just above the next: the team text runs from 1450 to 1270, the heading from
  // 1250 to 1190, the licences from 1180 to 680. A taller block means moving those below it.
  RectTransform& team = Kit::Box("Team", panel, {kRowLeft, 1450}, {kRowWidth, 180});
  Kit::LocalizedLabel(team, "Text", {"Credits", "Team"}, Kit::kBody, Kit::Ink(), false, TextAlign::UpperLeft);
  RectTransform& heading = Kit::Box("LicencesTitle", panel, {kRowLeft, 1250}, {kRowWidth, 60});
  Kit::LocalizedLabel(heading, "Text", {"Credits", "LicencesTitle"}, Kit::kBody, Kit::Ink(), true, TextAlign::MiddleLeft);
  RectTransform& licences = Kit::Box("Licences", panel, {kRowLeft, 1180}, {kRowWidth, 500});
  Kit::LocalizedLabel(licences, "Text", {"Credits", "Licences"}, Kit::kSmall, Kit::Secondary(), false,
                      TextAlign::UpperLeft);

  engine::ui::Button& linkButton =
      Kit::TextButton("Link", panel, {kRowLeft, 620}, {kRowWidth, 120}, Kit::Views(), {"Credits", "Link"});
  auto& url = linkButton.Owner().AddComponent<CodeBase::URL_Button>();
  url._button = &linkButton;
  // `link` came in by value, so moving it leaves the caller's string alone.
  url._url = std::move(link);

  view._hideButton = &Kit::CloseButton(panel, {kCardLeft + kCardWidth, kCardTop});
  return view;
}

}  // namespace Scenes
