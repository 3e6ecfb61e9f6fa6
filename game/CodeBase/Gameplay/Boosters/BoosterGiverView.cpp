/*
 * Runs booster offers from their appearance to their end. MainLoop drops expired offers and lets
 * TryGiveBooster add new ones; an offer's button opens the panel, whose answer returns to
 * HandleClaim or HandleRefuse. A one-off booster pays into a counter through ApplyConsumable,
 * while a timed one gets a badge in ActivateContinious and leaves through OnActiveTimeout. The
 * list _available keeps the offers alive and the callbacks hold weak pointers, so answering an
 * offer that has gone does nothing. The Construct with arguments must run before any payout, as it
 * sets the counters and the level factor.
 */
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"

#include <algorithm>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace CodeBase {

namespace {

// Null without a Bootstrap, so callers check before use.
const GlobalConfigs* Configs() {
  Bootstrap* root = Bootstrap::Instance();
  return root ? root->GlobalConfigs() : nullptr;
}

float GameClock() { return static_cast<float>(engine::Engine::Current().Frame().gameNow); }

void Play(SoundType sound) {
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySound(sound);
}

// Buttons and badges are named by their place in their strip ("0", "1", ...), as scripts find them.
void NameByPosition(const engine::Ref<engine::ui::RectTransform>& strip) {
  engine::ui::RectTransform* rect = strip.Get();
  if (!rect) return;
  int n = 0;
  for (std::size_t i = 0; i < rect->Owner().ChildCount(); ++i) {
    engine::GameObject& child = rect->Owner().Child(i);
    // A destroyed child still in the strip takes no number, so the rest count on without gaps:
    // when the first of three goes, the others become "0" and "1".
    if (!child.IsDestroyed()) child.SetName(std::to_string(n++));
  }
}

}  // namespace

void BoosterGiverView::Construct(Counter& money, Counter& coins, CounterView& moneyView, CounterView& coinView,
                                 SpawnCountersEffectSystem& effectSystem, SubscribersView& subscribersView) {
  Construct();
  _money = &money;
  _coins = &coins;
  _moneyView = &moneyView;
  _coinsView = &coinView;
  _effectSystem = &effectSystem;
  _subscribersView = &subscribersView;
  // Read once here for the current level; the subscription below covers only later level-ups.
  CalculateLevelFactor(subscribersView.Level());
  engine::Ref<BoosterGiverView> self(this);
  levelUps_ = subscribersView.onBarFill.Subscribe([self](int level) {
    if (BoosterGiverView* g = self.Get()) g->CalculateLevelFactor(level);
  });
  if (BoosterPanel* panel = _boosterPanel.Get())
    panel->Construct(subscribersView);
  else
    engine::Log::Error("BoosterGiverView: no _boosterPanel; offers cannot be answered");
}

void BoosterGiverView::Construct() {
  // Ends a loop from an earlier call, so that two never hand out offers side by side.
  _loop.Stop();
  // MainLoop, TryGiveBooster and CanActivate use _configs unchecked. This guard covers them, since
  // without the loop there are no offers to claim.
  if (!_configs) {
    engine::Log::Error("BoosterGiverView: no _configs; no booster is offered");
    return;
  }
  _loop = StartRoutine(MainLoop());
}

void BoosterGiverView::CalculateLevelFactor(int level) {
  const GlobalConfigs* configs = Configs();
  // Without balancing data or levels the factor is 0, and one-off boosters then pay 0.
  _levelFactor = configs && !configs->levels.empty() ? configs->LevelAt(level).scoreFactor : 0;
}

engine::Routine BoosterGiverView::MainLoop() {
  _nextGiveTime = GameClock() + std::max(0.0f, _configs->_firstGiveDelaySeconds);
  while (true) {
    const float now = GameClock();
    // Expired offers go before the room check, and from the back, so an erase moves only entries
    // already looked at. With a limit of 2, offers made at 10 and 40 seconds and a life of 60, the
    // first expires at 70 and a new offer can take its place in the same pass.
    for (std::size_t i = _available.size(); i-- > 0;)
      if (i < _available.size() && _available[i]->ExpireAt <= now) RemoveAvailableAt(i);
    // While the strip is full, _nextGiveTime stays in the past, so a freed place is filled without
    // a further wait. After an attempt, even one that found no candidate, a whole interval must
    // pass.
    if (static_cast<int>(_available.size()) < _configs->_maxAvailable && _nextGiveTime <= now) {
      TryGiveBooster(now);
      _nextGiveTime = now + _configs->_giveIntervalSeconds;
    }
    co_await engine::NextFrame();
  }
}

std::vector<BoosterType> BoosterGiverView::GetActiveContiniousTypes() const {
  std::vector<BoosterType> types;
  for (const ActiveEntry& entry : _active)
    if (entry.Data) types.push_back(entry.Data->boosterType);
  return types;
}

