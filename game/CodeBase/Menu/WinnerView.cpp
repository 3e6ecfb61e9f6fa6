/*
 * Runs the result screen: it mirrors the views and likes counters, converts them into money, coins
 * and subscribers on counters of its own, and reports the totals when they are claimed. Show
 * starts a round by clearing the results and scheduling first the conversion, then the buttons. A
 * claim settles what is still on its way, closes the round and raises onClaim or onClaimX2;
 * _claimed lets one claim through per Show. The Construct with arguments must run before Show,
 * since it creates the result counters and stores the spawner.
 */
#include "CodeBase/Menu/WinnerView.h"

#include <vector>

#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace CodeBase {

namespace {

engine::ui::RectTransform* IconRect(const engine::Ref<CounterView>& view) {
  CounterView* v = view.Get();
  return v ? v->ImageRect() : nullptr;
}

// Null without a service root or ad controller; Claim then skips its ad and ClaimX2 gives up with
// a warning.
ADS::AdController* ServiceAds() {
  Bootstrap* root = Bootstrap::Instance();
  return root ? root->AdController().Get() : nullptr;
}

void PlaySound(SoundType type) {
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySound(type);
}

// A rate of 0 or less earns nothing rather than dividing by it.
int Share(int amount, int rate) { return rate > 0 ? amount / rate : 0; }

}  // namespace

void WinnerView::Construct(Counter& views, Counter& likes, SpawnCountersEffectSystem& effectSpawner,
                           SubscribersView& subscribersView) {
  _effectSpawner = &effectSpawner;
  _subscribersView = &subscribersView;

  // For the two counters handed in, whose values may already be above 0: the display is
  // constructed with the current value and then follows the changes.
  auto watch = [this](Counter& counter, const engine::Ref<CounterView>& view) {
    CounterView* v = view.Get();
    if (!v) {
      engine::Log::Error("WinnerView '" + Owner().Name() + "': a counter display is not set");
      return;
    }
    v->Construct(counter.CounterValue());
    engine::Ref<CounterView> target = view;
    Bag().Add(counter.onValueChanged.Subscribe([target](int value) {
      if (CounterView* t = target.Get()) t->DrawCounter(value);
    }));
    v->DrawCounter(counter.CounterValue());
  };

  _viewsCounter = &views;
  watch(views, _viewsCounterView);
  DrawOwnCounter(_moneyCounter, _moneyCounterView);
  _likesCounter = &likes;
  watch(likes, _likesCounterView);
  DrawOwnCounter(_coinsCounter, _coinsCounterView);
  DrawOwnCounter(_subscribersCounter, _subscribersCounterView);
  Construct();
}

void WinnerView::DrawOwnCounter(std::unique_ptr<Counter>& counter, const engine::Ref<CounterView>& view) {
  // Created before the display is checked, so the conversion has a counter to fill even when its
  // display is not set.
  counter = std::make_unique<Counter>(0);
  CounterView* v = view.Get();
  if (!v) {
    engine::Log::Error("WinnerView '" + Owner().Name() + "': a result display is not set");
    return;
  }
  // Drawn only: these displays keep the icons the scene gave them.
  engine::Ref<CounterView> target = view;
  Bag().Add(counter->onValueChanged.Subscribe([target](int value) {
    if (CounterView* t = target.Get()) t->DrawCounter(value);
  }));
  v->DrawCounter(0);
}

void WinnerView::Construct() {
  // The click handlers resolve this reference each time, so a click that finds no view does
  // nothing.
  engine::Ref<WinnerView> self(this);
  if (engine::ui::Button* claim = _claimButton.Get())
    Bag().Add(claim->onClick.Subscribe([self] {
      if (WinnerView* v = self.Get()) v->Claim();
    }));
  else
    engine::Log::Error("WinnerView '" + Owner().Name() + "': _claimButton is not set");
  if (engine::ui::Button* claimX2 = _claimX2Button.Get())
    Bag().Add(claimX2->onClick.Subscribe([self] {
      if (WinnerView* v = self.Get()) v->ClaimX2();
    }));
  else
    engine::Log::Error("WinnerView '" + Owner().Name() + "': _claimX2Button is not set");
}

void WinnerView::Show() {
  UI_Panel::Show();
  _claimed = false;
  // Goes with the counter reset in DeactivateButtons; otherwise SettleResults could put back the
  // subscribers of the previous round.
  _subscribersTarget = 0;
  DeactivateButtons();
  // The buttons appear after the conversion has started, not once it has finished, so a claim may
  // come while the counters still move; SettleResults deals with that.
  Invoke(&WinnerView::ConvertCounters, "ConvertCounters", 1);
  Invoke(&WinnerView::ActivateButtons, "ActivateButtons", 2);
  PlaySound(SoundType::Victory);
}

engine::ui::RectTransform* WinnerView::MoneyRect() const { return IconRect(_moneyCounterView); }
engine::ui::RectTransform* WinnerView::CoinsRect() const { return IconRect(_coinsCounterView); }

