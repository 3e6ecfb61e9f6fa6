#pragma once
// Marks the play area that holds the mini-games, with its tap button; it has no behaviour.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class MiniGamesView : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _tapButton;
};

}  // namespace CodeBase
