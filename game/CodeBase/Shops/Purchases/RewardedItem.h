#pragma once
// A rewarded payout of the purchases panel: money or coins, scaled by the level factor, for a
// watched rewarded advertisement, then a cooldown. The cooldown belongs to the item's type: one
// table for the whole run, which survives scene changes and is never saved, holds the end of every
// type's cooldown, so every item of that type (also a new scene's) waits it out. The countdown
// follows the UTC wall clock in one-second real-time steps, so neither the time scale nor a
// closed panel slows it; an item that is enabled again restores it from its own end or the table.
#include <map>
#include <optional>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Shops/Purchases/RewardedItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class RewardedItem : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::ui::Text> _rewardedCountText;
  engine::Ref<engine::ui::Image> _rewardedImage;  // the currency icon; flights start from it
  engine::Ref<engine::ui::Button> _rewardedButton;
  engine::Ref<engine::GameObject> _cooldownPanel;
  engine::Ref<engine::ui::Text> _cooldownTimerText;

  // UTC seconds at which a type's cooldown ends; shared by every item for the whole run.
  using CooldownTable = std::map<PriceType, double>;
  static CooldownTable& CooldownByType();

  // The counter and view are the header's, the subscriber view the scene's; all outlive the entry.
  void Construct(const RewardedItemData& rewardedData, Counter& counter, CounterView* counterView,
                 SpawnCountersEffectSystem* effectSpawner, SubscribersView& subscribersView);
  // Asks for a rewarded advertisement; OnClaim pays once the reward is earned.
  void Claim();

  // What a claim pays now: the level factor times the reward, in float, truncated.
  int Amount() const;
  bool InCooldown() const { return _cooldownEndUtc.has_value(); }

  void OnEnable() override;

 private:
  void CalculateLevelFactor(int level);
  void OnClaim();
  engine::Routine CooldownRoutine();
  void EndCooldownUI();
  void RestoreCooldownIfAny();
  void StartCooldown();
  static double UtcNow();

  Counter* _counter = nullptr;
  engine::Ref<CounterView> _counterView;
  engine::Ref<ADS::AdController> _adController;
  engine::Ref<SpawnCountersEffectSystem> _effectSpawner;
  const RewardedItemData* _data = nullptr;
  engine::Ref<SubscribersView> _subscribersView;
  float _levelFactor = 0;
  std::optional<double> _cooldownEndUtc;  // empty: no cooldown
};

}  // namespace CodeBase
