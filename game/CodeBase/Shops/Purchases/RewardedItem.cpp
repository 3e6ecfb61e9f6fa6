/*
 * Pays a reward for a watched advertisement, then disables the button until a cooldown has passed.
 * A click goes through Claim to the advertisement service, whose callback reaches OnClaim; that
 * pays Amount() and stores the cooldown's end both in the item and in the table by type.
 * CooldownRoutine counts down from the item's copy. Construct and OnEnable share
 * RestoreCooldownIfAny, which either resumes the countdown or frees the button.
 */
#include "CodeBase/Shops/Purchases/RewardedItem.h"

#include <cmath>
#include <memory>
#include <vector>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentions.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/services/Services.h"

namespace CodeBase {

namespace {

const GlobalConfigs* Configs() {
  const Bootstrap* root = Bootstrap::Instance();
  return root ? root->GlobalConfigs() : nullptr;
}

}  // namespace

RewardedItem::CooldownTable& RewardedItem::CooldownByType() {
  static CooldownTable table;
  return table;
}

double RewardedItem::UtcNow() { return static_cast<double>(engine::Services::Clock().UtcNowSeconds()); }

void RewardedItem::Construct(const RewardedItemData& rewardedData, Counter& counter, CounterView* counterView,
                             SpawnCountersEffectSystem* effectSpawner, SubscribersView& subscribersView) {
  engine::GameObject& obj = Owner();
  obj.SetLocalPosition({0, 0, 0});
  obj.SetLocalRotation(0);
  obj.SetLocalScale({1, 1, 1});
  _counter = &counter;
  _counterView = counterView;
  _data = &rewardedData;
  if (const Bootstrap* root = Bootstrap::Instance()) _adController = root->AdController();
  _effectSpawner = effectSpawner;
  if (const GlobalConfigs* configs = Configs())
    if (const Price* price = configs->FindPrice(rewardedData.rewardedType))
      if (engine::ui::Image* image = _rewardedImage.Get()) image->sprite = price->priceIcon;
  if (engine::ui::Button* button = _rewardedButton.Get()) Bag().Add(button->onClick.Subscribe([this] { Claim(); }));
  // Needs _data, set above, because the table is looked up by the reward's type.
  RestoreCooldownIfAny();
  _subscribersView = &subscribersView;
  CalculateLevelFactor(subscribersView.Level());
  Bag().Add(subscribersView.onBarFill.Subscribe([this](int level) { CalculateLevelFactor(level); }));
}

void RewardedItem::CalculateLevelFactor(int level) {
  const GlobalConfigs* configs = Configs();
  // Without configs or levels the factor keeps its last value; it starts at 0, so the item then
  // shows and pays 0.
  if (configs && !configs->levels.empty()) _levelFactor = configs->LevelAt(level).scoreFactor;
  if (engine::ui::Text* text = _rewardedCountText.Get()) text->text = DataExtentions::ToCounter(Amount());
}

int RewardedItem::Amount() const {
  if (!_data) return 0;
  const float amount = _levelFactor * static_cast<float>(_data->rewardCount);
  // The fraction is dropped: a factor of 1.5 on a reward of 25 gives 37.5 and pays 37.
  return engine::TruncToInt32(static_cast<double>(amount));
}

void RewardedItem::Claim() {
  ADS::AdController* ads = _adController.Get();
  if (!ads) {
    engine::Log::ErrorOnce("RewardedItem-no-ads-" + Owner().Name(),
                           "RewardedItem '" + Owner().Name() + "': no advertisement service; nothing is paid");
    return;
  }
  // The advertisement can outlast this item, so the callback holds a Ref and does nothing once the
  // item is gone.
  engine::Ref<RewardedItem> self(this);
  ads->ShowRewarded(
      [self] {
        if (RewardedItem* item = self.Get()) item->OnClaim();
      },
      engine::Ref<engine::Object>(this));
}

void RewardedItem::OnClaim() {
  if (!_data || !_counter) return;
  const int amount = Amount();
  const GlobalConfigs* configs = Configs();
  if (SpawnCountersEffectSystem* spawner = _effectSpawner.Get()) {
    engine::ui::RectTransform* fromUI =
        _rewardedImage ? _rewardedImage->Owner().GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::ui::RectTransform* toUI = _counterView ? _counterView->ImageRect() : nullptr;
    engine::Prefab coin;
    if (configs) coin = _data->rewardedType == PriceType::Money ? configs->moneyEffect : configs->coinsEffect;
    std::vector<ConversionRequest> requests;
    requests.emplace_back(1.0f, std::make_shared<Counter>(amount), *_counter, fromUI, toUI, coin);
    spawner->ConvertMultiple(std::move(requests));
  } else {
    _counter->AddCounter(amount);  // without the flight the reward still arrives, at once
  }
  // The cooldown runs from the payment, not from the click: paid at 1000 with a cooldown of 60, it
  // ends at 1060. The item's copy must be set before StartCooldown, since the routine ends at once
  // when it is empty.
  const double end = UtcNow() + static_cast<double>(_data->cooldownTime);
  _cooldownEndUtc = end;
  CooldownByType()[_data->rewardedType] = end;
  StartCooldown();
}

void RewardedItem::StartCooldown() {
  // Ends a countdown already running, so two routines never write the timer side by side.
  StopAllRoutines();
  // A reward that arrives while the panel is closed starts the countdown at the next enable.
  if (Owner().ActiveInHierarchy()) StartRoutine(CooldownRoutine());
}

engine::Routine RewardedItem::CooldownRoutine() {
  if (engine::GameObject* panel = _cooldownPanel.Get()) panel->SetActive(true);
  if (engine::ui::Button* button = _rewardedButton.Get()) button->interactable = false;
  while (true) {
    // Taken from the clock at each step, so late wake-ups do not add up. With 59.2 seconds left
    // the text shows 60; with 0.3 left it shows 1, and the next step ends the countdown.
    const double left = _cooldownEndUtc ? *_cooldownEndUtc - UtcNow() : 0.0;
    if (left <= 0) {
      EndCooldownUI();
      co_return;
    }
    if (engine::ui::Text* text = _cooldownTimerText.Get())
      text->text = DataExtentions::ToTime(static_cast<float>(std::ceil(left)));
    co_await engine::WaitSeconds(1, engine::TimeDomain::Real);
  }
}

void RewardedItem::EndCooldownUI() {
  if (engine::GameObject* panel = _cooldownPanel.Get()) panel->SetActive(false);
  if (engine::ui::Button* button = _rewardedButton.Get()) button->interactable = true;
  if (_data) {
    // Only an entry that has run out goes: a later claim of another item of the type keeps its own.
    CooldownTable& table = CooldownByType();
    auto it = table.find(_data->rewardedType);
    if (it != table.end() && it->second <= UtcNow()) table.erase(it);
  }
  _cooldownEndUtc.reset();
}

void RewardedItem::RestoreCooldownIfAny() {
  const double now = UtcNow();
  // The item's own end wins while it is still ahead; otherwise the table may hold one from another
  // item of the type. An expired entry is copied too, but the check below then leads to
  // EndCooldownUI, which erases it.
  if (_data && (!_cooldownEndUtc || *_cooldownEndUtc <= now)) {
    const CooldownTable& table = CooldownByType();
    auto it = table.find(_data->rewardedType);
    if (it != table.end()) _cooldownEndUtc = it->second;
  }
  if (_cooldownEndUtc && *_cooldownEndUtc > now)
    StartCooldown();
  else
    EndCooldownUI();
}

void RewardedItem::OnEnable() {
  // Before Construct there is no type to look up; Construct restores the cooldown itself.
  if (_data) RestoreCooldownIfAny();
}

}  // namespace CodeBase
