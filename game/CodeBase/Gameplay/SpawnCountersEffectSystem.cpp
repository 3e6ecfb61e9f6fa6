/*
 * Pays one counter into another through flights of coins. ConvertMultiple creates a shared Flight
 * per request and starts its routine, which reads the source a frame later, runs the countdown and
 * launches coins; a coin's tween ends in Land, which credits the target. A flight leaves the list
 * through Forget once its routine and its coins are both done, or through Settle, which pays the
 * rest at once. Counter changes can call back into this system, so the bookkeeping is finished
 * before the target is credited.
 */
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"

#include <algorithm>
#include <cmath>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace CodeBase {

// State of one conversion, held by the running list, its routine and the callbacks of its tweens,
// so it outlives its removal from the list while one of them still needs it. The credited amount
// does not exceed the total.
struct SpawnCountersEffectSystem::Flight {
  explicit Flight(ConversionRequest r) : request(std::move(r)) {}
  ConversionRequest request;
  float displayedScore = 0;      // the source's value as the countdown sees it
  float coinsPerVisualCoin = 0;  // target units per coin
  float coinRemainder = 0;       // target units not yet credited
  bool read = false;             // the source was read, one frame after the order
  int coinCount = 0;             // coins of this flight
  int total = 0;                 // what the target receives in all
  int credited = 0;
  int landed = 0;
  bool routineDone = false;
  engine::Tween countdown;
  engine::RoutineHandle routine;
  std::vector<engine::Ref<engine::GameObject>> coins;  // in the air
};

