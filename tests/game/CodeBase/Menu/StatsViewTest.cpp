/*
 * Builds a small header scene by hand and checks that the stats view draws its counters and level,
 * redraws on change, raises its add-click event and feeds saves. Header owns the counters and the
 * bar and hands them to the view, so a change made directly on a counter must show up in the text
 * found by path. The service root must exist before a Header, and the engine before both. The last
 * test replaces one header with another to show that a save reads only the loaded one.
 */
#include "CodeBase/Menu/StatsView.h"

#include <gtest/gtest.h>

#include <memory>

#include "ServiceRoot.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

// One scene's header over the model objects its controller would make.
struct Header {
  // The arguments are starting values. The level counts from 0 while its text counts from 1, so
  // level 2 is drawn as "3".
  Header(int level, int money, int coins, int subscribers, int barCurrent, int barMax)
      : moneyCounter(money), coinsCounter(coins), subscribersCounter(subscribers), bar(barCurrent, barMax) {
    auto& root = RectTransform::Create("Header");
    view = &root.Owner().AddComponent<StatsView>();
    // Builds one display as a named parent with two children: "Value" holds the counter view and
    // its text, "Icon" the image. That layout gives paths such as "Money/Value" and "Money/Icon".
    auto counter = [&](const char* name, PriceType type) {
      auto& rect = RectTransform::Create(name, root);
      auto& v = RectTransform::Create("Value", rect).Owner().AddComponent<CounterView>();
      v._counterType = type;
      v._counterText = &v.Owner().AddComponent<engine::ui::Text>();
      v._counterImage = &RectTransform::Create("Icon", rect).Owner().AddComponent<engine::ui::Image>();
      return &v;
    };
    view->_moneyView = counter("Money", PriceType::Money);
    view->_coinsView = counter("Coins", PriceType::Coin);
    auto& subs = RectTransform::Create("Subscribers", root);
    auto& subscribersView = subs.Owner().AddComponent<SubscribersView>();
    // The lambda parents every display to the root, so this one is found at "Count/Value" and not
    // below "Subscribers".
    subscribersView._counterView = counter("Count", PriceType::Subscribers);
    auto& slider = RectTransform::Create("Bar", subs).Owner().AddComponent<engine::ui::Slider>();
    auto& barView = slider.Owner().AddComponent<BarView>();
    barView._barSlider = &slider;
    subscribersView._barView = &barView;
    view->_subscribersView = &subscribersView;
    view->_addMoneyButton = &RectTransform::Create("AddMoney", root).Owner().AddComponent<engine::ui::Button>();
    view->_addCoinsButton = &RectTransform::Create("AddCoins", root).Owner().AddComponent<engine::ui::Button>();
    view->_levelText = &RectTransform::Create("Level", root).Owner().AddComponent<engine::ui::Text>();
    // Comes last, when every display, button and the bar is already assigned to the view.
    view->Construct(level, moneyCounter, coinsCounter, subscribersCounter, bar);
  }
  // A missing object yields "no " plus the path, so a failed comparison names the path that was
  // not found.
  std::string Text(const char* path) const {
    engine::GameObject* obj = view->Owner().Find(path);
    return obj ? obj->GetComponent<engine::ui::Text>()->text : std::string("no ") + path;
  }
  // The view keeps pointing at these very counters, so a Header has to stay at one address while
  // its view is in use.
  Counter moneyCounter, coinsCounter, subscribersCounter;
  Bar bar;
  StatsView* view = nullptr;
};

}  // namespace

