/*
 * Drives the advertisement wrapper against a fake layer that records calls as text and lets a test
 * post the layer's reports by hand. A posted report takes effect only when the engine steps, so
 * the tests post, step a frame and then read their payment counters. The fixture brings the
 * wrapper to its initialised state before each test. The last two tests do without the fixture,
 * because they need a wrapper that is not set up or has no layer at all.
 */
#include "CodeBase/Infrastructure/AdController.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/Services.h"
#include "fakes/FakeAdsService.h"

using CodeBase::ADS::AdController;
using engine::LogLevel;

namespace {

class AdControllerTest : public ::testing::Test {
 protected:
  // Only subscribes to the set-up report; Construct itself runs later, when SetUp posts that
  // report and steps a frame. The fake is installed first, so the wrapper finds it by then.
  AdControllerTest() {
    engine::Services::SetAds(&fake);
    engine::GameObject& obj = engine::GameObject::Create("Bootstrap");
    ads = &obj.AddComponent<AdController>();
    // As the start-up scene does: the layer's own set-up report builds the wrapper.
    ads->Bag().Add(fake.onInitialized.Subscribe([this] { ads->Construct(); }));
  }
  // Clearing the record at the end drops the calls made during set-up, so a test can compare the
  // whole list with what it caused itself. If the assertion fails, the test body is not run.
  void SetUp() override {
    fake.PostInitialized();
    e.Step(1.0 / 60);
    ASSERT_TRUE(ads->IsInit());
    fake.calls.clear();
  }
  // A callback owned by a scene object, counting its payments.
  std::function<void()> Pay(int& n) {
    // The counter is captured by reference, so it has to stay alive for as long as a report could
    // still run the callback.
    return [&n] { ++n; };
  }

  // The order of these members matters: the engine exists before panel's initialiser creates an
  // object, and it is destroyed before the fake.
  testsupport::FakeAdsService fake;
  engine::Engine e;
  engine::GameObject& panel = engine::GameObject::Create("Panel");
  AdController* ads = nullptr;
};

TEST_F(AdControllerTest, ConstructBuildsAHiddenTopBannerAndSurvivesSceneLoads) {
  ASSERT_EQ(fake.banners.size(), 1u);
  EXPECT_EQ(fake.banners[0].sizeId, 1);
  EXPECT_EQ(fake.banners[0].position, 0);
  EXPECT_FALSE(fake.banners[0].visible);
  EXPECT_TRUE(ads->Owner().IsPersistentRoot());

  ads->SetBannerSize(1);  // replaces the view: the old one is hidden first
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"HideBanner 1", "CreateBanner 1"}));
  // The fake keeps the replaced view at index 0, so the current one is at index 1.
  ads->ShowBanner();
  EXPECT_TRUE(fake.banners[1].visible);
  ads->HideBanner();
  EXPECT_FALSE(fake.banners[1].visible);
}