engine::AnimationCurve SpawnCountersEffectSystem::EaseInOut() {
  return engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

void SpawnCountersEffectSystem::ConvertMultiple(std::vector<ConversionRequest> requests) {
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySound(SoundType::CounterAdd);
  WatchSaves();
  for (ConversionRequest& request : requests) {
    if (!request.From || !request.To) {
      engine::Log::Warning("SpawnCountersEffectSystem: a conversion without its counters is skipped");
      continue;
    }
    auto flight = std::make_shared<Flight>(std::move(request));
    // Listed before the activity test, because Settle ends by taking the flight out of this list.
    flights_.push_back(flight);
    // An inactive system cannot run a flight; it pays out at once rather than dropping it.
    if (!Owner().ActiveInHierarchy()) {
      Settle(*flight);
      continue;
    }
    flight->routine = StartRoutine(ConvertSingle(flight));
  }
}

// Subscribes once. If the save service is not there yet, the next conversion tries again.
void SpawnCountersEffectSystem::WatchSaves() {
  if (beforeSave_.IsActive()) return;
  Bootstrap* root = Bootstrap::Instance();
  SaveLoadServive* saves = root ? root->SaveLoadServive() : nullptr;
  if (!saves) return;
  engine::Ref<SpawnCountersEffectSystem> self(this);
  beforeSave_ = saves->onBeforeSave.Subscribe([self] {
    if (SpawnCountersEffectSystem* s = self.Get()) s->SettleAll();
  });
}

// Fixes the amounts of the flight. A source of 25 at 10 points per coin, spread over 10 coins,
// gives a share of 0.25 per coin and a total of 2.
void SpawnCountersEffectSystem::ReadSource(Flight& flight) const {
  const ConversionRequest& r = flight.request;
  const int from = r.From->CounterValue();
  flight.read = true;
  flight.coinCount = std::max(0, spawnCoinCount);
  flight.displayedScore = static_cast<float>(from);
  flight.coinsPerVisualCoin = static_cast<float>(from) / r.PointsPerCoin / static_cast<float>(spawnCoinCount);
  flight.coinRemainder = 0;
  // One to one is exact for every int; other rates divide in single precision like the shares.
  const float whole = r.PointsPerCoin == 1.0f ? static_cast<float>(from) : static_cast<float>(from) / r.PointsPerCoin;
  // The integer path keeps large values whole: 16777217 would become 16777216 in single precision.
  // A negative source pays 0, and so does a rate of 0, whose quotient is not finite.
  if (r.PointsPerCoin == 1.0f)
    flight.total = std::max(0, from);
  else
    flight.total = std::isfinite(whole) && whole >= 1 ? engine::FloorToInt32(whole) : 0;
}

engine::Routine SpawnCountersEffectSystem::ConvertSingle(std::shared_ptr<Flight> flight) {
  co_await engine::NextFrame();
  ReadSource(*flight);
  Counter* from = flight->request.From;
  if (flight->coinCount < 1) {
    engine::Log::WarningOnce("SpawnCountersEffectSystem-no-coins",
                             "SpawnCountersEffectSystem: spawnCoinCount is below 1; conversions pay out at once");
    Settle(*flight);
    co_return;
  }
  // Lasts as long as the launches do, 0.05 s times 10 coins = 0.5 s by default, so the source runs
  // out about when the last coin has left. Halfway from 25 the value 12.5 rounds to the even 12.
  flight->countdown =
      engine::Tweens::Float(this, flight->displayedScore, 0, coinSpawnInterval * static_cast<float>(flight->coinCount),
                            [flight, from](float value) {
                              flight->displayedScore = value;
                              from->SetValue(engine::RoundHalfEvenToInt32(value));
                            })
          .SetEase(engine::Ease::Linear)
          .OnComplete([from] { from->SetValue(0); });
  for (int i = 0; i < flight->coinCount; ++i) {
    SpawnCoinEffect(flight);
    co_await engine::WaitSeconds(coinSpawnInterval);
  }
  co_await engine::WaitSeconds(coinFlyDuration);
  // The last landing and the end of this wait fall close together and may come in either order;
  // whichever is second forgets the flight.
  flight->routineDone = true;
  if (flight->landed >= flight->coinCount) Forget(*flight);
}

void SpawnCountersEffectSystem::SpawnCoinEffect(const std::shared_ptr<Flight>& flight) {
  const ConversionRequest& r = flight->request;
  engine::ui::Canvas* target = canvas.Get();
  engine::ui::RectTransform* fromUI = r.FromUI.Get();
  engine::ui::RectTransform* toUI = r.ToUI.Get();
  engine::ui::RectTransform* canvasRect = target ? target->Owner().GetComponent<engine::ui::RectTransform>() : nullptr;
  engine::ui::RectTransform* coin =
      canvasRect && fromUI && toUI && r.CoinPrefab.IsSet()
          ? engine::Instantiate<engine::ui::RectTransform>(r.CoinPrefab, &canvasRect->Owner())
          : nullptr;
  if (!coin) {
    // Without its picture the coin still pays, at once.
    engine::Log::WarningOnce("SpawnCountersEffectSystem-no-coin",
                             "SpawnCountersEffectSystem: no canvas, rectangles or coin template; coins land unseen");
    Land(*flight);
    if (flight->routineDone && flight->landed >= flight->coinCount) Forget(*flight);
    return;
  }
  engine::GameObject& coinObj = coin->Owner();
  const engine::Vec3 start = fromUI->Owner().Position();
  const engine::Vec2 screen = engine::ui::WorldToScreenPoint(start);
  engine::Vec2 local;
  // The start is a world position, while the coin is placed in the canvas rectangle's own
  // coordinates, hence the detour through screen pixels.
  if (engine::ui::ScreenPointToLocalPointInRectangle(*canvasRect, screen, local)) coin->SetAnchoredPosition(local);
  const float offsetX = engine::Random::Shared().Range(-30.0f, 30.0f);
  const float offsetY = engine::Random::Shared().Range(-30.0f, 30.0f);
  const engine::Vec3 hop{start.x + offsetX, start.y + offsetY, start.z};
  const engine::Vec3 end = toUI->Owner().Position();
  const float leg = coinFlyDuration / 2;
  engine::Ref<engine::GameObject> coinRef(&coinObj);
  engine::Ref<SpawnCountersEffectSystem> self(this);
  flight->coins.push_back(coinRef);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::Tweens::Move(coinObj, hop, leg).SetEase(flyCurve));
  sequence.Append(engine::Tweens::Move(coinObj, end, leg).SetEase(flyCurve));
  // Two loops of a quarter of the flight time fill the second leg exactly: at 0.6 s the coin grows
  // for 0.15 s and shrinks back for 0.15 s.
  sequence.Join(engine::Tweens::Scale(coinObj, 1.2f, coinFlyDuration / 4).SetLoops(2, engine::LoopType::Yoyo));
  // Ties the tween to its coin, so a coin destroyed by Settle does not land later and pay again.
  sequence.LinkTo(&coinObj);
  sequence.OnComplete([flight, coinRef, self] {
    auto& coins = flight->coins;
    // The coin leaves the list before Land runs, because crediting may trigger a Settle that
    // destroys whatever is still listed.
    coins.erase(std::remove(coins.begin(), coins.end(), coinRef), coins.end());
    engine::Destroy(coinRef.Get());
    Land(*flight);
    if (flight->routineDone && flight->landed >= flight->coinCount)
      if (SpawnCountersEffectSystem* s = self.Get()) s->Forget(*flight);
  });
}

