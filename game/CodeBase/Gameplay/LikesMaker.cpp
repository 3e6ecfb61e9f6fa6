/*
 * Turns view gains into bursts of like icons. A change of the views counter becomes a difference:
 * a gain starts an Add routine that spends it against the target and spawns icons over time, while
 * a loss or a miss lowers the progress directly. An icon reports its arrival through a callback,
 * which raises onLikeRelease. Add routines may overlap and share the progress, target and burst
 * size, so the order of changes around their waits matters.
 */
#include "CodeBase/Gameplay/LikesMaker.h"

#include <algorithm>
#include <cmath>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Tweens/FollowTweenComponent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace CodeBase {

namespace {

// The larger of 1 and the product truncated toward zero; a product that is not finite gives 1.
int TargetOf(float product) {
  if (!std::isfinite(product)) return 1;
  return std::max(1, engine::TruncToInt32(product));
}

}  // namespace

void LikesMaker::Awake() { UpdateFill(); }

void LikesMaker::Construct(Counter* viewsCounter, BoosterGiverView& boosters, SubscribersView& subscribersView,
                           std::function<void()> onLikeReleased) {
  _viewsCounter = viewsCounter;
  _boosterMultiply = 1;
  _gasMask = false;
  // Gains are measured from the counter's present value, so views it already holds do not count as
  // a first gain.
  _lastViewsValue = viewsCounter ? viewsCounter->CounterValue() : 0;
  _subscribersView = &subscribersView;
  CalculateLevelFactor(subscribersView.Level());
  // The handlers test this Ref before use, so an event that outlives the component does nothing.
  engine::Ref<LikesMaker> self(this);
  levelUps_ = subscribersView.onBarFill.Subscribe([self](int level) {
    if (LikesMaker* m = self.Get()) m->CalculateLevelFactor(level);
  });
  _externalLikeCallback = std::move(onLikeReleased);
  externalLike_ = _externalLikeCallback ? onLikeRelease.Subscribe(_externalLikeCallback) : engine::Subscription();
  viewsChanged_ = viewsCounter ? viewsCounter->onValueChanged.Subscribe([self](int value) {
    if (LikesMaker* m = self.Get()) m->OnViewsChanged(value);
  })
                               : engine::Subscription();
  boosterOn_ = boosters.onContiniousActivate.Subscribe([self](BoosterType type) {
    if (LikesMaker* m = self.Get()) m->ActivateBoosterMultiply(type);
  });
  boosterOff_ = boosters.onContiniousTimeout.Subscribe([self](BoosterType type) {
    if (LikesMaker* m = self.Get()) m->ResetBoosterMultiply(type);
  });
  // Must precede the reset below, since ResetCounters marks the first reset as done only once this
  // is set. A reset called earlier, still at factor 0, yields a target of 1 and is repeated here.
  constructed_ = true;
  // The first target and burst follow the level the scene starts at, not the factor of 0 the
  // component holds before it is constructed.
  if (!firstResetDone_) ResetCounters();
}

void LikesMaker::ResetCounters() {
  StopAllRoutines();  // a burst of the last challenge must not size this one's bursts
  _currentValue = 0;
  _counterTarget = TargetOf(_levelFactor * static_cast<float>(_startCounterTarget));
  _likesCount = std::max(1, _startLikesCount);
  if (constructed_) firstResetDone_ = true;
  UpdateFill();
}

// Without levels the factor keeps its earlier value. A new factor leaves the current target alone;
// it acts on the next target and, as the burst loop reads it afresh, on a burst already running.
void LikesMaker::CalculateLevelFactor(int level) {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  if (!configs || configs->levels.empty()) {
    engine::Log::WarningOnce("LikesMaker-no-levels", "LikesMaker: no levels in the balancing data");
    return;
  }
  _levelFactor = configs->LevelAt(level).scoreFactor;
}

