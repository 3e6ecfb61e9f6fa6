#pragma once
// A shop scene for tests: the service root with its balancing data, the money, coins and
// subscribers of a scene controller, the subscribers view with its level-up badge, a buy button,
// a name label and an entry template with every reference set. Shop events are recorded as one
// trace ("Selected 1 Floor", "Applied Floor1"), the two shop sounds are counted.
#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Shops/BaseShop.h"
#include "CodeBase/Shops/ShopData.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// An entry template like the scene's: icon, frame (disabled), select button, lock overlay, "new"
// label, threshold text, price panel with price and currency icon, background.
inline engine::Prefab ShopEntryPrefab() {
  return {"ShopEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            using engine::ui::RectTransform;
            auto& root = RectTransform::Create("Entry", parent);
            auto& item = root.Owner().AddComponent<CodeBase::ShopItem>();
            auto child = [&](const char* name) -> engine::GameObject& { return RectTransform::Create(name, root).Owner(); };
            item._bgImage = &child("Bg").AddComponent<engine::ui::Image>();
            item._icon = &child("Icon").AddComponent<engine::ui::Image>();
            auto& frame = child("Frame").AddComponent<engine::ui::Image>();
            frame.SetEnabled(false);
            item._frame = &frame;
            item._selectButton = &child("Select").AddComponent<engine::ui::Button>();
            item._lockPanel = &child("Lock");
            auto& label = child("New");
            label.SetActive(false);
            item._newLabel = &label;
            item._subscribers = &child("Subscribers").AddComponent<engine::ui::Text>();
            auto& panel = child("PricePanel");
            item._pricePanel = &panel;
            item._price = &RectTransform::Create("Price", *panel.GetComponent<RectTransform>()).Owner().AddComponent<engine::ui::Text>();
            item._priceIcon =
                &RectTransform::Create("PriceIcon", *panel.GetComponent<RectTransform>()).Owner().AddComponent<engine::ui::Image>();
            return root.Owner();
          }};
}

// An item as the data would author it; `key` names it in traces.
inline std::unique_ptr<CodeBase::ItemData> Item(const std::string& key, bool automatic = true) {
  auto item = std::make_unique<CodeBase::ItemData>();
  item->nameLocalized = {"Shop", key};
  item->icon = "icon_" + key;
  item->overrideAutoPrice = !automatic;
  return item;
}

inline std::unique_ptr<CodeBase::ItemData> OwnItem(const std::string& key, int price, CodeBase::PriceType type,
                                                   int threshold = 0, bool isDefault = false) {
  auto item = Item(key, false);
  item->price = price;
  item->priceType = type;
  item->subscribersUnlock = threshold;
  item->isDefault = isDefault;
  return item;
}

inline const char* CategoryText(CodeBase::ItemCategory c) {
  static const char* names[] = {"Skin", "Floor", "Wall", "Wardrobe", "Shelf", "Chair",
                                "Table", "Lamp", "Carpet", "Comp", "FishingRod"};
  return names[static_cast<int>(c)];
}

template <class Shop>
class ShopScene {
 public:
  // Levels 100, 500, 2000, 10000; ladders {100, 400, 1000} and {10, 50}.
  ShopScene() {
    services.configs.levels = {{100, 1}, {500, 1}, {2000, 1}, {10000, 1}};
    services.configs.moneyPriceLadder = {100, 400, 1000};
    services.configs.coinPriceLadder = {10, 50};
    services.configs.prices = {{CodeBase::PriceType::Money, "icon_money"}, {CodeBase::PriceType::Coin, "icon_coin"}};
    // The shop's two sounds on their own levels: the first mixed sample counts both.
    services.pooler->_sounds.clear();
    float level = 1.0f;
    for (CodeBase::SoundType type : {CodeBase::SoundType::Buy, CodeBase::SoundType::NoMoney}) {
      level /= 8;
      std::vector<float> samples(2 * ServiceRoot::kBlip, level);
      services.pooler->_sounds.push_back(
          {type, std::make_shared<engine::AudioClip>("blip", 2, 48000, std::move(samples))});
    }

    using engine::ui::RectTransform;
    canvas = &RectTransform::Create("UI");
    auto& subsObj = RectTransform::Create("Subscribers", *canvas).Owner();
    subscribersView = &subsObj.AddComponent<CodeBase::SubscribersView>();
    auto& levelUpObj = RectTransform::Create("LevelUp", *canvas).Owner();
    levelUp = &levelUpObj.AddComponent<CodeBase::LevelUpButton>();
    levelUp->_button = &levelUpObj.AddComponent<engine::ui::Button>();
    auto& badge = RectTransform::Create("Badge", *levelUpObj.GetComponent<RectTransform>()).Owner();
    badge.SetActive(false);
    levelUp->_newImage = &badge.AddComponent<engine::ui::Image>();

    auto& shopObj = RectTransform::Create("Shop", *canvas).Owner();
    shop = &shopObj.AddComponent<Shop>();
    auto& list = RectTransform::Create("List", *shopObj.GetComponent<RectTransform>()).Owner();
    shop->_itemsPanel = &list;
    shop->_itemPrefab = ShopEntryPrefab();
    auto& buyObj = RectTransform::Create("Buy", *shopObj.GetComponent<RectTransform>()).Owner();
    buy = &buyObj.AddComponent<CodeBase::BuyButton>();
    buy->_buyButton = &buyObj.AddComponent<engine::ui::Button>();
    buy->_priceText = &RectTransform::Create("Price", *buyObj.GetComponent<RectTransform>()).Owner().AddComponent<engine::ui::Text>();
    buy->_priceIcon = &RectTransform::Create("Icon", *buyObj.GetComponent<RectTransform>()).Owner().AddComponent<engine::ui::Image>();
    buyObj.SetActive(false);
    shop->_buyButton = buy;
    auto& nameObj = RectTransform::Create("Name", *shopObj.GetComponent<RectTransform>()).Owner();
    nameObj.AddComponent<engine::ui::Text>();
    name = &nameObj.AddComponent<engine::LocalizedText>();
    shop->_nameStringEvent = name;
    shop->_levelUpButton = levelUp;
    auto& closeObj = RectTransform::Create("Close", *shopObj.GetComponent<RectTransform>()).Owner();
    close = &closeObj.AddComponent<engine::ui::Button>();
    shop->_hideButton = close;
  }

