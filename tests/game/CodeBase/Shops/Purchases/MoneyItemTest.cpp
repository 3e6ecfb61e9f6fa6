/*
 * Checks the entries that sell money for coins, and the purchases panel around them. A claim takes
 * its price from the coins counter at once and sends the money as a flight, which is in the money
 * counter after Land, or earlier if a save comes first; a claim without enough coins changes
 * neither counter and plays a sound. Item data and the exchange rate are set before Build, since
 * the entries get their texts there.
 */
#include "CodeBase/Shops/Purchases/MoneyItem.h"

#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "PurchasesScene.h"

using namespace CodeBase;
using testsupport::PurchasesScene;

TEST(MoneyItem, AChangerTakesItsPriceAtOnceAndFliesTheMoneyOrSoundsNoMoney) {
  // The price is rewardCount / rate in whole coins, and paid is that price times the rate, so 5050
  // at 100 costs 50 and pays 5000 while the text still shows the full 5.05K.
  struct Case {
    int rate, rewardCount, coins;
    const char* moneyText;
    const char* priceText;
    int coinsLeft, paid, noMoney;
  };
  const Case cases[] = {
      {100, 5000, 50, "5K", "50", 0, 5000, 0},    // exactly the price
      {100, 5000, 49, "5K", "50", 49, 0, 1},      // one coin short
      {100, 5000, 120, "5K", "50", 70, 5000, 0},
      {1000, 1000, 1, "1K", "1", 0, 1000, 0},     // pays what it charges: 1 coin at 1,000 is 1,000
      {100, 5050, 50, "5.05K", "50", 0, 5000, 0}, // no multiple of the rate: the coins' worth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.rewardCount) + " " + std::to_string(c.coins));
    PurchasesScene s;
    s.services.configs.moneyToCoin = c.rate;
    s.AddChanger(c.rewardCount);
    s.Build(0, 0, c.coins);
    MoneyItem& changer = s.Changer(0);
    EXPECT_EQ(changer._moneyImage->sprite, "money_" + std::to_string(c.rewardCount));
    EXPECT_EQ(changer._moneyCountText->text, c.moneyText);
    EXPECT_EQ(changer._coinsPriceText->text, c.priceText);
    // Clears the count, which covers the sounds since the last call, so that the check below sees
    // this claim alone.
    s.NoMoneySounds();
    changer._claimButton->onClick.Invoke();
    EXPECT_EQ(s.coins->CounterValue(), c.coinsLeft) << "the coins go at once";
    EXPECT_EQ(s.effects->RunningFlights(), c.paid > 0 ? 1u : 0u);
    EXPECT_EQ(s.NoMoneySounds(), c.noMoney);
    s.Land();
    EXPECT_EQ(s.money->CounterValue(), c.paid);
  }
}

TEST(MoneyItem, ASaveWhileTheMoneyFliesStoresTheWholeAmount) {
  PurchasesScene s;
  s.AddChanger(20000);
  s.Build(0, 10, 300);
  auto header = s.services.Saves().onSave.Subscribe([&] {
    s.services.Saves().Progress()->moneyCount = s.money->CounterValue();
    s.services.Saves().Progress()->coinsCount = s.coins->CounterValue();
  });
  // At 100 to a coin, 20000 costs 200 of the 300 coins and takes the money from 10 to 20010.
  s.Changer(0).Claim();
  s.e.StepFrames(10, 1.0 / 60);
  ASSERT_LT(s.money->CounterValue(), 20010) << "the save comes while the money is in the air";
  // The handler above copies the counters as they stand, so the full 20010 is stored only if the
  // money in the air is added before that handler runs.
  s.services.Saves().Save();
  auto stored = DataExtentions::ToDeserialized<Progress>(s.services.store->FlushedString("progress"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->moneyCount, 20010);
  EXPECT_EQ(stored->coinsCount, 100);
  s.Land();
  EXPECT_EQ(s.money->CounterValue(), 20010) << "nothing lands twice";
}

// Rewarded entries first, then the changers, each kind numbered from 0; a Money item pays money,
// any other coins; the hide button closes the panel.
TEST(PurchasesView, BuildsRewardedThenChangersAndHides) {
  PurchasesScene s;
  s.AddRewarded(PriceType::Coin, 20, 180);
  s.AddRewarded(PriceType::Money, 500, 120);
  s.AddChanger(1000);
  s.AddChanger(5000);
  s.Build(0, 0, 0);
  EXPECT_EQ(s.panel->Owner().Find("Items/Rewarded")->ChildCount(), 2u);
  EXPECT_EQ(s.panel->Owner().Find("Items/Changers")->ChildCount(), 2u);
  EXPECT_EQ(s.Rewarded(0)._rewardedImage->sprite, "icon_coin");
  EXPECT_EQ(s.Rewarded(1)._rewardedImage->sprite, "icon_money");
  EXPECT_EQ(s.Changer(1)._coinsPriceText->text, "50");
  EXPECT_EQ(s.panel->Owner().Find("Items")->Child(0).Name(), "Rewarded") << "the rewarded come first";
  // No advertisement has to be watched in this scene, and level 0 leaves the amounts unscaled.
  s.Rewarded(0).Claim();
  s.Rewarded(1).Claim();
  s.Land();
  EXPECT_EQ(s.coins->CounterValue(), 20);
  EXPECT_EQ(s.money->CounterValue(), 500);
  s.panel->_hideButton->onClick.Invoke();
  EXPECT_FALSE(s.panel->Owner().ActiveSelf());
}

// A panel built while hidden restores nothing before its entries have their data, and each entry
// restores on its first enable.
TEST(PurchasesView, APanelBuiltHiddenRestoresTheCooldownWhenFirstShown) {
  PurchasesScene s;
  s.AddRewarded(PriceType::Money, 500, 60);
  // The table holds the second at which a type's cooldown ends, so now + 42 shows as 00:42. The
  // entry is written after the scene's constructor, which empties the table.
  RewardedItem::CooldownByType()[PriceType::Money] = static_cast<double>(s.clock.UtcNowSeconds()) + 42;
  s.Build(0, 0, 0, false);
  s.panel->Show();
  EXPECT_TRUE(PurchasesScene::CoolingDown(s.Rewarded(0)));
  EXPECT_EQ(PurchasesScene::Timer(s.Rewarded(0)), "00:42");
}
