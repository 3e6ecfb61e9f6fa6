/*
 * Builds a purchases panel in code and gives tests the handles to drive it. A test changes the
 * service settings and adds item data, calls Build, which creates the counters and constructs the
 * panel over that data, and then finds the entries by number. The scene owns the data and the
 * counters, while the panel works on plain pointers and references to them. Second moves both
 * clocks, whereas Land runs two seconds of frames alone, so a cooldown measured by the wall clock
 * stands still meanwhile.
 */
#pragma once
// A purchases panel for tests: the service root with an exchange rate of 100 and levels whose
// factors the test sets, a wall clock the test moves, the header's money and coins with their
// views, the subscribers view, the scene's coin flights and entry templates like the scene's.
// The shared cooldown table starts empty, as in a new run, and is emptied again afterwards.
#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "CodeBase/Shops/Purchases/MoneyItem.h"
#include "CodeBase/Shops/Purchases/PurchasesView.h"
#include "CodeBase/Shops/Purchases/RewardedItem.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

inline engine::Prefab RewardedEntryPrefab() {
  return {"RewardedEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            using engine::ui::RectTransform;
            auto& root = RectTransform::Create("Entry", parent);
            auto& item = root.Owner().AddComponent<CodeBase::RewardedItem>();
            auto child = [&](const char* name) -> engine::GameObject& { return RectTransform::Create(name, root).Owner(); };
            item._rewardedCountText = &child("Count").AddComponent<engine::ui::Text>();
            item._rewardedImage = &child("Icon").AddComponent<engine::ui::Image>();
            item._rewardedButton = &child("Claim").AddComponent<engine::ui::Button>();
            // The timer text is a child of the cooldown panel and so appears and disappears with
            // it. The panel starts switched off, so a new entry looks claimable until a cooldown
            // begins.
            auto& cooldown = child("Cooldown");
            item._cooldownPanel = &cooldown;
            item._cooldownTimerText =
                &RectTransform::Create("Timer", *cooldown.GetComponent<RectTransform>()).Owner().AddComponent<engine::ui::Text>();
            cooldown.SetActive(false);
            return root.Owner();
          }};
}

inline engine::Prefab ChangerEntryPrefab() {
  return {"ChangerEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            using engine::ui::RectTransform;
            auto& root = RectTransform::Create("Entry", parent);
            auto& item = root.Owner().AddComponent<CodeBase::MoneyItem>();
            auto child = [&](const char* name) -> engine::GameObject& { return RectTransform::Create(name, root).Owner(); };
            // The texts and the picture stay empty here; they get their content from the item data
            // when the panel is constructed.
            item._moneyCountText = &child("Money").AddComponent<engine::ui::Text>();
            item._coinsPriceText = &child("Price").AddComponent<engine::ui::Text>();
            item._moneyImage = &child("Picture").AddComponent<engine::ui::Image>();
            item._claimButton = &child("Claim").AddComponent<engine::ui::Button>();
            return root.Owner();
          }};
}

class PurchasesScene {
 public:
  PurchasesScene() {
    // The table is shared by the whole process, so an entry left by an earlier test would start
    // new items in cooldown.
    CodeBase::RewardedItem::CooldownByType().clear();
    // The services are given the address of a member, which is why the destructor unsets it and
    // the class cannot be copied.
    engine::Services::SetClock(&clock);
    services.configs.moneyToCoin = 100;
    services.configs.prices = {{CodeBase::PriceType::Money, "icon_money"}, {CodeBase::PriceType::Coin, "icon_coin"}};
    services.configs.moneyEffect = CodeBase::MoneyEffectPrefab();
    services.configs.coinsEffect = CodeBase::CoinsEffectPrefab();
    // The NoMoney sound alone on its level: the first mixed sample counts it.
    services.pooler->_sounds.clear();
    // Two channels of kBlip frames at 0.125: sounds that start together add up, and NoMoneySounds
    // multiplies the sum by 8, so two give 0.25 and then 2. As 0.125 is exact in binary, the
    // truncation there loses nothing.
    std::vector<float> samples(2 * ServiceRoot::kBlip, 0.125f);
    services.pooler->_sounds.push_back(
        {CodeBase::SoundType::NoMoney, std::make_shared<engine::AudioClip>("blip", 2, 48000, std::move(samples))});

    using engine::ui::RectTransform;
    canvasRect = &RectTransform::Create("UI");
    auto& canvas = canvasRect->Owner().AddComponent<engine::ui::Canvas>();
    effects = &engine::GameObject::Create("Effects").AddComponent<CodeBase::SpawnCountersEffectSystem>();
    effects->canvas = &canvas;
    moneyView = &View("Money", CodeBase::PriceType::Money);
    coinView = &View("Coins", CodeBase::PriceType::Coin);
    subscribersView = &RectTransform::Create("Subscribers", *canvasRect).Owner().AddComponent<CodeBase::SubscribersView>();
  }
  ~PurchasesScene() {
    // The destructor body runs before the members are destroyed, so the global pointer is dropped
    // while the clock still exists.
    engine::Services::SetClock(nullptr);
    CodeBase::RewardedItem::CooldownByType().clear();
  }
  PurchasesScene(const PurchasesScene&) = delete;
  PurchasesScene& operator=(const PurchasesScene&) = delete;

  CodeBase::CounterView& View(const char* name, CodeBase::PriceType type) {
    auto& rect = engine::ui::RectTransform::Create(name, *canvasRect);
    auto& view = rect.Owner().AddComponent<CodeBase::CounterView>();
    view._counterType = type;
    view._counterImage = &engine::ui::RectTransform::Create("Icon", rect).Owner().AddComponent<engine::ui::Image>();
    return view;
  }

