#pragma once
// The forest scene's controller: the base's screens and road, plus the fish catalogue and the
// rods shop opened from the forest menu, and the catch. Every success of the fishing mini-game is
// a catch: a fish drawn by weight, shown, recorded on its first catch with the new-fish pop-up,
// rewarded with 50 views per point of rarity and announced through onFish.
#include <string>

#include "CodeBase/Fishing/FishCatcher.h"
#include "CodeBase/Fishing/FishingSystem.h"
#include "CodeBase/Fishing/FishingView.h"
#include "CodeBase/Fishing/NewFishPanel.h"
#include "CodeBase/Menu/Base_UI_Controller.h"
#include "CodeBase/QTE/Fishing/FishingScoringSlider.h"
#include "CodeBase/Shops/ShopView.h"
#include "engine/Event.h"

namespace CodeBase {

class Forest_Ui_Controller : public Base_UI_Controller {
 public:
  // Scene data.
  engine::Ref<FishingView> _fishingView;
  engine::Ref<ShopView> _rodsShop;
  engine::Ref<FishCatcher> _fishCatcher;
  engine::Ref<NewFishPanel> _newFishPanel;
  engine::Ref<FishingSystem> _fishingSystem;
  // The play panel's mini-game 0, whose views counter takes the catch bonus.
  engine::Ref<FishingScoringSlider> _fishingScoringSlider;

  // The guid of every catch, repeats included.
  engine::Event<const std::string&> onFish;

  const int _rarityFactor = 50;  // views per point of rarity

 protected:
  void Construct() override;

 private:
  void CatchFish();
  void OpenFishingPanel();
  void OpenRodsShop();
  void HideFishingPanel();
};

}  // namespace CodeBase
