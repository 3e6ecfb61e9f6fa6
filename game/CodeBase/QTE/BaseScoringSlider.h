#pragma once
// Base of every quick-time mini-game. The play panel initialises each one and hands it every tap;
// the challenge activator shows and hides them; onSuccess and onFail drive the character's speed,
// the stunt effects and, in the forest, the catch.
//
// What every mini-game shares: a motion speed that climbs by a step with every hit up to a cap and
// falls back on a miss, the record multiplier, the views-booster and gas-mask switches, the level
// factor, the one scoring rule that turns a tap's distance from the centre of its target into
// views (AwardPointsContinuous), and the floating score shown above the tap.
#include <string_view>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/QTE/Configs/ScoringSliderConfig.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace CodeBase {

class BaseScoringSlider : public engine::Component {
 public:
  using ScoringSliderConfig = SliderScoring::Configs::ScoringSliderConfig;

  // Scene data: the mini-game's balance; each kind reads it as its own config type.
  const ScoringSliderConfig* config = nullptr;

  // Raised after every scored hit (the fishing slider: after every catch) and every miss.
  engine::Event<> onSuccess;
  engine::Event<> onFail;

  // Called once by the play panel: the floating-score template and its parent, the gameplay views
  // counter (which outlives the mini-game), and the sources of the boosters and the level.
  void Initialize(const engine::Prefab& likeFX, Counter& counter, engine::GameObject* scoreParent,
                  BoosterGiverView& boosters, SubscribersView& subscribersView);

  void SetConfig(const ScoringSliderConfig* newConfig);
  virtual void Show();
  virtual void Hide();
  // One tap; only its screen position is read.
  virtual void HandleInput(const engine::ui::PointerEventData& pointerEventData) = 0;
  void ResetForGameEnd();

  float recordMultiplier() const { return _recordMultiplier; }
  // The value, or 0 for a negative one.
  void SetRecordMultiplier(float value);

  float CurrentSpeed() const { return currentSpeed; }
  float LevelFactor() const { return _levelFactor; }
  bool IsActive() const { return _isActive; }

  void Update() override;

 protected:
  BaseScoringSlider() = default;

  // One frame of motion.
  virtual void Move() = 0;
  // Speed back to the base speed and the record multiplier to 1 (nothing without a config).
  // The play panel runs it on every mini-game when a challenge ends or is abandoned.
  virtual void ResetRuntime();
  void IncreaseSpeed();
  // Scores one tap: zoneNorm is its distance from the target's centre over the target's half
  // width (0 centre, 1 edge); 1 or more, or not a number, is a miss.
  void AwardPointsContinuous(float zoneNorm, bool isExcellentZone, engine::Vec2 pointerScreenPos);
  // The points of a hit, before they are added (steps 1 to 6 of the rule).
  int HitPoints(float zoneNorm, bool isExcellentZone) const;
  // The floating score 120 pixels above the tap; the colour does not change its look.
  void ShowScoreAtPointer(int score, engine::Color color, engine::Vec2 screenPos);
  void AddViews(int points);
  // A mini-game without its scene references: one error for this object, however often it is
  // started, and the component switched off.
  void SwitchOffMissingReferences(std::string_view kind, std::string_view message);

  float currentSpeed = 0;
  float _recordMultiplier = 1;
  engine::Prefab likeFX;
  Counter* counter = nullptr;
  int _boosterMultiply = 1;
  bool _gasMask = false;
  engine::Ref<SubscribersView> _subscribersView;
  float _levelFactor = 0;
  bool _isActive = false;

 private:
  void CalculateLevelFactor(int level);
  void ActivateBoosterMultiply(BoosterType type);
  void ResetBoosterMultiply(BoosterType type);

  engine::Ref<engine::GameObject> scoreParent;
  engine::Ref<BoosterGiverView> _boosters;
};

}  // namespace CodeBase
