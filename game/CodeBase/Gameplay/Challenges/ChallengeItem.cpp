/*
 * Fills one entry from its challenge and ties it to the panel. Two states then follow shared data:
 * the lock is decided by comparing the subscribers with the challenge's threshold, and the frame
 * follows the panel's selection event. Selecting an entry only raises that event; its own frame
 * changes in the same handler as the other entries' frames.
 */
#include "CodeBase/Gameplay/Challenges/ChallengeItem.h"

#include "CodeBase/Gameplay/Challenges/ChallengesView.h"
#include "CodeBase/Infrastructure/DataExtentions.h"

namespace CodeBase {

void ChallengeItem::Construct(const Challenge& data, ChallengesView& view, SubscribersView& subscribersView,
                              LevelUpButton* levelUpButton) {
  _data = &data;
  _view = &view;
  _subscribersView = &subscribersView;
  _levelUpButton = levelUpButton;
  ResetTransforms();
  FillValues(data);
  BindSelectButton();
  Bag().Add(view.OnSelected.Subscribe([this](const Challenge* selected) { SetFrameState(selected); }));
  Lock();
  TryUnlockWithoutMessage();
  SubscribeToLevelUps();
}

void ChallengeItem::FillValues(const Challenge& data) {
  if (engine::ui::Image* icon = _icon.Get()) icon->sprite = data.challengeSprite;
  if (engine::ui::Text* label = _subscribers.Get()) label->text = DataExtentions::ToCounter(data.subscribersUnlock);
  if (engine::LocalizedText* name = _localizeChallengeName.Get()) name->SetStringReference(data.localizedChallengeName);
}

void ChallengeItem::SelectItem() {
  if (ChallengesView* view = _view.Get())
    if (view->OnSelected.HasHandlers()) view->OnSelected.Raise(_data);
}

bool ChallengeItem::CheckSubscribersData() {
  const SubscribersView* view = _subscribersView.Get();
  // The threshold is inclusive: at 1000 required, 999 fails and 1000 passes. A missing view or
  // challenge counts as not reached.
  return view && _data && view->SubscribersCount() >= _data->subscribersUnlock;
}

// Matching is by challenge type, not by address, so two entries of one type light together. A null
// selection leaves the frames as they are.
void ChallengeItem::SetFrameState(const Challenge* selected) {
  if (!selected || !_data) return;
  if (selected->challengeType == _data->challengeType) {
    _isSelected = true;
    if (engine::ui::Image* frame = _frame.Get()) frame->SetEnabled(true);
  } else if (_isSelected) {
    if (engine::ui::Image* frame = _frame.Get()) frame->SetEnabled(false);
    _isSelected = false;
  }
}

}  // namespace CodeBase
