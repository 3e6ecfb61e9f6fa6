#pragma once
// The forest scene's menu: the base's buttons, then the fish catalogue and the rods shop. Neither
// hides the menu: the forest controller does that itself before it opens them.
#include "CodeBase/Menu/BaseMenuView.h"

namespace CodeBase {

class ForestMenuView : public BaseMenuView {
 public:
  engine::Ref<engine::ui::Button> _fishingButton;
  engine::Ref<engine::ui::Button> _fishingRodsButton;

  engine::Event<> onFishingOpen;
  engine::Event<> onRodsOpen;

  void Construct() override;

 private:
  void OpenFishingPanel();
  void OpenRodsShop();
};

}  // namespace CodeBase
