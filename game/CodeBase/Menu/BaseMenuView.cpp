/*
 * Turns button clicks into events, hiding the menu before Play and Bloggers are raised, so a
 * subscriber that shows it again has the last word; unset buttons are skipped without a log.
 */
#include "CodeBase/Menu/BaseMenuView.h"

namespace CodeBase {

void BaseMenuView::Construct() {
  Bind(_playButton, &BaseMenuView::PlayClick);
  Bind(_bloggersButton, &BaseMenuView::BloggersClick);
  Bind(_purchasesButton, &BaseMenuView::PurchasesClick);
}

void BaseMenuView::PlayClick() {
  Hide();
  onPlay.Raise();
}

void BaseMenuView::BloggersClick() {
  Hide();
  onBloggers.Raise();
}

void BaseMenuView::PurchasesClick() { onPurchases.Raise(); }

}  // namespace CodeBase
