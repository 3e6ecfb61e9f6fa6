/*
 * Turns the distance of a tap from its target into views and feeds the outcome back into the
 * motion. AwardPointsContinuous splits hits from misses: a hit goes through HitPoints, the views
 * counter, the floating score, a speed step and onSuccess, while a miss resets speed and
 * multiplier, unless the gas mask is on, and raises onFail. Boosters and level reach the formula
 * through events subscribed in Initialize, so that call and a config must come before scoring.
 */
#include "CodeBase/QTE/BaseScoringSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CodeBase/Gameplay/Like_FX.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void BaseScoringSlider::Initialize(const engine::Prefab& likeFXTemplate, Counter& viewsCounter,
                                   engine::GameObject* parent, BoosterGiverView& boosters,
                                   SubscribersView& subscribersView) {
  likeFX = likeFXTemplate;
  counter = &viewsCounter;
  scoreParent = parent;
  _boosters = &boosters;
  _boosterMultiply = 1;
  // The handlers capture a Ref instead of this, so an event raised after the slider is gone finds
  // null and does nothing.
  engine::Ref<BaseScoringSlider> self(this);
  Bag().Add(boosters.onContiniousActivate.Subscribe([self](BoosterType type) {
    if (BaseScoringSlider* s = self.Get()) s->ActivateBoosterMultiply(type);
  }));
  Bag().Add(boosters.onContiniousTimeout.Subscribe([self](BoosterType type) {
    if (BaseScoringSlider* s = self.Get()) s->ResetBoosterMultiply(type);
  }));
  _subscribersView = &subscribersView;
  CalculateLevelFactor(subscribersView.Level());
  Bag().Add(subscribersView.onBarFill.Subscribe([self](int level) {
    if (BaseScoringSlider* s = self.Get()) s->CalculateLevelFactor(level);
  }));
  ResetRuntime();
}

void BaseScoringSlider::SetConfig(const ScoringSliderConfig* newConfig) {
  config = newConfig;
  ResetRuntime();
}

void BaseScoringSlider::Show() {
  _isActive = true;
  Owner().SetActive(true);
  ResetRuntime();
}

void BaseScoringSlider::Hide() {
  _isActive = false;
  Owner().SetActive(false);
}

void BaseScoringSlider::ResetForGameEnd() { ResetRuntime(); }

void BaseScoringSlider::SetRecordMultiplier(float value) { _recordMultiplier = value < 0 ? 0 : value; }

void BaseScoringSlider::Update() { Move(); }

// Sets the multiplier back to 1, so SetRecordMultiplier has to be called after Show or SetConfig
// for its value to last.
void BaseScoringSlider::ResetRuntime() {
  if (!config) return;
  _recordMultiplier = 1;
  currentSpeed = config->baseSpeed;
}

void BaseScoringSlider::IncreaseSpeed() {
  if (!config) return;
  // With the default speed 120, step 28 and cap 360, eight hits give 344 and the ninth stops at
  // 360 instead of 372.
  currentSpeed = std::min(currentSpeed + config->speedStep, config->maxSpeed);
}

// Needs a config; AwardPointsContinuous tests for one before calling. With the default balance, a
// good hit at zoneNorm 0.5 and speed 240 has hit factor 0.18 + 0.5 * 0.82 = 0.59 and speed factor
// 1.5 * 0.5 + 1 = 1.75, so 120 * 0.59 * 1.75 = 123.9 gives 124 points when the other factors are
// 1.
int BaseScoringSlider::HitPoints(float zoneNorm, bool isExcellentZone) const {
  const ScoringSliderConfig& c = *config;
  const float hitFactor =
      c.minHitFactorInZone + engine::Clamp01(1 - engine::Clamp01(zoneNorm)) * (1 - c.minHitFactorInZone);
  // The least divisor of 0.0001 prevents a division by zero when the cap equals the base speed.
  const float speedShare = engine::Clamp01((currentSpeed - c.baseSpeed) / std::max(c.maxSpeed - c.baseSpeed, 0.0001f));
  const float speedMul = (c.scoreMultiplier - 1) * speedShare + 1;
  const float bonus = isExcellentZone ? c.excellentBonus : c.goodBonus;
  const float raw = _levelFactor * ((_recordMultiplier * (bonus * ((c.basePointsPerTap * hitFactor) * speedMul))) *
                                    static_cast<float>(_boosterMultiply));
  // Halves to the even neighbour; NaN gives 0 and the int range saturates.
  return engine::RoundHalfEvenToInt32(static_cast<double>(raw));
}

void BaseScoringSlider::AwardPointsContinuous(float zoneNorm, bool isExcellentZone, engine::Vec2 pointerScreenPos) {
  if (!config) return;
  // NaN fails every ordered comparison, so it needs its own test to count as a miss.
  if (zoneNorm >= 1 || std::isnan(zoneNorm)) {
    if (!_gasMask) {
      _recordMultiplier = 1;
      currentSpeed = config->baseSpeed;
    }
    AddViews(0);  // the likes maker reads a change by nothing as the miss
    onFail.Raise();
    return;
  }
  // Points are worked out before IncreaseSpeed, so a hit is scored at the speed the player faced.
  const int points = HitPoints(zoneNorm, isExcellentZone);
  AddViews(points);
  if (points >= 1)
    ShowScoreAtPointer(points, isExcellentZone ? config->excellentColor : config->goodColor, pointerScreenPos);
  IncreaseSpeed();
  onSuccess.Raise();
}

void BaseScoringSlider::AddViews(int points) {
  if (counter) counter->AddCounter(points);
}

void BaseScoringSlider::SwitchOffMissingReferences(std::string_view kind, std::string_view message) {
  engine::Log::ErrorOnce(std::string(kind) + ":" + std::to_string(Slot()) + ":" + std::to_string(Generation()), message);
  SetEnabled(false);
}

void BaseScoringSlider::ShowScoreAtPointer(int score, engine::Color /*color*/, engine::Vec2 screenPos) {
  Like_FX::Spawn(likeFX, scoreParent.Get(), {screenPos.x, screenPos.y + 120, 0}, score);
}

void BaseScoringSlider::CalculateLevelFactor(int level) {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  if (!configs || configs->levels.empty()) {
    engine::Log::WarningOnce("BaseScoringSlider-no-levels", "BaseScoringSlider: no levels in the balancing data");
    return;
  }
  _levelFactor = configs->LevelAt(level).scoreFactor;
}

void BaseScoringSlider::ActivateBoosterMultiply(BoosterType type) {
  if (type == BoosterType::GasMask) _gasMask = true;
  else if (type == BoosterType::X2_Views) _boosterMultiply = 2;
}

void BaseScoringSlider::ResetBoosterMultiply(BoosterType type) {
  if (type == BoosterType::GasMask) _gasMask = false;
  else if (type == BoosterType::X2_Views) _boosterMultiply = 1;
}

}  // namespace CodeBase
