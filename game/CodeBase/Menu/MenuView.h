#pragma once
// The home scene's menu: the base's buttons, then the house shop and the challenges, which both
// hide the menu first.
#include "CodeBase/Menu/BaseMenuView.h"

namespace CodeBase {

class MenuView : public BaseMenuView {
 public:
  engine::Ref<engine::ui::Button> _houseButton;
  engine::Ref<engine::ui::Button> _challengesButton;

  engine::Event<> onShop;
  engine::Event<> onChallenge;

  void Construct() override;

 private:
  void HouseShopClick();
  void ChallengesClick();
};

}  // namespace CodeBase
