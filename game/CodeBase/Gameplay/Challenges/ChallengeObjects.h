#pragma once
// One challenge type's scene set, held by the challenge activator: its mini-game, its music, the
// props that are on only while it is active, and the scene's bindings to its outcomes.
#include <vector>

#include "CodeBase/Gameplay/Challenges/ChallengeType.h"
#include "CodeBase/Infrastructure/MusicType.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerEvent.h"

namespace CodeBase {

struct ChallengeObjects {
  ChallengeType challengeType = ChallengeType::SpaghettiBreak;
  engine::Ref<BaseScoringSlider> scoringSlider;
  MusicType challengeMusic = MusicType::Spaghetti;
  std::vector<engine::Ref<engine::GameObject>> challengeObjects;  // may be empty
  // Scene bindings, raised while this challenge is active.
  engine::ui::ListenerEvent<> onSuccess;
  engine::ui::ListenerEvent<> onFail;

  void PlaySuccess() { onSuccess.Invoke(); }
  void PlayFail() { onFail.Invoke(); }
};

}  // namespace CodeBase