TEST(StatsView, DrawsTheCountersAndRedrawsEveryChange) {
  engine::Engine e;
  testsupport::ServiceRoot services;
  services.configs.prices = {{PriceType::Money, "icon_money"}, {PriceType::Coin, "icon_coin"}, {PriceType::Subscribers, "icon_subscriber"}};
  Header h(2, 1500, 7, 320, 20, 300);
  EXPECT_EQ(h.Text("Money/Value"), "1.5K");
  EXPECT_EQ(h.Text("Coins/Value"), "7");
  EXPECT_EQ(h.Text("Count/Value"), "320");
  EXPECT_EQ(h.Text("Level"), "3");
  EXPECT_EQ(h.view->Owner().Find("Money/Icon")->GetComponent<engine::ui::Image>()->sprite, "icon_money");
  // 1500 + 500 = 2000 is drawn as "2K", without a decimal part; 7 - 7 leaves a plain "0".
  h.moneyCounter.AddCounter(500);
  h.coinsCounter.SubtractValue(7);
  EXPECT_EQ(h.Text("Money/Value"), "2K");
  EXPECT_EQ(h.Text("Coins/Value"), "0");
  EXPECT_EQ(h.view->Money(), &h.moneyCounter);
  EXPECT_EQ(h.view->Coins(), &h.coinsCounter);
}

TEST(StatsView, EitherAddButtonRaisesOnAddClickOnce) {
  engine::Engine e;
  testsupport::ServiceRoot services;
  engine::LogCapture quiet;  // no icons in this balancing data
  Header h(0, 0, 0, 0, 0, 100);
  int clicks = 0;
  // Declared after the count its handler captures by reference, so the subscription ends before
  // that variable does.
  engine::SubscriptionBag bag;
  bag.Add(h.view->onAddClick.Subscribe([&] { ++clicks; }));
  h.view->_addMoneyButton->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  h.view->_addCoinsButton->onClick.Invoke();
  EXPECT_EQ(clicks, 2);
}

TEST(StatsView, SavesStoreTheLiveValuesOfTheLoadedScenesHeaderOnly) {
  engine::Engine e;
  testsupport::ServiceRoot services;  // levels 100, 300, 600
  engine::LogCapture quiet;            // no icons in this balancing data
  SaveLoadServive& saves = services.Saves();
  auto first = std::make_unique<Header>(0, 10, 2, 50, 50, 100);
  first->moneyCounter.AddCounter(90);
  first->coinsCounter.AddCounter(3);
  // The bar stands at 50 of 100, so 60 more passes its maximum and raises the level from 0 to 1,
  // while the subscribers go from 50 to 110.
  first->view->SubscribersView()->AddSubscribers(60);  // a level-up since the scene was built
  EXPECT_EQ(first->Text("Level"), "2");
  saves.Save();
  // A reference to the live record, not a copy: later saves show through it without fetching it
  // again.
  const Progress& record = *saves.Progress();
  EXPECT_EQ(record.moneyCount, 100);
  EXPECT_EQ(record.coinsCount, 5);
  EXPECT_EQ(record.subscribersCount, 110);
  EXPECT_EQ(record.level, 1) << "the view's level, not the one it was built with";

  // A scene change: the old header goes with its scene, the new one is built from the record.
  engine::Destroy(&first->view->Owner());
  e.Step(1.0 / 60);
  // Starts with the 5 coins just saved, so adding 4 gives the 9 expected below. The old money
  // counter reaches 1100, yet the record must stay at 100.
  auto second = std::make_unique<Header>(record.level, record.moneyCount, record.coinsCount, record.subscribersCount, 10, 200);
  first->moneyCounter.AddCounter(1000);  // the old counters are no longer the header's
  second->coinsCounter.AddCounter(4);
  saves.Save();
  EXPECT_EQ(record.moneyCount, 100);
  EXPECT_EQ(record.coinsCount, 9);
  EXPECT_EQ(record.subscribersCount, 110);
  EXPECT_EQ(record.level, 1);
  first.reset();  // its counters go too (ASan: nothing left points at them)
  saves.Save();
  EXPECT_EQ(record.coinsCount, 9);
  // The comma after the 9 keeps a longer number such as 90 from matching.
  EXPECT_NE(services.store->GetString("progress").find("\"coinsCount\":9,"), std::string::npos) << "and it is stored";
}
