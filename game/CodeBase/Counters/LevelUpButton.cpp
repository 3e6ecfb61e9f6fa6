/*
 * Switches the badge's whole game object on and off: ShowNewImage is the public half, while
 * HideNewImage runs from the click subscription made in Start.
 */
#include "CodeBase/Counters/LevelUpButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void LevelUpButton::Start() {
  engine::ui::Button* button = _button.Get();
  if (!button) {
    engine::Log::Warning("LevelUpButton '" + Owner().Name() + "': no _button");
    return;
  }
  // The handler holds a reference, not this, so a click that comes after the component is
  // destroyed does nothing.
  engine::Ref<LevelUpButton> self(this);
  Bag().Add(button->onClick.Subscribe([self] {
    if (LevelUpButton* b = self.Get()) b->HideNewImage();
  }));
}

void LevelUpButton::ShowNewImage() {
  if (engine::ui::Image* badge = _newImage.Get())
    badge->Owner().SetActive(true);
  else
    engine::Log::WarningOnce("LevelUpButton-no-badge-" + Owner().Name(), "LevelUpButton '" + Owner().Name() + "': no _newImage");
}

void LevelUpButton::HideNewImage() {
  if (engine::ui::Image* badge = _newImage.Get()) badge->Owner().SetActive(false);
}

}  // namespace CodeBase
