/*
 * Adds the challenges panel and the house shop to the base controller and moves between screens
 * through their events. The menu's events open a panel, and the panel's onHide brings the main
 * screen back, so the opening methods do not deal with the return. The shop's onShow and onHide
 * also take the character away and bring it back.
 */
#include "CodeBase/Menu/UI_Controller.h"

#include "CodeBase/Menu/MenuView.h"
#include "engine/Log.h"

namespace CodeBase {

void UI_Controller::Construct() {
  Base_UI_Controller::Construct();
  if (!_money) return;  // the base found no service root: nothing to wire
  // _menuView is held as the base menu type, while onShop and onChallenge are declared in
  // MenuView, hence the cast.
  if (auto* menu = dynamic_cast<MenuView*>(_menuView.Get())) {
    Bag().Add(menu->onShop.Subscribe([this] { OpenHouseShop(); }));
    Bag().Add(menu->onChallenge.Subscribe([this] { OpenChallenges(); }));
  } else {
    engine::Log::Error("UI_Controller '" + Owner().Name() + "': the home menu is not a MenuView");
  }
  ChallengesView* challenges = _challengesView.Get();
  if (challenges) {
    if (SubscribersView* sv = SV()) challenges->Construct(*sv);
  } else {
    engine::Log::Error("UI_Controller '" + Owner().Name() + "': _challengesView is not set");
  }
  if (CategoryShopView* house = _houseShopView.Get()) {
    house->Construct(*_money, *_coins, _progress, SV());
    Bag().Add(house->onHide.Subscribe([this] {
      ShowMain();
      ShowCharacter();
    }));
    // Tied to the shop's event and not to OpenHouseShop, so the character leaves whichever code
    // makes the shop raise onShow.
    Bag().Add(house->onShow.Subscribe([this] { HideCharacter(); }));
  } else {
    engine::Log::Error("UI_Controller '" + Owner().Name() + "': _houseShopView is not set");
  }
  if (challenges) {
    Bag().Add(challenges->onHide.Subscribe([this] { ShowMain(); }));
    Bag().Add(challenges->onPlay.Subscribe([this] { StartGameplay(); }));
  }
}

void UI_Controller::StartGameplay() {
  if (ChallengesView* challenges = _challengesView.Get()) challenges->Hide();
  Base_UI_Controller::StartGameplay();
}

void UI_Controller::OpenChallenges() {
  // After a click on the menu's own button it is already hidden; this covers a call that comes
  // another way.
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
  if (ChallengesView* challenges = _challengesView.Get()) challenges->Show();
}

void UI_Controller::OpenHouseShop() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
  if (CategoryShopView* house = _houseShopView.Get()) house->Show();
}

void UI_Controller::HideCharacter() {
  if (engine::GameObject* character = _character.Get()) character->SetActive(false);
}

void UI_Controller::ShowCharacter() {
  if (engine::GameObject* character = _character.Get()) character->SetActive(true);
}

}  // namespace CodeBase
