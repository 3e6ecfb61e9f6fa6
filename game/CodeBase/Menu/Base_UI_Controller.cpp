/*
 * Builds the shared counters, hands them to the panels by reference and then moves the scene
 * between its screens by answering panel events. A challenge goes from StartGameplay through
 * StartTimer to ShowWinner and CloseWinner, or leaves early through StopGameplay; both ends return
 * by ShowMain. The gameplay counters link these steps: the play panel and the results share them,
 * and they go back to zero only at a claim or an abandonment. The event handlers test their panel
 * references again, so a missing panel drops its own step and the rest still runs.
 */
#include "CodeBase/Menu/Base_UI_Controller.h"

#include <string>
#include <vector>

#include "CodeBase/Gameplay/ConversionRequest.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Menu/AboutAuthorsView.h"
#include "CodeBase/Menu/SettingsView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

namespace {

// Logs a reference the scene left out; the steps that need it are skipped.
template <class T>
T* Need(const engine::Ref<T>& ref, const engine::Component& owner, const char* field) {
  // A missing reference costs one log line and yields null, so Construct can carry on with the
  // panels that are set.
  T* value = ref.Get();
  if (!value) engine::Log::Error("Base_UI_Controller '" + owner.Owner().Name() + "': " + field + " is not set");
  return value;
}

}  // namespace

void Base_UI_Controller::Awake() { Construct(); }

// Null when the scene has no header or the header has no subscribers view, so callers test the
// result before they use it.
SubscribersView* Base_UI_Controller::SV() const {
  StatsView* stats = _statsView.Get();
  return stats ? stats->SubscribersView() : nullptr;
}

