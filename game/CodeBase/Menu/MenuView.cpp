/*
 * Binds two more buttons on top of the base menu's; their events are raised after Hide, so
 * subscribers run with it already done.
 */
#include "CodeBase/Menu/MenuView.h"

namespace CodeBase {

void MenuView::Construct() {
  BaseMenuView::Construct();
  Bind(_houseButton, &MenuView::HouseShopClick);
  Bind(_challengesButton, &MenuView::ChallengesClick);
}

void MenuView::HouseShopClick() {
  Hide();
  onShop.Raise();
}

void MenuView::ChallengesClick() {
  Hide();
  onChallenge.Raise();
}

}  // namespace CodeBase
