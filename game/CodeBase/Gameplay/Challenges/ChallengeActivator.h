#pragma once
// Switches the scene from one challenge to another: the character's animation set, the props of
// the old challenge off and of the new one on, the music, and which mini-game is shown and
// listened to. On its first frame it activates the default challenge: through the challenges
// panel's selection where there is one (so the panel's entries light first), else directly.
// While a challenge is active, each success of its mini-game raises the set's onSuccess and
// speeds the character up; each failure raises onFail and resets the speed.
#include <list>

#include "CodeBase/Gameplay/Challenges/Challenge.h"
#include "CodeBase/Gameplay/Challenges/ChallengeObjects.h"
#include "CodeBase/Gameplay/Challenges/ChallengesView.h"
#include "CodeBase/Gameplay/PlayerAnimator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace CodeBase {

class ChallengeActivator : public engine::Component {
 public:
  // Scene data.
  const Challenge* _default = nullptr;
  engine::Ref<ChallengesView> _challengesView;  // optional: set in the home scene
  engine::Ref<PlayerAnimator> _playerAnimator;
  // One set per challenge type; a list, so a set stays where it is while the scene adds more.
  std::list<ChallengeObjects> _challengeObjectsCollection;

  // The first set of the challenge's type; null when there is none.
  ChallengeObjects* FindSet(ChallengeType type);
  const ChallengeObjects* ActiveChallenge() const { return _activeChallenge; }

  void Start() override;
  void OnDestroy() override;

 private:
  // A challenge without a set is refused with an error, and the active one stays as it is.
  void ActivateChallenge(const Challenge* challenge);
  static void SetObjectsState(bool isActive, const std::vector<engine::Ref<engine::GameObject>>& objects);
  void PlaySuccess();
  void PlayFail();

  ChallengeObjects* _activeChallenge = nullptr;
  // The handlers on the active mini-game; they move with the active set.
  engine::Subscription success_, fail_;
};

}  // namespace CodeBase
