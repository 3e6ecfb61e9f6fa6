#pragma once
// A list entry that stays locked until the player has enough subscribers: the shop entries and
// the challenge entries. The base owns the locked and unlocked looks, the unlock test (at
// construction, without the badge, and at every level-up, with it) and the badge on the level-up
// button. What the entry shows and what selecting it does belong to the subclass.
//
// Construction, in the subclass's own Construct: store the data and both runtime references,
// ResetTransforms, fill in the texts and pictures, BindSelectButton, Lock (through its virtual
// slot, so every entry starts locked), unlock without the badge if the threshold is reached,
// then SubscribeToLevelUps.
#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class BaseItem : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::ui::Text> _subscribers;  // the unlock threshold
  engine::Ref<engine::ui::Image> _icon;        // black while locked, white once unlocked
  engine::Ref<engine::ui::Image> _frame;       // the selection frame; only the subclass switches it
  engine::Ref<engine::ui::Button> _selectButton;
  engine::Ref<engine::GameObject> _lockPanel;
  engine::Ref<engine::GameObject> _newLabel;

  bool IsUnlocked() const { return _unlocked; }

 protected:
  virtual void SelectItem() = 0;
  virtual void Lock();
  virtual void Unlock(bool showNewMessage);
  virtual bool CheckSubscribersData() = 0;

  // The signature of onBarFill; the level is not used, the live subscriber count decides.
  void TryUnlock(int level);
  void TryUnlockWithoutMessage();
  // Undoes the placement a copy picks up under a layout parent.
  void ResetTransforms();
  void SetNewLabel(bool isNew);

  // The select button's click runs SelectItem (the subclass's override).
  void BindSelectButton();
  // TryUnlock on every level-up of _subscribersView, until this entry is destroyed.
  void SubscribeToLevelUps();

  bool _unlocked = false;  // set by Unlock, never cleared
  engine::Ref<SubscribersView> _subscribersView;
  engine::Ref<LevelUpButton> _levelUpButton;
};

}  // namespace CodeBase