  // The scene controller's part: model objects from `record`, the subscribers view, then the shop.
  void Construct(int subscribers = 0) {
    money = std::make_unique<CodeBase::Counter>(record.moneyCount);
    coins = std::make_unique<CodeBase::Counter>(record.coinsCount);
    subsCounter = std::make_unique<CodeBase::Counter>(subscribers);
    const int level = record.level;
    const auto& levels = services.configs.levels;
    const int barMax = levels.empty() ? 100 : levels[static_cast<std::size_t>(level)].requiredSubscribers;
    bar = std::make_unique<CodeBase::Bar>(subscribers, barMax);
    {
      engine::LogCapture quiet;  // the subscribers view has no displays here
      subscribersView->Construct(level, *subsCounter, *bar);
    }
    bag.Add(shop->OnSelected.Subscribe([this](int id, CodeBase::ItemCategory c) {
      trace.push_back("Selected " + std::to_string(id) + " " + CategoryText(c));
    }));
    bag.Add(shop->OnApplied.Subscribe([this](const CodeBase::ItemData& d) { trace.push_back("Applied " + d.nameLocalized.key); }));
    CodeBase::Progress* progress = withRecord ? &record : nullptr;
    if (liveRecord) {
      // The save service's own record, which the scene's activators read.
      services.Saves().SetProgress(record);
      progress = services.Saves().Progress();
    }
    shop->Construct(*money, *coins, progress, subscribersView);
  }

  // Taps the entry of the current category with that id, as the player would.
  void Tap(CodeBase::ItemCategory category, int id) {
    CodeBase::ShopItem* entry = shop->Entries(category).at(static_cast<std::size_t>(id));
    ASSERT_TRUE(entry->_selectButton->IsInteractable()) << "a locked entry cannot be tapped";
    entry->_selectButton->onClick.Invoke();
  }
  void PressBuy() { buy->_buyButton->onClick.Invoke(); }
  bool BuyShown() const { return buy->Owner().ActiveSelf(); }

  struct Sounds {
    int buy = 0, noMoney = 0;
  };
  // The shop sounds played since the last call.
  Sounds TakeSounds() {
    std::vector<float> block(2 * ServiceRoot::kBlip);
    services.mixer.Mix(block.data(), ServiceRoot::kBlip);
    double v = block[0] * 8.0;
    Sounds s;
    s.buy = static_cast<int>(v);
    s.noMoney = static_cast<int>((v - s.buy) * 8.0);
    return s;
  }
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

  engine::Engine eng;
  ServiceRoot services;
  CodeBase::Progress record;
  bool withRecord = true;
  bool liveRecord = false;  // hand the shop the save service's record instead of `record`
  engine::ui::RectTransform* canvas = nullptr;
  CodeBase::SubscribersView* subscribersView = nullptr;
  CodeBase::LevelUpButton* levelUp = nullptr;
  Shop* shop = nullptr;
  CodeBase::BuyButton* buy = nullptr;
  engine::ui::Button* close = nullptr;
  engine::LocalizedText* name = nullptr;
  std::unique_ptr<CodeBase::Counter> money, coins, subsCounter;
  std::unique_ptr<CodeBase::Bar> bar;
  std::vector<std::unique_ptr<CodeBase::ItemData>> items;
  std::vector<std::string> trace;
  engine::SubscriptionBag bag;
};

}  // namespace testsupport