// Picks by index among the boosters, one-off and timed, whose type is not running; an asset listed
// twice has two chances. Types merely on offer are not blocked, so CanActivate checks again at the
// claim.
void BoosterGiverView::TryGiveBooster(float now) {
  const std::vector<BoosterType> blocked = GetActiveContiniousTypes();
  auto free = [&](const BoosterData* d) {
    return d && std::find(blocked.begin(), blocked.end(), d->boosterType) == blocked.end();
  };
  std::vector<const BoosterData*> candidates;
  for (const ConsumableBoosterData* d : _consumableBoosters)
    if (free(d)) candidates.push_back(d);
  for (const ContiniousBoosterData* d : _continiousBoosters)
    if (free(d)) candidates.push_back(d);
  if (candidates.empty()) return;
  const int index = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
  auto offer = std::make_shared<IssuedBooster>();
  offer->Data = candidates[static_cast<std::size_t>(index)];
  offer->ExpireAt = now + _configs->_availableLifetimeSeconds;
  engine::Ref<BoosterGiverView> self(this);
  // A strong pointer here would let the button's callback keep the offer alive after it has left
  // _available.
  std::weak_ptr<IssuedBooster> weak = offer;
  engine::ui::RectTransform* strip = _boostersRect.Get();
  offer->Item = BoosterItem::Create(offer->Data->boosterItem, strip ? &strip->Owner() : nullptr, [self, weak] {
    BoosterGiverView* giver = self.Get();
    std::shared_ptr<IssuedBooster> o = weak.lock();
    if (giver && o) giver->OpenPanel(o);
  });
  _available.push_back(std::move(offer));
  NameByPosition(_boostersRect);
  Play(SoundType::BoosterGive);
}

bool BoosterGiverView::IsListed(const std::shared_ptr<IssuedBooster>& offer) const {
  return offer && offer->Data && std::find(_available.begin(), _available.end(), offer) != _available.end();
}

// Hands the panel three callbacks: claim, refuse and whether a claim is possible now. The offer
// can expire while the panel is open; lock() then gives null and IsListed turns the answer away.
void BoosterGiverView::OpenPanel(const std::shared_ptr<IssuedBooster>& offer) {
  BoosterPanel* panel = _boosterPanel.Get();
  if (!panel || !offer->Data) return;
  engine::Ref<BoosterGiverView> self(this);
  std::weak_ptr<IssuedBooster> weak = offer;
  panel->Show(
      *offer->Data,
      [self, weak] {
        if (BoosterGiverView* g = self.Get()) g->HandleClaim(weak.lock());
      },
      [self, weak] {
        if (BoosterGiverView* g = self.Get()) g->HandleRefuse(weak.lock());
      },
      [self, weak] {
        BoosterGiverView* g = self.Get();
        return g && g->CanClaim(weak.lock());
      });
}

// A timed booster needs both a type that is not running and a free place: with _maxActive at 2 and
// two running, a third is turned down.
bool BoosterGiverView::CanActivate(const ContiniousBoosterData& data) const {
  const std::vector<BoosterType> running = GetActiveContiniousTypes();
  if (std::find(running.begin(), running.end(), data.boosterType) != running.end()) {
    engine::Log::Debug("Booster type already active. Skip activation.");
    return false;
  }
  if (static_cast<int>(_active.size()) >= _configs->_maxActive) {
    engine::Log::Debug("Active boosters limit reached.");
    return false;
  }
  return true;
}

bool BoosterGiverView::CanClaim(const std::shared_ptr<IssuedBooster>& offer) const {
  if (!IsListed(offer)) return false;
  // The cast gives null for a one-off booster, which is claimable for as long as it is listed.
  const auto* timed = dynamic_cast<const ContiniousBoosterData*>(offer->Data);
  return !timed || CanActivate(*timed);
}

void BoosterGiverView::HandleClaim(const std::shared_ptr<IssuedBooster>& offer) {
  if (!IsListed(offer)) return;
  if (const auto* oneOff = dynamic_cast<const ConsumableBoosterData*>(offer->Data)) {
    // A claim pays a one-off booster double; HandleRefuse pays it once and gives nothing for a
    // timed one.
    ApplyConsumable(*oneOff, 2);
    RemoveAvailable(offer);
  } else if (const auto* timed = dynamic_cast<const ContiniousBoosterData*>(offer->Data)) {
    // Returns before the removal, so an offer that cannot start yet stays on show until it expires
    // or is answered again.
    if (!CanActivate(*timed)) return;
    // Must come before RemoveAvailable, which destroys the button whose frame sprite the badge
    // takes over.
    ActivateContinious(*timed, *offer);
    RemoveAvailable(offer);
  }
}

void BoosterGiverView::HandleRefuse(const std::shared_ptr<IssuedBooster>& offer) {
  if (!IsListed(offer)) return;
  if (const auto* oneOff = dynamic_cast<const ConsumableBoosterData*>(offer->Data)) ApplyConsumable(*oneOff, 1);
  RemoveAvailable(offer);
}

