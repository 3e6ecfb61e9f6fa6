/*
 * Lays out a right-hand row of two icon buttons whose click handlers capture nothing and find
 * their panel through the service root, so a scene with its own reaction has to remove these
 * listeners or both will run.
 */
#include "Scenes/CornerButtons.h"

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Menu/AboutAuthorsView.h"
#include "CodeBase/Menu/SettingsView.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

namespace {

constexpr float kButton = 120, kGap = 24, kHeader = 170;

// `left` counts from the row's left edge; the top equals the row's height because y runs upwards
// from its bottom.
engine::ui::Button& RoundButton(engine::ui::RectTransform& corner, const char* name, float left, const char* icon) {
  engine::ui::RectTransform& r = Kit::Box(name, corner, {left, kButton}, {kButton, kButton});
  engine::ui::Image& image = Kit::Fill(r, Kit::CardWhite(), icon);
  auto& button = r.Owner().AddComponent<engine::ui::Button>();
  button.targetImage = &image;
  return button;
}

}  // namespace

CornerButtons BuildCornerButtons(engine::ui::RectTransform& ui) {
  const float width = 2 * kButton + kGap;
  // The row is 2 * 120 + 24 = 264 wide, so it starts at 1080 - 48 - 264 = 768 and ends 48 short of
  // the right edge.
  engine::ui::RectTransform& corner = Kit::Box("Corner", ui, {1080 - 48 - width, 1920 - kHeader - kGap}, {width, kButton});

  // The service root is looked up at the moment of the click: the panels live on it.
  CornerButtons out;
  out.settings = &RoundButton(corner, "Settings", 0, "icon_settings");
  out.settings->onClick.AddListener([] {
    CodeBase::Bootstrap* root = CodeBase::Bootstrap::Instance();
    // A missing root and a missing panel both give null here, so the click only logs a warning.
    if (CodeBase::SettingsView* view = root ? root->SettingsView().Get() : nullptr)
      view->Show();
    else
      engine::Log::Warning("Corner: no settings panel on the service root");
  });
  out.credits = &RoundButton(corner, "Credits", kButton + kGap, "icon_credits");
  out.credits->onClick.AddListener([] {
    CodeBase::Bootstrap* root = CodeBase::Bootstrap::Instance();
    if (CodeBase::AboutAuthorsView* view = root ? root->AboutAuthorsView().Get() : nullptr)
      view->Show();
    else
      engine::Log::Warning("Corner: no credits panel on the service root");
  });
  return out;
}

}  // namespace Scenes
