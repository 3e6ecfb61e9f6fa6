#include "CodeBase/Shops/Purchases/RewardedItem.h"

#include <gtest/gtest.h>

#include "PurchasesScene.h"

using namespace CodeBase;
using testsupport::PurchasesScene;

namespace {

std::string MmSs(int seconds) {
  const std::string m = std::to_string(seconds / 60), s = std::to_string(seconds % 60);
  return (m.size() < 2 ? "0" + m : m) + ":" + (s.size() < 2 ? "0" + s : s);
}

}  // namespace

// A 60 s cooldown, one real second per frame, the wall clock moving with it; the second half runs
// with the time scale at 0.
TEST(RewardedItem, CooldownCountsDownByTheWallClockWhateverTheTimeScale) {
  PurchasesScene s;
  s.AddRewarded(PriceType::Money, 500, 60);
  s.Build();
  RewardedItem& item = s.Rewarded(0);
  EXPECT_EQ(item._rewardedImage->sprite, "icon_money");
  ASSERT_TRUE(PurchasesScene::Claimable(item));
  item._rewardedButton->onClick.Invoke();
  EXPECT_TRUE(PurchasesScene::CoolingDown(item));
  EXPECT_EQ(PurchasesScene::Timer(item), "01:00");
  for (int left = 59; left >= 1; --left) {
    if (left == 30) s.e.SetTimeScale(0);
    s.Second();
    ASSERT_EQ(PurchasesScene::Timer(item), MmSs(left)) << left;
    ASSERT_TRUE(PurchasesScene::CoolingDown(item));
  }
  s.Second();
  EXPECT_TRUE(PurchasesScene::Claimable(item));
  EXPECT_FALSE(item.InCooldown());
  EXPECT_TRUE(RewardedItem::CooldownByType().empty());
  s.e.SetTimeScale(1);
  s.Land();
  EXPECT_EQ(s.money->CounterValue(), 500);
}

TEST(RewardedItem, ReopeningThePanelResumesOrEndsTheCooldown) {
  struct Case {
    int closedFor;
    const char* timer;  // nullptr: the cooldown is over
  };
  const Case cases[] = {{20, "00:40"}, {59, "00:01"}, {60, nullptr}, {300, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closedFor);
    PurchasesScene s;
    s.AddRewarded(PriceType::Coin, 20, 60);
    s.Build();
    RewardedItem& item = s.Rewarded(0);
    item.Claim();
    s.panel->Hide();
    s.clock.Advance(c.closedFor);
    s.e.StepFrames(3, 1.0 / 60);
    s.panel->Show();
    if (c.timer) {
      EXPECT_TRUE(PurchasesScene::CoolingDown(item));
      EXPECT_EQ(PurchasesScene::Timer(item), c.timer);
      s.Second();
      EXPECT_TRUE(PurchasesScene::CoolingDown(item) || c.closedFor == 59);
    } else {
      EXPECT_TRUE(PurchasesScene::Claimable(item));
      EXPECT_TRUE(RewardedItem::CooldownByType().empty());
    }
  }
}

