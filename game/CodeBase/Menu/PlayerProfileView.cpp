/*
 * Copies the name and icon of each item the shop applies onto the card, skipping a widget that is
 * not set.
 */
#include "CodeBase/Menu/PlayerProfileView.h"

#include "engine/Log.h"

namespace CodeBase {

void PlayerProfileView::Construct(ShopView* shopView) {
  _shopView = shopView;
  // Without a shop nothing is subscribed, so the card keeps what the scene gave it.
  if (!shopView) {
    engine::Log::Error("PlayerProfileView '" + Owner().Name() + "': no bloggers shop to follow");
    return;
  }
  Bag().Add(shopView->OnApplied.Subscribe([this](const ItemData& data) { ApplyProfile(data); }));
}

void PlayerProfileView::ApplyProfile(const ItemData& data) {
  if (engine::LocalizedText* name = _playerName.Get()) name->SetStringReference(data.nameLocalized);
  if (engine::ui::Image* avatar = _playerAvatar.Get()) avatar->sprite = data.icon;
}

}  // namespace CodeBase