  // The returned reference points into the vector and holds until the next AddRewarded, which may
  // move the elements; the data object itself stays where it is. Call this before Build, which
  // hands the list to the panel.
  std::unique_ptr<CodeBase::RewardedItemData>& AddRewarded(CodeBase::PriceType type, int count, float cooldown) {
    auto d = std::make_unique<CodeBase::RewardedItemData>();
    d->rewardedType = type;
    d->rewardCount = count;
    d->cooldownTime = cooldown;
    rewarded.push_back(std::move(d));
    return rewarded.back();
  }
  void AddChanger(int count) {
    auto d = std::make_unique<CodeBase::MoneyItemData>();
    d->rewardCount = count;
    d->rewardSprite = "money_" + std::to_string(count);
    changers.push_back(std::move(d));
  }

  // A scene build: the panel (shown or hidden) with its entries, at `level` and these amounts.
  CodeBase::PurchasesView& Build(int level = 0, int moneyValue = 0, int coinsValue = 0, bool shown = true) {
    // A second Build replaces the counters, so the earlier panel, which was given the old ones,
    // must be destroyed first. The item data stays and goes to the new panel as well.
    money = std::make_unique<CodeBase::Counter>(moneyValue);
    coins = std::make_unique<CodeBase::Counter>(coinsValue);
    subsCounter = std::make_unique<CodeBase::Counter>(0);
    bar = std::make_unique<CodeBase::Bar>(0, 100);
    {
      engine::LogCapture quiet;  // the subscribers view has no displays here
      subscribersView->Construct(level, *subsCounter, *bar);
    }
    using engine::ui::RectTransform;
    auto& panelRect = RectTransform::Create("Purchases", *canvasRect);
    panel = &panelRect.Owner().AddComponent<CodeBase::PurchasesView>();
    panel->_hideButton = &RectTransform::Create("Close", panelRect).Owner().AddComponent<engine::ui::Button>();
    auto& items = RectTransform::Create("Items", panelRect);
    panel->_itemsPanel = &items.Owner();
    panel->_rewardedParent = &RectTransform::Create("Rewarded", items).Owner();
    panel->_changersParent = &RectTransform::Create("Changers", items).Owner();
    panel->_rewardedItem = RewardedEntryPrefab();
    panel->_moneyItem = ChangerEntryPrefab();
    for (auto& d : rewarded) panel->_rewardedData.push_back(d.get());
    for (auto& d : changers) panel->_moneyData.push_back(d.get());
    // Set before Construct, so the entries of a hidden panel are created under an inactive parent
    // and get their first enable when the panel is shown.
    panelRect.Owner().SetActive(shown);
    // Construct makes the entries, so the data, prefabs, parents and the level in the subscribers
    // view have to be in place by now.
    panel->Construct(*money, *coins, moneyView, coinView, effects, *subscribersView);
    return *panel;
  }

  CodeBase::RewardedItem& Rewarded(std::size_t n) const {
    // Entries are named from 0 within their own parent, so the two kinds count separately. The
    // lookup is not checked: n must be below the number of items added before Build.
    return *panel->Owner().Find("Items/Rewarded/" + std::to_string(n))->GetComponent<CodeBase::RewardedItem>();
  }
  CodeBase::MoneyItem& Changer(std::size_t n) const {
    return *panel->Owner().Find("Items/Changers/" + std::to_string(n))->GetComponent<CodeBase::MoneyItem>();
  }
  static std::string Timer(const CodeBase::RewardedItem& item) { return item._cooldownTimerText->text; }
  // Asks the panel and the button to agree. If they disagree, neither this nor Claimable holds, so
  // tests name the state they expect instead of negating the other.
  static bool CoolingDown(const CodeBase::RewardedItem& item) {
    return item._cooldownPanel->ActiveSelf() && !item._rewardedButton->IsInteractable();
  }
  static bool Claimable(const CodeBase::RewardedItem& item) {
    return !item._cooldownPanel->ActiveSelf() && item._rewardedButton->IsInteractable();
  }

  // One second: the wall clock and the frame clock move together.
  void Second() {
    // The wall clock goes first so that the frame already sees the new second; the other way round
    // a 60 s timer would still read 01:00 after the first call.
    clock.Advance(1);
    e.Step(1.0);
  }
  // Lets every flight land.
  void Land() { e.StepFrames(120, 1.0 / 60); }
  // NoMoney sounds played since the last call.
  int NoMoneySounds() {
    // The block is as long as the clip, so a sound counted here has ended and is not counted again
    // by the next call.
    std::vector<float> block(2 * ServiceRoot::kBlip);
    services.mixer.Mix(block.data(), ServiceRoot::kBlip);
    return static_cast<int>(block[0] * 8.0f);
  }

  // Declared first, so the engine exists before the services and the objects made in the
  // constructor, and is destroyed after the other members.
  engine::Engine e;
  ServiceRoot services;
  engine::ManualWallClock clock;
  // Plain pointers to objects that live in the engine; `panel` stays null until Build.
  engine::ui::RectTransform* canvasRect = nullptr;
  CodeBase::SpawnCountersEffectSystem* effects = nullptr;
  CodeBase::CounterView* moneyView = nullptr;
  CodeBase::CounterView* coinView = nullptr;
  CodeBase::SubscribersView* subscribersView = nullptr;
  CodeBase::PurchasesView* panel = nullptr;
  std::unique_ptr<CodeBase::Counter> money, coins, subsCounter;
  std::unique_ptr<CodeBase::Bar> bar;
  std::vector<std::unique_ptr<CodeBase::RewardedItemData>> rewarded;
  std::vector<std::unique_ptr<CodeBase::MoneyItemData>> changers;
};

}  // namespace testsupport
