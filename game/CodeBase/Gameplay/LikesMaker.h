#pragma once
// Turns the views a played challenge scores into flying likes. The views since the last burst
// fill a progress image; each time they reach the target, a burst of like icons flies from the
// spawn point to the likes display, and each icon that arrives adds one like. Each new target is
// the previous one plus a step, times the level factor; each burst is planned one icon larger. A
// miss (a change of the views by zero or less) takes progress away unless the gas mask runs, and
// the likes booster doubles the bursts.
#include <functional>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class LikesMaker : public engine::Component {
 public:
  // Scene data. Progress UI:
  engine::Ref<engine::ui::Image> _progressImage;
  // Counters (start & steps):
  int _startCounterTarget = 10;
  int _startLikesCount = 1;
  int _targetStep = 5;   // added to the previous target; also what a miss takes away
  int _likesStep = 1;
  // Like objects (UI): the icon template (it carries a FollowTweenComponent), where the icons
  // fly to and appear, and the canvas they are made under.
  engine::Prefab _likeRect;
  engine::Ref<engine::ui::RectTransform> _likeTarget;
  engine::Ref<engine::ui::RectTransform> _likeSpawn;
  engine::Ref<engine::ui::Canvas> _canvas;

  engine::Event<> onLikeRelease;  // one icon arrived

  // `viewsCounter` may be null (nothing is watched then). The first Construct also runs the
  // first reset, with the level factor it has just taken; later ones keep the progress.
  void Construct(Counter* viewsCounter, BoosterGiverView& boosters, SubscribersView& subscribersView,
                 std::function<void()> onLikeReleased);
  // Ends every running burst (icons in the air still land), then starts over: no progress, the
  // first target and the first burst size at the current level factor.
  void ResetCounters();

  int CounterTarget() const { return _counterTarget; }
  int LikesCount() const { return _likesCount; }
  int CurrentValue() const { return _currentValue; }
  float LevelFactor() const { return _levelFactor; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void CalculateLevelFactor(int level);
  void OnViewsChanged(int newValue);
  engine::Routine Add(int value);
  void ActivateBoosterMultiply(BoosterType boosterType);
  void ResetBoosterMultiply(BoosterType boosterType);
  void UpdateFill();
  void SpawnLike();
  void InvokeLikeRelease();

  int _counterTarget = 0;
  int _likesCount = 0;
  int _currentValue = 0;
  Counter* _viewsCounter = nullptr;
  int _lastViewsValue = 0;
  int _boosterMultiply = 1;
  bool _gasMask = false;
  engine::Ref<SubscribersView> _subscribersView;
  float _levelFactor = 0;
  std::function<void()> _externalLikeCallback;
  engine::Subscription externalLike_;
  // Replaced by each Construct, so a second one never watches the views twice.
  engine::Subscription levelUps_, viewsChanged_, boosterOn_, boosterOff_;
  bool constructed_ = false;
  bool firstResetDone_ = false;
};

}  // namespace CodeBase
