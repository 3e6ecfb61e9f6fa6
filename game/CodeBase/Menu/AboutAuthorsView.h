#pragma once
// The credits panel: the team, the licences of what the game ships with and a link button; all
// of it is the panel's scene content. It lives on the service root's object for the whole run.
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace CodeBase {

class AboutAuthorsView : public UI_Panel {
 public:
  engine::Ref<engine::ui::Button> _hideButton;

  void Construct() override;
};

}  // namespace CodeBase
