/*
 * Extends the base menu with two more buttons, bound after the inherited ones; their clicks raise
 * events and do nothing else.
 */
#include "CodeBase/Menu/ForestMenuView.h"

namespace CodeBase {

void ForestMenuView::Construct() {
  BaseMenuView::Construct();
  Bind(_fishingButton, &ForestMenuView::OpenFishingPanel);
  Bind(_fishingRodsButton, &ForestMenuView::OpenRodsShop);
}

void ForestMenuView::OpenFishingPanel() { onFishingOpen.Raise(); }

void ForestMenuView::OpenRodsShop() { onRodsOpen.Raise(); }

}  // namespace CodeBase