void Base_UI_Controller::Construct() {
  Bootstrap* root = Bootstrap::Instance();
  SaveLoadServive* saves = root ? root->SaveLoadServive() : nullptr;
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  // On this path _progress and the counters stay null and nothing is subscribed. A derived
  // Construct must test _progress after calling this one, as the forest controller does, before it
  // dereferences a counter.
  if (!saves || !saves->Progress() || !configs) {
    engine::Log::Error("Base_UI_Controller '" + Owner().Name() +
                       "': no service root with progress and balancing data; the scene stays inert");
    return;
  }

  // Model objects.
  _progress = saves->Progress();
  // These objects must exist before the first panel is constructed, because the panels below
  // receive references to them. The controller owns them.
  _money = std::make_unique<Counter>(_progress->moneyCount);
  _coins = std::make_unique<Counter>(_progress->coinsCount);
  _subscribers = std::make_unique<Counter>(_progress->subscribersCount);
  // The bar pairs the saved subscribers with the requirement of the saved level: with 40
  // subscribers at a level that requires 100, it is built from 40 and 100.
  _subscribersBar =
      std::make_unique<Bar>(_progress->subscribersCount, configs->LevelAt(_progress->level).requiredSubscribers);
  // Views and likes belong to a single challenge, so they start at 0 and not from the saved
  // progress.
  _gameplayViewsCounter = std::make_unique<Counter>(0);
  _gameplayLikesCounter = std::make_unique<Counter>(0);

  // Panels, each once, in this order: the play panel before the booster giver, so the likes maker
  // and the mini-games listen to the boosters before the first offer; the profile card before the
  // bloggers shop, so it receives the shop's first OnApplied.
  BaseMenuView* menu = Need(_menuView, *this, "_menuView");
  // The cast only selects the overload without arguments from the base class. The call is still
  // virtual, so a forest menu binds its own two buttons too.
  if (menu) static_cast<UI_Panel*>(menu)->Construct();
  StatsView* stats = Need(_statsView, *this, "_statsView");
  if (stats) stats->Construct(_progress->level, *_money, *_coins, *_subscribers, *_subscribersBar);
  SubscribersView* sv = SV();
  if (!sv) engine::Log::Error("Base_UI_Controller '" + Owner().Name() + "': the header has no subscribers view");
  BoosterGiverView* giver = Need(_bosterGiverView, *this, "_bosterGiverView");
  GameplayView* gameplay = Need(_gameplayView, *this, "_gameplayView");
  // A panel is constructed only when everything it takes by reference is present; otherwise this
  // step is skipped and the later ones go on.
  if (gameplay && giver && sv) gameplay->Construct(*_gameplayViewsCounter, *_gameplayLikesCounter, *giver, *sv);
  WinnerView* winner = Need(_winnerView, *this, "_winnerView");
  SpawnCountersEffectSystem* effects = Need(_effectSpawner, *this, "_effectSpawner");
  if (winner && effects && sv) winner->Construct(*_gameplayViewsCounter, *_gameplayLikesCounter, *effects, *sv);
  CounterView* moneyView = stats ? stats->MoneyView() : nullptr;
  CounterView* coinsView = stats ? stats->CoinsView() : nullptr;
  if (giver && effects && sv && moneyView && coinsView)
    giver->Construct(*_money, *_coins, *moneyView, *coinsView, *effects, *sv);
  ShopView* bloggers = Need(_bloggersShopView, *this, "_bloggersShopView");
  if (PlayerProfileView* profile = Need(_profileView, *this, "_profileView")) profile->Construct(bloggers);
  if (bloggers) bloggers->Construct(*_money, *_coins, _progress, sv);
  if (PurchasesView* purchases = Need(_puchasesView, *this, "_puchasesView"); purchases && sv)
    purchases->Construct(*_money, *_coins, moneyView, coinsView, effects, *sv);
  TimerView* timer = Need(_timerView, *this, "_timerView");
  if (timer) static_cast<UI_Panel*>(timer)->Construct();
  if (LevelUpView* levelUp = Need(_levelUpView, *this, "_levelUpView"); levelUp && sv) levelUp->Construct(*sv);
  // Called only for its log line; the animator is used much later, where the reference is tested
  // again.
  Need(_playerAnimator, *this, "_playerAnimator");

  // Wiring. At the time-out the results open before the mini-games are reset.
  if (timer) {
    Bag().Add(timer->onTime.Subscribe([this] { ShowWinner(); }));
    Bag().Add(timer->onTime.Subscribe([this] { ResetSlider(); }));
  }
  if (menu) {
    Bag().Add(menu->onPlay.Subscribe([this] { StartGameplay(); }));
    Bag().Add(menu->onBloggers.Subscribe([this] { OpenBloggers(); }));
    Bag().Add(menu->onPurchases.Subscribe([this] { ShowPurchases(); }));
  }
  if (bloggers) Bag().Add(bloggers->onHide.Subscribe([this] { ShowMain(); }));
  if (winner) {
    // Both claims share one handler, which pays the amounts carried by the event and applies no
    // multiplier of its own.
    Bag().Add(winner->onClaim.Subscribe([this](int m, int c, int s) { CloseWinner(m, c, s); }));
    Bag().Add(winner->onClaimX2.Subscribe([this](int m, int c, int s) { CloseWinner(m, c, s); }));
  }
  if (gameplay) {
    Bag().Add(gameplay->onStop.Subscribe([this] { StopGameplay(); }));
    Bag().Add(gameplay->onStart.Subscribe([this] { StartTimer(); }));
  }
  if (stats) Bag().Add(stats->onAddClick.Subscribe([this] { ShowPurchases(); }));
  // The service root's panels are looked up at the click: they outlive every scene.
  OnClick(_settingsButton, [] {
    if (Bootstrap* r = Bootstrap::Instance())
      if (SettingsView* settings = r->SettingsView().Get()) settings->Show();
  });
  OnClick(_aboutAuthorsButton, [] {
    if (Bootstrap* r = Bootstrap::Instance())
      if (AboutAuthorsView* credits = r->AboutAuthorsView().Get()) credits->Show();
  });
  if (MapView* map = Need(_mapView, *this, "_mapView")) {
    if (sv) map->Construct(*sv);
    Bag().Add(map->onLoadMap.Subscribe([this] {
      if (BaseMenuView* m = _menuView.Get()) m->Hide();
    }));
    engine::Ref<MapView> mapRef = map;
    // The lambda keeps a reference and resolves it at each click, so it holds no raw pointer to
    // the map.
    OnClick(_mapButton, [mapRef] {
      if (MapView* m = mapRef.Get()) m->Show();
    });
  }
}

// The common way back from the bloggers shop, a claim and an abandoned challenge. It shows
// everything StartGameplay hides except the timer, whatever was visible before.
void Base_UI_Controller::ShowMain() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Show();
  if (StatsView* stats = _statsView.Get()) stats->Show();
  SetCornerButtons(true);
}

void Base_UI_Controller::SetCornerButtons(bool active) {
  if (engine::ui::Button* settings = _settingsButton.Get()) settings->Owner().SetActive(active);
  if (engine::ui::Button* credits = _aboutAuthorsButton.Get()) credits->Owner().SetActive(active);
}