// The table outlives the scene: a new scene's item of the type starts in cooldown, one of another
// type does not. An item whose own cooldown ends leaves a later claim's entry in the table.
TEST(RewardedItem, TheTypesCooldownOutlivesTheSceneAndTheItemThatEndedFirst) {
  PurchasesScene s;
  s.AddRewarded(PriceType::Money, 500, 60);
  s.AddRewarded(PriceType::Money, 100, 60);
  s.AddRewarded(PriceType::Coin, 20, 180);
  s.Build();
  s.Rewarded(0).Claim();
  for (int i = 0; i < 30; ++i) s.Second();
  ASSERT_TRUE(PurchasesScene::Claimable(s.Rewarded(1))) << "shown since before the claim";
  s.Rewarded(1).Claim();  // the type's end moves to 90 s
  for (int i = 0; i < 30; ++i) s.Second();
  ASSERT_TRUE(PurchasesScene::Claimable(s.Rewarded(0))) << "its own 60 s are over";
  EXPECT_EQ(PurchasesScene::Timer(s.Rewarded(1)), "00:30");

  // A scene change: the panel and its items go, new ones are built and shown.
  engine::Destroy(&s.panel->Owner());
  s.e.Step(1.0 / 60);
  s.Build();
  EXPECT_TRUE(PurchasesScene::CoolingDown(s.Rewarded(0)));
  EXPECT_EQ(PurchasesScene::Timer(s.Rewarded(0)), "00:30");
  EXPECT_TRUE(PurchasesScene::CoolingDown(s.Rewarded(1)));
  EXPECT_TRUE(PurchasesScene::Claimable(s.Rewarded(2))) << "coins have their own cooldown";
  for (int i = 0; i < 30; ++i) s.Second();
  EXPECT_TRUE(PurchasesScene::Claimable(s.Rewarded(0)));
  EXPECT_TRUE(RewardedItem::CooldownByType().empty());

  // The table is the run's only: a new run starts with an empty one, whatever was saved.
  s.Rewarded(0).Claim();
  s.services.Saves().Save();
  RewardedItem::CooldownByType().clear();
  engine::Destroy(&s.panel->Owner());
  s.e.Step(1.0 / 60);
  s.Build();
  EXPECT_TRUE(PurchasesScene::Claimable(s.Rewarded(0)));
}

// Amounts in float, truncated: 1.5 × 333 is 499, 1.3 × 100 is 130 (129 in double).
TEST(RewardedItem, AmountIsTheFloatProductTruncatedAndFollowsLevelUps) {
  struct Case {
    float factor;
    int count;
    PriceType type;
    const char* text;
    int paid;
  };
  const Case cases[] = {
      {1.5f, 333, PriceType::Money, "499", 499}, {1.3f, 100, PriceType::Money, "130", 130},
      {1.0f, 20, PriceType::Coin, "20", 20},     {2.0f, 1000, PriceType::Coin, "2K", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PurchasesScene s;
    s.services.configs.levels = {{100, c.factor}};
    s.AddRewarded(c.type, c.count, 60);
    s.Build();
    EXPECT_EQ(s.Rewarded(0)._rewardedCountText->text, c.text);
    s.Rewarded(0).Claim();
    s.Land();
    EXPECT_EQ((c.type == PriceType::Money ? s.money : s.coins)->CounterValue(), c.paid);
    EXPECT_EQ((c.type == PriceType::Money ? s.coins : s.money)->CounterValue(), 0);
  }

  PurchasesScene s;
  s.services.configs.levels = {{100, 1.0f}, {300, 1.5f}};
  s.AddRewarded(PriceType::Money, 333, 60);
  s.Build();
  EXPECT_EQ(s.Rewarded(0)._rewardedCountText->text, "333");
  s.subscribersView->onBarFill.Raise(1);
  EXPECT_EQ(s.Rewarded(0)._rewardedCountText->text, "499");
  s.Rewarded(0).Claim();
  s.Land();
  EXPECT_EQ(s.money->CounterValue(), 499);
}

// With advertisements on, the reward comes with the report of the watched advertisement, once.
TEST(RewardedItem, AWatchedAdvertisementPaysOnceAndStartsTheCooldown) {
  PurchasesScene s;
  s.services.adController->noAds = false;
  s.AddRewarded(PriceType::Money, 500, 60);
  s.Build();
  RewardedItem& item = s.Rewarded(0);
  item.Claim();
  s.e.Step(1.0 / 60);
  EXPECT_EQ(s.services.ads.Count("ShowRewarded"), 1);
  EXPECT_TRUE(PurchasesScene::Claimable(item)) << "nothing until the reward is earned";
  s.Land();
  EXPECT_EQ(s.money->CounterValue(), 0);

  s.services.ads.PostRewardedCompleted();
  s.services.ads.PostRewardedCompleted();
  s.e.Step(1.0 / 60);
  EXPECT_TRUE(PurchasesScene::CoolingDown(item));
  EXPECT_EQ(PurchasesScene::Timer(item), "01:00");
  s.Land();
  EXPECT_EQ(s.money->CounterValue(), 500) << "a repeated report pays nothing more";
}
