/*
 * Builds the panel's entries from the challenge list and turns its buttons and visibility changes
 * into events for subscribers.
 */
#include "CodeBase/Gameplay/Challenges/ChallengesView.h"

#include "CodeBase/Gameplay/Challenges/ChallengeItem.h"
#include "engine/Log.h"

namespace CodeBase {

void ChallengesView::Construct(SubscribersView& subscribers) {
  for (const Challenge* challenge : _challenges) {
    // An empty slot in the list is skipped and leaves no gap among the entries.
    if (!challenge) continue;
    ChallengeItem* entry = engine::Instantiate<ChallengeItem>(_item, _challengesPanel.Get());
    if (!entry) {
      engine::Log::ErrorOnce("ChallengesView-no-entry-" + Owner().Name(),
                             "ChallengesView '" + Owner().Name() + "': the entry template makes no ChallengeItem");
      continue;
    }
    entry->Owner().SetName(ChallengeTypeName(challenge->challengeType));
    // Each entry subscribes to OnSelected in here, so the frame handlers run in list order.
    entry->Construct(*challenge, *this, subscribers, _levelUpButton.Get());
  }
  if (engine::ui::Button* hide = _hideButton.Get()) Bag().Add(hide->onClick.Subscribe([this] { Hide(); }));
  if (engine::ui::Button* play = _playButton.Get()) Bag().Add(play->onClick.Subscribe([this] { onPlay.Raise(); }));
}

void ChallengesView::Show() {
  // The base call comes first, so onShow handlers run after the panel has been shown; Hide keeps
  // the same order for onHide.
  UI_Panel::Show();
  onShow.Raise();
}

void ChallengesView::Hide() {
  UI_Panel::Hide();
  onHide.Raise();
}

void ChallengesView::SelectChallenge(const Challenge* data) { OnSelected.Raise(data); }

}  // namespace CodeBase