// Only the menu makes room for the shop; the header and the corner buttons are left as they are,
// unlike in StartGameplay.
void Base_UI_Controller::OpenBloggers() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
  if (ShopView* bloggers = _bloggersShopView.Get()) bloggers->Show();
}

void Base_UI_Controller::OpenChallenges() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
}

void Base_UI_Controller::ShowPurchases() {
  if (PurchasesView* purchases = _puchasesView.Get()) purchases->Show();
}

void Base_UI_Controller::StartGameplay() {
  if (BaseMenuView* menu = _menuView.Get()) menu->Hide();
  if (StatsView* stats = _statsView.Get()) stats->Hide();
  // The timer stays hidden during the fade-in; StartTimer shows it once the play panel raises
  // onStart.
  if (TimerView* timer = _timerView.Get()) timer->Hide();
  if (GameplayView* gameplay = _gameplayView.Get()) gameplay->Show();
  SetCornerButtons(false);
}

void Base_UI_Controller::StartTimer() {
  if (TimerView* timer = _timerView.Get()) {
    timer->Show();
    timer->StartTimer();
  }
}

// The views and likes are not reset here: the results panel was constructed on the same counters,
// and CloseWinner clears them after the claim.
void Base_UI_Controller::ShowWinner() {
  if (WinnerView* winner = _winnerView.Get()) winner->Show();
  if (GameplayView* gameplay = _gameplayView.Get()) gameplay->Hide();
  if (PlayerAnimator* player = _playerAnimator.Get()) player->ResetSpeed();
}

void Base_UI_Controller::ResetSlider() {
  if (GameplayView* gameplay = _gameplayView.Get()) gameplay->ResetView();
}

// Money and coins travel as flights, subscribers go straight to the header. For a claim of 100, 5
// and 20, two temporary counters holding 100 and 5 become the sources for _money and _coins, and
// 20 is passed to AddSubscribers at the end.
void Base_UI_Controller::CloseWinner(int money, int coins, int subscribers) {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  WinnerView* winner = _winnerView.Get();
  StatsView* stats = _statsView.Get();
  SpawnCountersEffectSystem* effects = _effectSpawner.Get();
  // Testing _money covers _coins as well, since Construct creates both or neither.
  if (configs && winner && stats && effects && _money) {
    // The flights own their sources: nothing else holds the claimed amounts.
    CounterView* moneyView = stats->MoneyView();
    CounterView* coinsView = stats->CoinsView();
    std::vector<ConversionRequest> requests;
    requests.emplace_back(1.0f, std::make_shared<Counter>(money), *_money, winner->MoneyRect(),
                          moneyView ? moneyView->ImageRect() : nullptr, configs->moneyEffect);
    requests.emplace_back(1.0f, std::make_shared<Counter>(coins), *_coins, winner->CoinsRect(),
                          coinsView ? coinsView->ImageRect() : nullptr, configs->coinsEffect);
    effects->ConvertMultiple(std::move(requests));
  } else {
    engine::Log::Error("Base_UI_Controller '" + Owner().Name() + "': a claim without its flights; nothing paid");
  }
  // Cleared whether or not the flights were launched, so the next challenge starts from zero.
  if (_gameplayViewsCounter) _gameplayViewsCounter->Reset();
  if (_gameplayLikesCounter) _gameplayLikesCounter->Reset();
  if (winner) winner->Hide();
  ShowMain();
  // Comes after ShowMain, so the header is back on screen when the subscribers are added.
  if (SubscribersView* sv = SV()) sv->AddSubscribers(subscribers, 1.5f);
}

// Ends a challenge without results or payment: the views and likes collected so far are dropped
// and the timer is reset.
void Base_UI_Controller::StopGameplay() {
  if (_gameplayViewsCounter) _gameplayViewsCounter->Reset();
  if (_gameplayLikesCounter) _gameplayLikesCounter->Reset();
  if (TimerView* timer = _timerView.Get()) timer->Reset();
  GameplayView* gameplay = _gameplayView.Get();
  if (gameplay) gameplay->Hide();
  ShowMain();
  if (PlayerAnimator* player = _playerAnimator.Get()) player->ResetSpeed();
  // The mini-games are reset once the panel is hidden, so their jump back to the start is not
  // seen.
  if (gameplay) gameplay->ResetView();
}

}  // namespace CodeBase
