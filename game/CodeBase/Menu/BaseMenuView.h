#pragma once
// The main menu of a content scene: turns its buttons into events for the scene controller.
// Play and Bloggers hide the menu first (through the virtual Hide); Purchases leaves it under
// the purchases panel.
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class BaseMenuView : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<engine::ui::Button> _playButton;
  engine::Ref<engine::ui::Button> _bloggersButton;
  engine::Ref<engine::ui::Button> _purchasesButton;

  engine::Event<> onPlay;
  engine::Event<> onBloggers;
  engine::Event<> onPurchases;

  void Construct() override;

 protected:
  BaseMenuView() = default;
  // The click of `button` runs `handler`, until this menu is destroyed.
  template <class Menu>
  void Bind(const engine::Ref<engine::ui::Button>& button, void (Menu::*handler)()) {
    if (engine::ui::Button* b = button.Get()) {
      Menu* self = static_cast<Menu*>(this);
      Bag().Add(b->onClick.Subscribe([self, handler] { (self->*handler)(); }));
    }
  }

 private:
  void PlayClick();
  void BloggersClick();
  void PurchasesClick();
};

}  // namespace CodeBase