// Adds one share to the running sum and credits its whole part. With shares of 0.25, the fourth
// and the eighth coin each credit 1 and the others nothing.
void SpawnCountersEffectSystem::Land(Flight& flight) {
  flight.landed += 1;
  flight.coinRemainder += flight.coinsPerVisualCoin;
  int add = 0;
  // A share that is not a finite number (points per coin of 0) credits nothing.
  if (std::isfinite(flight.coinRemainder)) {
    const int n = engine::FloorToInt32(flight.coinRemainder);
    if (n >= 1) {
      flight.coinRemainder -= static_cast<float>(n);
      add = std::min(n, flight.total - flight.credited);
    }
  }
  // Makes up for rounding. A total of 7 over 10 coins has shares of 0.7; nine landings credit 6,
  // and the tenth adds the missing 1 even if the sum ends just under it.
  if (flight.landed >= flight.coinCount) add = flight.total - flight.credited;
  if (add > 0) {
    // Recorded before the target changes, so a Settle called from its handlers does not pay this
    // amount twice.
    flight.credited += add;
    flight.request.To->AddCounter(add);
  }
}

// Pays what is still owed: with 2 of 7 credited, the target gets 5. The routine and countdown stop
// first so they cannot write to the source again, and an unread source is read before it is
// zeroed. The caller must hold its own shared pointer, since Forget drops the list's one and the
// flight is used afterwards. A second call finds nothing left to pay.
void SpawnCountersEffectSystem::Settle(Flight& flight) {
  flight.routine.Stop();
  flight.countdown.Kill();
  for (const engine::Ref<engine::GameObject>& coin : std::exchange(flight.coins, {})) engine::Destroy(coin.Get());
  if (!flight.read) ReadSource(flight);
  flight.routineDone = true;
  flight.landed = flight.coinCount;
  flight.request.From->SetValue(0);
  const int rest = flight.total - flight.credited;
  flight.credited = flight.total;
  Forget(flight);
  if (rest > 0) flight.request.To->AddCounter(rest);
}

void SpawnCountersEffectSystem::SettleAll() {
  // Settling raises counter events; their handlers may order new flights, which run on.
  std::vector<std::shared_ptr<Flight>> running = flights_;
  for (const std::shared_ptr<Flight>& flight : running) Settle(*flight);
}

void SpawnCountersEffectSystem::SettleInto(const Counter& target) {
  // Iterates over a copy, because Settle erases from the running list.
  std::vector<std::shared_ptr<Flight>> running = flights_;
  for (const std::shared_ptr<Flight>& flight : running)
    if (flight->request.To == &target) Settle(*flight);
}

// Matches by address; a flight already taken out is simply not found, so a repeated call is
// harmless.
void SpawnCountersEffectSystem::Forget(const Flight& flight) {
  flights_.erase(std::remove_if(flights_.begin(), flights_.end(),
                                [&](const std::shared_ptr<Flight>& f) { return f.get() == &flight; }),
                 flights_.end());
}

void SpawnCountersEffectSystem::OnDisable() {
  if (!Owner().IsDestroyed()) {
    SettleAll();
    return;
  }
  // The scene is going, and with it the counters the flights were borrowing: they stop where
  // they are, and no coin left in the air lands afterwards.
  for (const std::shared_ptr<Flight>& flight : std::exchange(flights_, {})) {
    flight->countdown.Kill();
    for (const engine::Ref<engine::GameObject>& coin : std::exchange(flight->coins, {})) engine::Destroy(coin.Get());
  }
}

}  // namespace CodeBase