TEST_F(AdControllerTest, OnlyTheLatestRequestIsPaidAndOnlyOnce) {
  int first = 0, second = 0;
  ads->ShowRewarded(Pay(first), &panel);
  ads->ShowRewarded(Pay(second), &panel);
  EXPECT_EQ(fake.Count("ShowRewarded"), 2);
  EXPECT_FALSE(ads->UserRewardEarned());

  // Three reports wait for the same step. The first completion uses up the callback, so the
  // repeated one finds nothing left to pay and the count stays at 1.
  fake.PostRewardedCompleted();
  fake.PostRewardedCompleted();  // a repeated report
  fake.PostRewardedClosed();
  EXPECT_EQ(second, 0);  // nothing arrives inside the request's frame
  e.Step(1.0 / 60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(ads->UserRewardEarned());
  EXPECT_FALSE(ads->HasPendingReward());
}

// Closing is not completing: without a completed report the request stays pending, and the next
// ShowRewarded overwrites its callback.
TEST_F(AdControllerTest, ClosedEarlyPaysNothingAndKeepsTheCallbackUntilReplaced) {
  int first = 0, second = 0;
  ads->ShowRewarded(Pay(first), &panel);
  fake.PostRewardedClosed();
  e.Step(1.0 / 60);
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(ads->HasPendingReward());

  ads->ShowRewarded(Pay(second), &panel);
  fake.PostRewardedCompleted();
  e.Step(1.0 / 60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The second argument of ShowRewarded ties the callback to an object. With that object gone the
// callback is discarded, yet the report still clears the request and marks the reward as earned.
TEST_F(AdControllerTest, RewardOfADestroyedOwnerIsDropped) {
  int paid = 0;
  ads->ShowRewarded(Pay(paid), &panel);
  engine::Destroy(&panel);  // the scene changed while the advertisement ran
  fake.PostRewardedCompleted();
  e.Step(1.0 / 60);
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(ads->HasPendingReward());
  EXPECT_TRUE(ads->UserRewardEarned());
}

TEST_F(AdControllerTest, ACallbackThatAsksForAnotherAdvertisementKeepsTheNewRequest) {
  int inner = 0;
  // The outer request must be cleared before its callback runs. Clearing it afterwards would wipe
  // out the request that the callback has just made.
  ads->ShowRewarded([&] { ads->ShowRewarded(Pay(inner), &panel); }, &panel);
  fake.PostRewardedCompleted();
  e.Step(1.0 / 60);
  EXPECT_EQ(inner, 0);
  EXPECT_TRUE(ads->HasPendingReward());
  fake.PostRewardedCompleted();
  e.Step(1.0 / 60);
  EXPECT_EQ(inner, 1);
}

// With noAds set, the callback runs inside ShowRewarded itself, so paid is already 1 without a
// step.
TEST_F(AdControllerTest, NoAdsPaysAtOnceAndNeverTouchesTheLayer) {
  ads->ShowInterstitial();  // with advertisements on, the layer is asked; the caller goes on
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"ShowInterstitial"}));
  fake.calls.clear();
  ads->noAds = true;
  int paid = 0;
  ads->ShowRewarded(Pay(paid), &panel);
  EXPECT_EQ(paid, 1);
  ads->ShowRewarded(nullptr, &panel);  // an empty callback is harmless
  ads->ShowInterstitial();
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_FALSE(ads->HasPendingReward());
}

TEST_F(AdControllerTest, AppReturnSwitchFlipsAndTwiceIsOffAgain) {
  ads->ChangeAppReturnState();
  EXPECT_TRUE(fake.appReturnEnabled);
  ads->ChangeAppReturnState();
  EXPECT_FALSE(fake.appReturnEnabled);
  EXPECT_FALSE(ads->IsAppReturnEnabled());
}

TEST_F(AdControllerTest, DestroyedWrapperIgnoresLaterReports) {
  int paid = 0;
  ads->ShowRewarded(Pay(paid), &panel);
  engine::Destroy(&ads->Owner());
  fake.PostRewardedCompleted();
  e.Step(1.0 / 60);
  e.Step(1.0 / 60);
  EXPECT_EQ(paid, 0);
  // No handler is left on the fake, so the subscription ended with the wrapper and a later report
  // has nothing to call into.
  EXPECT_FALSE(fake.onRewardedCompleted.HasHandlers());
}

TEST(AdControllerBeforeSetUp, RequestsWarnAndPayNothingEvenAfterALaterSetUp) {
  testsupport::FakeAdsService fake;
  engine::Engine e;
  engine::Services::SetAds(&fake);
  auto& ads = engine::GameObject::Create("Bootstrap").AddComponent<AdController>();
  engine::LogCapture log;
  int paid = 0;
  ads.ShowRewarded([&] { ++paid; }, nullptr);
  ads.ShowInterstitial();
  ads.ShowBanner();
  ads.HideBanner();
  ads.SetBannerSize(1);
  ads.SetBannerPosition(0);
  ads.ChangeAppReturnState();
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_FALSE(ads.IsAppReturnEnabled());
  // Seven calls were made and five warnings logged, so at least two of the calls are ignored
  // silently.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "A rewarded advertisement was requested before"));

  // The early request was refused, not queued, so a completed report after set-up finds no
  // callback to pay.
  ads.Construct();
  fake.PostRewardedCompleted();
  e.Step(1.0 / 60);
  EXPECT_EQ(paid, 0);
}

// SetAds is not called here, so Construct finds no layer and the wrapper stays uninitialised. The
// two warnings are counted over Construct and the request together.
TEST(AdControllerBeforeSetUp, WithoutAnInstalledLayerConstructLeavesAdsOff) {
  engine::Engine e;
  auto& ads = engine::GameObject::Create("Bootstrap").AddComponent<AdController>();
  engine::LogCapture log;
  ads.Construct();
  EXPECT_FALSE(ads.IsInit());
  int paid = 0;
  ads.ShowRewarded([&] { ++paid; }, nullptr);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
