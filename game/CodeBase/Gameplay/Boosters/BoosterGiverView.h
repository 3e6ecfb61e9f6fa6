#pragma once
// Hands out boosters on a game-time schedule, whatever screen is open. Each offer is a button in
// the offer strip that is withdrawn after a fixed lifetime; a click opens the offer panel. One-off
// boosters pay money or coins through a coin flight (double for a watched advertisement); timed
// boosters run for their time with a badge in the badge strip, announced by onContiniousActivate
// and onContiniousTimeout.
//
// Both strips sit under this object, which is never hidden: a badge's countdown ends with its
// object, and a running booster must always reach its timeout.
#include <memory>
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/ActiveBooster.h"
#include "CodeBase/Gameplay/Boosters/BoosterConfigs.h"
#include "CodeBase/Gameplay/Boosters/BoosterData.h"
#include "CodeBase/Gameplay/Boosters/BoosterItem.h"
#include "CodeBase/Gameplay/Boosters/BoosterPanel.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class BoosterGiverView : public UI_Panel {
 public:
  struct IssuedBooster {
    const BoosterData* Data = nullptr;
    engine::Ref<BoosterItem> Item;
    float ExpireAt = 0;  // game clock
  };
  struct ActiveEntry {
    const ContiniousBoosterData* Data = nullptr;
    engine::Ref<ActiveBooster> View;
    float EndAt = 0;  // kept for reference; the badge's countdown decides the end
  };

  // Scene data. UI:
  engine::Ref<engine::ui::RectTransform> _boostersRect;        // the offer strip
  engine::Ref<engine::ui::RectTransform> _activeBoostersRect;  // the badge strip
  engine::Ref<BoosterPanel> _boosterPanel;
  engine::Prefab _activeBoosterPrefab;
  // Data:
  std::vector<const ConsumableBoosterData*> _consumableBoosters;
  std::vector<const ContiniousBoosterData*> _continiousBoosters;
  // Configs:
  const BoosterConfigs* _configs = nullptr;

  // The header's counters and views, the scene's coin flights and the level source. The
  // counters belong to the scene controller and outlive the giver.
  void Construct(Counter& money, Counter& coins, CounterView& moneyView, CounterView& coinView,
                 SpawnCountersEffectSystem& effectSystem, SubscribersView& subscribersView);
  // Restarts the offer loop (its first step runs now); the offers on show stay.
  void Construct() override;
  using UI_Panel::Construct;

  const std::vector<std::shared_ptr<IssuedBooster>>& Available() const { return _available; }
  const std::vector<ActiveEntry>& Active() const { return _active; }
  float NextGiveTime() const { return _nextGiveTime; }

  engine::Event<BoosterType> onContiniousActivate;
  engine::Event<BoosterType> onContiniousTimeout;

 private:
  engine::Routine MainLoop();
  void TryGiveBooster(float now);
  std::vector<BoosterType> GetActiveContiniousTypes() const;
  void OpenPanel(const std::shared_ptr<IssuedBooster>& offer);
  bool CanClaim(const std::shared_ptr<IssuedBooster>& offer) const;
  bool CanActivate(const ContiniousBoosterData& data) const;
  bool IsListed(const std::shared_ptr<IssuedBooster>& offer) const;
  void HandleClaim(const std::shared_ptr<IssuedBooster>& offer);
  void HandleRefuse(const std::shared_ptr<IssuedBooster>& offer);
  void ApplyConsumable(const ConsumableBoosterData& data, int multiplier);
  void ActivateContinious(const ContiniousBoosterData& data, const IssuedBooster& offer);
  void OnActiveTimeout(const engine::Ref<ActiveBooster>& view, BoosterType type);
  void RemoveAvailable(const std::shared_ptr<IssuedBooster>& offer);
  void RemoveAvailableAt(std::size_t index);
  void CalculateLevelFactor(int level);

  std::vector<std::shared_ptr<IssuedBooster>> _available;  // oldest first
  std::vector<ActiveEntry> _active;                        // oldest first
  engine::RoutineHandle _loop;
  float _nextGiveTime = 0;
  Counter* _money = nullptr;
  Counter* _coins = nullptr;
  engine::Ref<CounterView> _moneyView;
  engine::Ref<CounterView> _coinsView;
  engine::Ref<SpawnCountersEffectSystem> _effectSystem;
  engine::Ref<SubscribersView> _subscribersView;
  float _levelFactor = 0;
  engine::Subscription levelUps_;  // replaced by each Construct
};

}  // namespace CodeBase
