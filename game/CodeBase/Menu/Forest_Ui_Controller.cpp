#include "CodeBase/Menu/Forest_Ui_Controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Menu/ForestMenuView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void Forest_Ui_Controller::Construct() {
  Base_UI_Controller::Construct();
  if (!_progress) return;  // the base found no service root and left the scene inert
  auto error = [this](const std::string& what) {
    engine::Log::Error("Forest_Ui_Controller '" + Owner().Name() + "': " + what);
  };

  FishingView* catalogue = _fishingView.Get();
  if (catalogue)
    catalogue->Construct(onFish);
  else
    error("_fishingView is not set; there is no catalogue");
  if (ShopView* rods = _rodsShop.Get()) {
    rods->Construct(*_money, *_coins, _progress, SV());
    Bag().Add(rods->onHide.Subscribe([this] { ShowMain(); }));
  } else {
    error("_rodsShop is not set; rods cannot be bought");
  }
  if (auto* menu = dynamic_cast<ForestMenuView*>(_menuView.Get())) {
    Bag().Add(menu->onFishingOpen.Subscribe([this] { OpenFishingPanel(); }));
    Bag().Add(menu->onRodsOpen.Subscribe([this] { OpenRodsShop(); }));
  } else {
    error("the menu is not a forest menu; the catalogue and the rods shop stay closed");
  }
  if (catalogue) Bag().Add(catalogue->onHide.Subscribe([this] { HideFishingPanel(); }));
  if (FishingSystem* draw = _fishingSystem.Get())
    draw->Construct(catalogue ? catalogue->AllFishes() : std::vector<const FishData*>{});
  else
    error("_fishingSystem is not set; nothing is caught");

  // A catch pays the fishing slider's views counter, so the hook goes on only when mini-game 0 is
  // that slider: on any other a catch would follow another game's successes.
  GameplayView* gameplay = _gameplayView.Get();
  BaseScoringSlider* first = gameplay ? gameplay->GetSliderByIndex(0) : nullptr;
  if (!first)
    error("the play panel has no mini-game 0; nothing is caught");
  else if (first != _fishingScoringSlider.Get())
    error("mini-game 0 is not _fishingScoringSlider; nothing is caught");
  else
    Bag().Add(first->onSuccess.Subscribe([this] { CatchFish(); }));
}

void Forest_Ui_Controller::CatchFish() {
  FishingSystem* draw = _fishingSystem.Get();
  const FishData* fish = draw ? draw->CatchRandomFish() : nullptr;
  if (!fish) return;
  if (FishCatcher* catcher = _fishCatcher.Get()) catcher->CreateFishPrefab(*fish);
  std::vector<std::string>& caught = _progress->caughtFish;
  if (std::find(caught.begin(), caught.end(), fish->guid) == caught.end()) {
    if (NewFishPanel* popup = _newFishPanel.Get()) popup->ShowPanel(*fish);
    caught.push_back(fish->guid);
  }
  if (FishingScoringSlider* slider = _fishingScoringSlider.Get())
    if (Counter* views = slider->ViewsCounter()) views->AddCounter(_rarityFactor * fish->rarity);
  onFish.Raise(fish->guid);
}

void Forest_Ui_Controller::OpenFishingPanel() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
  if (FishingView* catalogue = _fishingView.Get()) catalogue->Show();
}

void Forest_Ui_Controller::OpenRodsShop() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
  if (ShopView* rods = _rodsShop.Get()) rods->Show();
}

// The rods shop is normally closed here; its Hide still runs, and its onHide brings back the
// whole main screen.
void Forest_Ui_Controller::HideFishingPanel() {
  if (ShopView* rods = _rodsShop.Get()) rods->Hide();
  if (BaseMenuView* menu = _menuView.Get()) menu->Show();
}

}  // namespace CodeBase
