/*
 * Keeps one challenge's set of scene objects running at a time. A selection reaches
 * ActivateChallenge, which swaps animations, props, music and mini-game, and then the mini-game's
 * success and fail events come back through PlaySuccess and PlayFail. _activeChallenge points into
 * the set collection, so a set must not be removed while it is active.
 */
#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"

#include <string>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

ChallengeObjects* ChallengeActivator::FindSet(ChallengeType type) {
  for (ChallengeObjects& set : _challengeObjectsCollection)
    if (set.challengeType == type) return &set;
  return nullptr;
}

void ChallengeActivator::Start() {
  if (ChallengesView* view = _challengesView.Get()) {
    // Subscribed before the default is raised below; the other way round, this object would miss
    // its own first selection.
    Bag().Add(view->OnSelected.Subscribe([this](const Challenge* challenge) { ActivateChallenge(challenge); }));
    view->OnSelected.Raise(_default);
  } else {
    ActivateChallenge(_default);
  }
}

void ChallengeActivator::OnDestroy() {
  // Both handlers capture this, so they are dropped before the object goes away.
  success_.Reset();
  fail_.Reset();
  _activeChallenge = nullptr;
}

void ChallengeActivator::ActivateChallenge(const Challenge* challenge) {
  if (!challenge) {
    engine::Log::ErrorOnce("ChallengeActivator-none-" + Owner().Name(),
                           "ChallengeActivator '" + Owner().Name() + "': no challenge to activate");
    return;
  }
  // The set is looked up before anything is changed, so a refused challenge leaves the animations,
  // props and music as they were.
  ChallengeObjects* next = FindSet(challenge->challengeType);
  if (!next) {
    engine::Log::Error("ChallengeActivator '" + Owner().Name() + "': no scene set for challenge '" + challenge->AssetName() +
                       "' (" + ChallengeTypeName(challenge->challengeType) + "); the active challenge stays");
    return;
  }

  if (PlayerAnimator* animator = _playerAnimator.Get()) animator->ChangeAnimatorController(challenge->animatorController);

  // The old set goes off before the new one comes on, so an object listed in both ends up active.
  // Choosing the active challenge again runs the same path and restarts its mini-game with one
  // pair of handlers, not two.
  if (ChallengeObjects* old = _activeChallenge) {
    SetObjectsState(false, old->challengeObjects);
    // Unsubscribed before Hide, so nothing the old mini-game raises while hiding counts as a
    // result.
    success_.Reset();
    fail_.Reset();
    if (BaseScoringSlider* slider = old->scoringSlider.Get()) slider->Hide();
  }

  // Set before the new mini-game is listened to and shown, so that its first result goes to the
  // new set.
  _activeChallenge = next;
  SetObjectsState(true, next->challengeObjects);
  if (Bootstrap* root = Bootstrap::Instance())
    if (AudioPooler* audio = root->AudioPooler().Get()) audio->PlayMusic(next->challengeMusic);
  if (BaseScoringSlider* slider = next->scoringSlider.Get()) {
    success_ = slider->onSuccess.Subscribe([this] { PlaySuccess(); });
    fail_ = slider->onFail.Subscribe([this] { PlayFail(); });
    slider->Show();
  }
}

void ChallengeActivator::SetObjectsState(bool isActive, const std::vector<engine::Ref<engine::GameObject>>& objects) {
  // References that yield null are skipped, and the rest of the set still switches.
  for (const engine::Ref<engine::GameObject>& obj : objects)
    if (engine::GameObject* o = obj.Get()) o->SetActive(isActive);
}

void ChallengeActivator::PlaySuccess() {
  // The set reacts first, then the character's speed changes; either part works without the other.
  if (_activeChallenge) _activeChallenge->PlaySuccess();
  if (PlayerAnimator* animator = _playerAnimator.Get()) animator->UpSpeed();
}

void ChallengeActivator::PlayFail() {
  if (_activeChallenge) _activeChallenge->PlayFail();
  if (PlayerAnimator* animator = _playerAnimator.Get()) animator->ResetSpeed();
}

}  // namespace CodeBase
