// A save taken while a claimed reward is still on its way stores the whole reward.
#include <gtest/gtest.h>

#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "ServiceRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

TEST(SaveSettlesClaims, FlushedRecordHoldsWhatWasStillFlyingAndCounting) {
  engine::Engine e;
  testsupport::ServiceRoot services;
  Counter money(10), coins(2), subscribers(40);
  Bar bar(40, 100);
  auto& canvasRect = RectTransform::Create("UI");
  auto& canvas = canvasRect.Owner().AddComponent<engine::ui::Canvas>();
  auto& from = RectTransform::Create("Results", canvasRect);
  auto& to = RectTransform::Create("Header", canvasRect);
  auto& effects = engine::GameObject::Create("Effects").AddComponent<SpawnCountersEffectSystem>();
  effects.canvas = &canvas;
  auto& view = RectTransform::Create("Subscribers", canvasRect).Owner().AddComponent<SubscribersView>();
  engine::LogCapture quiet;  // the bare view has no displays
  view.Construct(0, subscribers, bar);
  // What the stats header does on every save: the live values go into the record.
  auto header = services.Saves().onSave.Subscribe([&] {
    Progress& p = *services.Saves().Progress();
    p.moneyCount = money.CounterValue();
    p.coinsCount = coins.CounterValue();
    p.subscribersCount = view.SubscribersCount();
    p.level = view.Level();
  });

  // A claimed reward: 333 money and 7 coins fly in, 150 subscribers count up over 1.5 s.
  Counter moneyReward(333), coinsReward(7);
  std::vector<ConversionRequest> flights;
  flights.push_back(ConversionRequest(1, moneyReward, money, &from, &to, MoneyEffectPrefab()));
  flights.push_back(ConversionRequest(1, coinsReward, coins, &from, &to, CoinsEffectPrefab()));
  effects.ConvertMultiple(std::move(flights));
  e.Step(0.25);
  view.AddSubscribers(150, 1.5f);
  e.StepFrames(2, 0.25);
  ASSERT_LT(money.CounterValue(), 343) << "the save comes while the coins are in the air";
  ASSERT_LT(subscribers.CounterValue(), 190);

  services.Saves().Save();
  auto stored = DataExtentions::ToDeserialized<Progress>(services.store->FlushedString("progress"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->moneyCount, 343);
  EXPECT_EQ(stored->coinsCount, 9);
  EXPECT_EQ(stored->subscribersCount, 190);
  EXPECT_EQ(stored->level, 1);
  EXPECT_EQ(moneyReward.CounterValue(), 0);

  e.StepFrames(20, 0.25);
  EXPECT_EQ(money.CounterValue(), 343) << "nothing lands twice after the save";
  EXPECT_EQ(subscribers.CounterValue(), 190);
}