void LikesMaker::OnViewsChanged(int newValue) {
  const int delta = engine::SatSub(newValue, _lastViewsValue);
  _lastViewsValue = newValue;
  if (delta > 0) {
    StartRoutine(Add(delta));
    return;
  }
  // A miss (zero), or the views going down (a reset at the end of a challenge).
  if (_gasMask) return;
  // With the default step of 5, progress 12 drops to 7 and progress 3 stops at 0; the target
  // stays.
  _currentValue = std::max(0, engine::SatSub(_currentValue, _targetStep));
  UpdateFill();
}

// Spends a gain on as many targets as it covers. At factor 1, progress 8, target 10 and step 5, a
// gain of 20 makes 28: one burst leaves 18 and target 15, a second leaves 3 and target 20. The
// image is redrawn after the last burst.
engine::Routine LikesMaker::Add(int value) {
  _currentValue = engine::SatAdd(_currentValue, value);
  while (_currentValue >= _counterTarget) {
    // Progress and target both move before the first wait, so another Add running meanwhile cannot
    // spend the same views again.
    _currentValue -= _counterTarget;
    _counterTarget = TargetOf(_levelFactor * static_cast<float>(engine::SatAdd(_counterTarget, _targetStep)));
    // The bound is read again before every icon: a booster starting or ending changes the burst.
    for (int i = 0; static_cast<float>(i) < _levelFactor * static_cast<float>(engine::SatMul(_likesCount, _boosterMultiply));
         ++i) {
      // A fractional bound rounds up: factor 1.5 with one planned icon lets i = 0 and 1 through,
      // so two icons fly.
      SpawnLike();
      co_await engine::WaitSeconds(0.1);
    }
    _likesCount = std::max(1, engine::SatAdd(_likesCount, _likesStep));
  }
  UpdateFill();
}

void LikesMaker::ActivateBoosterMultiply(BoosterType boosterType) {
  if (boosterType == BoosterType::GasMask) _gasMask = true;
  if (boosterType == BoosterType::X2_Likes) _boosterMultiply = 2;
}

void LikesMaker::ResetBoosterMultiply(BoosterType boosterType) {
  if (boosterType == BoosterType::GasMask) _gasMask = false;
  if (boosterType == BoosterType::X2_Likes) _boosterMultiply = 1;
}

void LikesMaker::UpdateFill() {
  engine::ui::Image* image = _progressImage.Get();
  if (!image) return;
  // Before the first reset the target is 0, which would divide by zero, so it draws empty.
  image->SetFillAmount(_counterTarget < 1 ? 0.0f
                                          : std::clamp(static_cast<float>(_currentValue) /
                                                           static_cast<float>(_counterTarget),
                                                       0.0f, 1.0f));
}

void LikesMaker::SpawnLike() {
  engine::ui::RectTransform* spawn = _likeSpawn.Get();
  if (!_likeRect.IsSet() || !spawn) return;
  engine::ui::Canvas* canvas = _canvas.Get();
  if (!canvas) {
    engine::Log::WarningOnce("LikesMaker-no-canvas", "LikesMaker: no _canvas; like icons are not shown");
    return;
  }
  engine::ui::RectTransform* like = engine::Instantiate<engine::ui::RectTransform>(_likeRect, &canvas->Owner());
  if (!like) return;
  engine::GameObject& copy = like->Owner();
  copy.SetLocalRotation(0);
  copy.SetLocalScale({1, 1, 1});
  copy.SetPosition(spawn->Owner().Position());
  FollowTweenComponent* follow = copy.GetComponent<FollowTweenComponent>();
  engine::ui::RectTransform* target = _likeTarget.Get();
  if (!follow || !target) return;
  engine::Ref<LikesMaker> self(this);
  follow->Construct(target, [self] {
    if (LikesMaker* m = self.Get()) m->InvokeLikeRelease();
  });
}

void LikesMaker::InvokeLikeRelease() {
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySound(SoundType::LikeAdd);
  onLikeRelease.Raise();
}

void LikesMaker::OnDestroy() {
  viewsChanged_.Reset();
  externalLike_.Reset();
}

}  // namespace CodeBase
