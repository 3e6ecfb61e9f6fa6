/*
 * Switches a list entry from locked to unlocked and ties that to level-ups. Both try methods ask
 * the subclass's CheckSubscribersData and skip an entry already unlocked, so repeated level-ups do
 * not bring the badge back. View references are tested before use, so a template may leave some
 * out.
 */
#include "CodeBase/Shops/BaseItem.h"

namespace CodeBase {

// Changes the looks and the button but not _unlocked. It therefore belongs before the first
// unlock: on an unlocked entry the try methods would do nothing to lift the lock again.
void BaseItem::Lock() {
  if (engine::ui::Image* icon = _icon.Get()) icon->color = engine::Color{0, 0, 0, 1};
  if (engine::GameObject* lock = _lockPanel.Get()) lock->SetActive(true);
  if (engine::ui::Button* button = _selectButton.Get()) button->interactable = false;
}

void BaseItem::Unlock(bool showNewMessage) {
  if (engine::ui::Image* icon = _icon.Get()) icon->color = engine::Color{1, 1, 1, 1};
  if (engine::GameObject* lock = _lockPanel.Get()) lock->SetActive(false);
  _unlocked = true;
  if (engine::ui::Button* button = _selectButton.Get()) button->interactable = true;
  if (showNewMessage)
    if (LevelUpButton* levelUp = _levelUpButton.Get()) levelUp->ShowNewImage();
}

void BaseItem::TryUnlock(int /*level*/) {
  if (!_unlocked && CheckSubscribersData()) Unlock(true);
}

void BaseItem::TryUnlockWithoutMessage() {
  if (!_unlocked && CheckSubscribersData()) Unlock(false);
}

void BaseItem::ResetTransforms() {
  engine::GameObject& obj = Owner();
  obj.SetLocalPosition({0, 0, 0});
  obj.SetLocalRotation(0);
  obj.SetLocalScale({1, 1, 1});
}

void BaseItem::SetNewLabel(bool isNew) {
  if (engine::GameObject* label = _newLabel.Get()) label->SetActive(isNew);
}

void BaseItem::BindSelectButton() {
  engine::ui::Button* button = _selectButton.Get();
  if (!button) return;
  // The bag goes with this entry, so the click never reaches a destroyed one.
  Bag().Add(button->onClick.Subscribe([this] { SelectItem(); }));
}

void BaseItem::SubscribeToLevelUps() {
  // Without a view there is no subscription, and level-ups then do not reach this entry.
  if (SubscribersView* view = _subscribersView.Get())
    Bag().Add(view->onBarFill.Subscribe([this](int level) { TryUnlock(level); }));
}

}  // namespace CodeBase