void BoosterGiverView::ApplyConsumable(const ConsumableBoosterData& data, int multiplier) {
  Play(SoundType::BoosterApply);
  // With a level factor of 2 and a count of 50, a claim gives 2 * (50 * 2) = 200 and a refusal 2 *
  // 50 = 100.
  const int amount =
      engine::TruncToInt32(_levelFactor * static_cast<float>(engine::SatMul(data.consumableCount, multiplier)));
  const bool money = data.consumableType == PriceType::Money;
  Counter* target = money ? _money : _coins;
  CounterView* view = money ? _moneyView.Get() : _coinsView.Get();
  const GlobalConfigs* configs = Configs();
  if (!target) {
    engine::Log::Error("BoosterGiverView: a payout before Construct; nothing is paid");
    return;
  }
  SpawnCountersEffectSystem* effects = _effectSystem.Get();
  BoosterPanel* panel = _boosterPanel.Get();
  if (effects && configs) {
    std::vector<ConversionRequest> flight;
    // A temporary counter holding the amount is the source of the flight and the real counter its
    // target. Either end's rect may be null when the panel or the view is missing.
    flight.emplace_back(1.0f, std::make_shared<Counter>(amount), *target, panel ? panel->EffectRect() : nullptr,
                        view ? view->ImageRect() : nullptr, money ? configs->moneyEffect : configs->coinsEffect);
    effects->ConvertMultiple(std::move(flight));
  } else {
    // Without the flight the payout still arrives.
    engine::Log::Warning("BoosterGiverView: no coin flight system or balancing data; the payout is added at once");
    target->AddCounter(amount);
  }
  engine::Log::Debug(engine::Log::Format("Apply consumable: {0} x{1}", BoosterTypeName(data.boosterType), multiplier));
}

void BoosterGiverView::ActivateContinious(const ContiniousBoosterData& data, const IssuedBooster& offer) {
  // The timeout callback needs the badge that Create has yet to return, so it shares this holder,
  // which is filled in afterwards. That works because a countdown never ends inside Create.
  auto badgeRef = std::make_shared<engine::Ref<ActiveBooster>>();
  engine::Ref<BoosterGiverView> self(this);
  const BoosterType type = data.boosterType;
  BoosterItem* item = offer.Item.Get();
  engine::ui::RectTransform* strip = _activeBoostersRect.Get();
  ActiveBooster* badge = ActiveBooster::Create(_activeBoosterPrefab, data, item ? item->FrameSprite() : std::string(),
                                               strip ? &strip->Owner() : nullptr, [self, badgeRef, type] {
                                                 if (BoosterGiverView* g = self.Get()) g->OnActiveTimeout(*badgeRef, type);
                                               });
  if (!badge) {
    engine::Log::Error("BoosterGiverView: no badge for a timed booster; it is not started");
    return;
  }
  *badgeRef = badge;
  // Listed before the event is raised, so a listener that asks for the active types already finds
  // this one.
  _active.push_back({&data, badge, GameClock() + data.boosterDuration});
  NameByPosition(_activeBoostersRect);
  Play(SoundType::BoosterApply);
  onContiniousActivate.Raise(type);
}

void BoosterGiverView::OnActiveTimeout(const engine::Ref<ActiveBooster>& view, BoosterType type) {
  auto it = std::find_if(_active.begin(), _active.end(), [&](const ActiveEntry& e) { return e.View == view; });
  if (it == _active.end()) return;
  if (ActiveBooster* badge = view.Get()) {
    // Raised while the entry is still listed, so during the call its type counts as running. If
    // the badge is already gone, no timeout is raised but the entry is still removed.
    onContiniousTimeout.Raise(type);
    engine::Destroy(&badge->Owner());
  }
  // Searches again by badge instead of using `it`, which a listener changing _active during the
  // raise would have made invalid.
  std::erase_if(_active, [&](const ActiveEntry& e) { return e.View == view; });
  NameByPosition(_activeBoostersRect);
}

void BoosterGiverView::RemoveAvailable(const std::shared_ptr<IssuedBooster>& offer) {
  auto it = std::find(_available.begin(), _available.end(), offer);
  if (it != _available.end()) RemoveAvailableAt(static_cast<std::size_t>(it - _available.begin()));
}

void BoosterGiverView::RemoveAvailableAt(std::size_t index) {
  if (index >= _available.size()) return;
  // This copy keeps the offer alive past the erase, which may drop the last other owner, so its
  // button can still be reached and destroyed.
  std::shared_ptr<IssuedBooster> offer = _available[index];
  _available.erase(_available.begin() + static_cast<std::ptrdiff_t>(index));
  if (BoosterItem* item = offer->Item.Get()) engine::Destroy(&item->Owner());
  NameByPosition(_boostersRect);
}

}  // namespace CodeBase