void WinnerView::DeactivateButtons() {
  if (engine::ui::Button* claim = _claimButton.Get()) claim->Owner().SetActive(false);
  if (engine::ui::Button* claimX2 = _claimX2Button.Get()) claimX2->Owner().SetActive(false);
  // Additions left from the previous round are interrupted before the reset, or they could go on
  // adding to a cleared counter. Before construction the counters are null and are skipped.
  for (Counter* counter : {_moneyCounter.get(), _coinsCounter.get(), _subscribersCounter.get()})
    if (counter) {
      counter->InterruptAdditions();
      counter->Reset();
    }
}

void WinnerView::ActivateButtons() {
  if (engine::ui::Button* claim = _claimButton.Get()) claim->Owner().SetActive(true);
  if (engine::ui::Button* claimX2 = _claimX2Button.Get()) claimX2->Owner().SetActive(true);
}

void WinnerView::ConvertCounters() {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  SpawnCountersEffectSystem* spawner = _effectSpawner.Get();
  // The views and likes counters are set in the same call that creates the result counters, so
  // this check covers the dereferences below too.
  if (!configs || !spawner || !_viewsCounter || !_likesCounter) {
    engine::Log::Error("WinnerView '" + Owner().Name() + "': not constructed or no balancing data; nothing converted");
    return;
  }
  std::vector<ConversionRequest> requests;
  requests.emplace_back(static_cast<float>(configs->viewsToMoney), *_viewsCounter, *_moneyCounter,
                        IconRect(_viewsCounterView), IconRect(_moneyCounterView), configs->moneyEffect);
  requests.emplace_back(static_cast<float>(configs->likesToCoin), *_likesCounter, *_coinsCounter,
                        IconRect(_likesCounterView), IconRect(_coinsCounterView), configs->coinsEffect);

  // Each share is rounded down before the sum: with both rates at 10, 25 likes and 19 views give 2
  // + 1 = 3, not the 4 that 44 together would give.
  const int subscribers = engine::SatAdd(Share(_likesCounter->CounterValue(), configs->likesToSubscriber),
                                         Share(_viewsCounter->CounterValue(), configs->viewsToSubscriber));
  // Computed before AddCounter changes the counter: this is the value it has to end on, and
  // SettleResults compares against it.
  _subscribersTarget = engine::SatAdd(_subscribersCounter->CounterValue(), subscribers);
  _subscribersCounter->AddCounter(subscribers, 1.0f, true);

  spawner->ConvertMultiple(std::move(requests));
}

// Brings the results to their final values at once, so a claim made during the effects reports
// full amounts. The spawner handles money and coins; subscribers are not among its requests, so
// their target is kept here.
void WinnerView::SettleResults() {
  if (SpawnCountersEffectSystem* spawner = _effectSpawner.Get()) {
    if (_moneyCounter) spawner->SettleInto(*_moneyCounter);
    if (_coinsCounter) spawner->SettleInto(*_coinsCounter);
  }
  // With a target of 3 and the counter at 1, the rest is cut off and 3 is set. Interrupting comes
  // first, or a running addition could push the counter past the target.
  if (_subscribersCounter && _subscribersCounter->CounterValue() != _subscribersTarget) {
    _subscribersCounter->InterruptAdditions();
    _subscribersCounter->SetValue(_subscribersTarget);
  }
}

void WinnerView::Claim() {
  if (_claimed || !_moneyCounter) return;
  SettleResults();
  // Set before the event is raised, so a handler that leads back to a claim finds the round
  // closed.
  _claimed = true;
  onClaim.Raise(_moneyCounter->CounterValue(), _coinsCounter->CounterValue(), _subscribersCounter->CounterValue());
  PlaySound(SoundType::Claim);
  // The ad comes after the totals are reported, so the payout does not depend on it.
  if (ADS::AdController* ads = ServiceAds()) ads->ShowInterstitial();
}

// Leaves _claimed unset until the reward arrives in OnClaimX2. The plain claim therefore stays
// open while the ad runs, and if it is used first, the later reward is ignored.
void WinnerView::ClaimX2() {
  if (_claimed) return;
  ADS::AdController* ads = ServiceAds();
  if (!ads) {
    engine::Log::WarningOnce("WinnerView-no-ads", "WinnerView: no advertisement service; the doubled claim cannot be rewarded");
    return;
  }
  engine::Ref<WinnerView> self(this);
  ads->ShowRewarded(
      [self] {
        if (WinnerView* v = self.Get()) v->OnClaimX2();
      },
      engine::Ref<engine::Object>(this));
}

void WinnerView::OnClaimX2() {
  if (_claimed || !_moneyCounter) return;
  SettleResults();
  _claimed = true;
  // Each settled total is added to itself, so 40 becomes 80, and the saturating add keeps a very
  // large total from overflowing.
  auto twice = [](const std::unique_ptr<Counter>& c) { return engine::SatAdd(c->CounterValue(), c->CounterValue()); };
  onClaimX2.Raise(twice(_moneyCounter), twice(_coinsCounter), twice(_subscribersCounter));
  PlaySound(SoundType::Claim);
}

}  // namespace CodeBase
