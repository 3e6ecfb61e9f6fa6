#pragma once
// The button whose new-item badge lights when a level-up unlocks something; a click hides it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CodeBase {

class LevelUpButton : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _newImage;

  void Start() override;
  void ShowNewImage();

 private:
  void HideNewImage();
};

}  // namespace CodeBase
