/*
 * Tests the timing and event rules of the advertisement service without widgets. A recording view
 * takes the overlay's place: it keeps a copy of each state the service shows, and its onClose
 * plays the part of the player's tap. The fixture writes event names to a list in order of
 * arrival, and the tests step the engine, then take and compare that list. Calls change the
 * current advertisement at once, but events arrive on a later frame.
 */
#include "platform/services/DesktopAdsService.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"

using platform::DesktopAdsService;
using platform::SimulatedAd;

namespace {

// Writes into a vector owned by the test, since the view itself moves into the service. That
// vector must outlive the service.
class RecordingView final : public platform::AdOverlayView {
 public:
  std::vector<SimulatedAd>* shown;
  explicit RecordingView(std::vector<SimulatedAd>* s) : shown(s) {}
  void ShowAd(const SimulatedAd& ad) override { shown->push_back(ad); }
  // Banner states are not recorded; the banner test reads them from the service.
  void ShowBanners(const std::vector<platform::SimulatedBanner>&) override {}
};

platform::AdsConfig Config() {
  platform::AdsConfig c;
  c.interstitialSeconds = 3;
  c.rewardedSeconds = 5;
  return c;
}

class DesktopAdsServiceTest : public ::testing::Test {
 protected:
  DesktopAdsServiceTest() {
    auto view = std::make_unique<RecordingView>(&shown);
    // Kept before the move, as the tests call onClose through it. It is valid only while ads
    // lives.
    viewPtr = view.get();
    ads = std::make_unique<DesktopAdsService>(Config(), std::move(view));
    // Builds a subscriber that ignores its arguments, so the same helper fits events with
    // different signatures.
    auto record = [this](const char* name) { return [this, name](auto&&...) { events.push_back(name); }; };
    subs.Add(ads->onInitialized.Subscribe(record("initialised")));
    subs.Add(ads->onInterstitialLoaded.Subscribe(record("interstitial loaded")));
    subs.Add(ads->onRewardedLoaded.Subscribe(record("rewarded loaded")));
    subs.Add(ads->onRewardedCompleted.Subscribe(record("completed")));
    subs.Add(ads->onRewardedClosed.Subscribe(record("closed")));
  }
  ~DesktopAdsServiceTest() override { ads.reset(); }
  void Frames(int n, double dt = 0.5) { e.StepFrames(n, dt); }
  // Hands over the list and empties it, so each comparison sees just the events since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  engine::Engine e;
  std::vector<SimulatedAd> shown;
  RecordingView* viewPtr = nullptr;
  std::unique_ptr<DesktopAdsService> ads;
  std::vector<std::string> events;
  engine::SubscriptionBag subs;
};

TEST_F(DesktopAdsServiceTest, ReadyOnFrameOneAndAgainAfterEachClose) {
  // The constructor must raise nothing, or the events would have fired before anyone could
  // subscribe.
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"initialised", "interstitial loaded", "rewarded loaded"}));

  ads->ShowInterstitial();
  // Ignored, not queued: the current type stays Interstitial.
  ads->ShowRewarded();  // one advertisement at a time
  EXPECT_EQ(ads->Current().type, engine::AdType::Interstitial);
  EXPECT_EQ(ads->Current().countdown, 3);
  EXPECT_FALSE(ads->Current().closable);
  Frames(5);  // 2.5 s
  // Half a second is left, so the close is refused and the countdown still shows 1.
  viewPtr->onClose();
  EXPECT_TRUE(ads->Current().open);  // not before its countdown ends
  EXPECT_EQ(ads->Current().countdown, 1);
  Frames(1);
  EXPECT_TRUE(ads->Current().closable);
  EXPECT_EQ(ads->Current().countdown, 0);
  EXPECT_TRUE(Take().empty());
  viewPtr->onClose();
  EXPECT_FALSE(ads->Current().open);
  EXPECT_TRUE(Take().empty());  // never inside the call
  Frames(1);
  // Closing makes the next advertisement load one frame later; an interstitial reports no close of
  // its own here.
  EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial loaded"}));
  ads->ShowInterstitial();
  EXPECT_TRUE(ads->Current().open);
}

TEST_F(DesktopAdsServiceTest, RewardedCompletesAtItsEndAndClosesWhenThePlayerCloses) {
  Frames(1);
  Take();
  e.SetTimeScale(0);  // the game's time stands still; the advertisement runs on
  ads->ShowRewarded();
  EXPECT_EQ(ads->Current().countdown, 5);
  EXPECT_TRUE(ads->Current().closable);
  Frames(9);
  EXPECT_EQ(ads->Current().countdown, 1);
  EXPECT_TRUE(Take().empty());
  Frames(1);  // 5 s
  // The state says watched as soon as 10 × 0.5 = 5 s have passed, one frame ahead of the
  // completion event.
  EXPECT_TRUE(ads->Current().watched);
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"completed"}));
  Frames(4);
  EXPECT_TRUE(ads->Current().open);  // it waits for the player
  viewPtr->onClose();
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"closed", "rewarded loaded"}));
  std::vector<int> countdowns;
  // Keeps a countdown value when it differs from the last one kept, so repeated states collapse
  // and a skipped or rising number would show.
  for (const SimulatedAd& a : shown)
    if (a.open && (countdowns.empty() || countdowns.back() != a.countdown)) countdowns.push_back(a.countdown);
  EXPECT_EQ(countdowns, (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST_F(DesktopAdsServiceTest, RewardedClosedEarlyReportsTheCloseOnly) {
  Frames(1);
  Take();
  ads->ShowRewarded();
  Frames(9);  // 4.5 s
  viewPtr->onClose();
  // Six more seconds pass, enough for a countdown still running to complete by mistake.
  Frames(12);
  EXPECT_EQ(Take(), (std::vector<std::string>{"closed", "rewarded loaded"}));
}

TEST_F(DesktopAdsServiceTest, NothingShowsBeforeTheFirstLoad) {
  // No frame has run yet, so both requests are dropped.
  ads->ShowRewarded();
  ads->ShowInterstitial();
  EXPECT_FALSE(ads->Current().open);
}

TEST_F(DesktopAdsServiceTest, BannersAreCreatedPositionedShownAndHidden) {
  engine::BannerId a = ads->CreateBanner(1);
  engine::BannerId b = ads->CreateBanner(1);
  ads->SetBannerPosition(b, 0);
  ads->ShowBanner(b);
  ASSERT_EQ(ads->Banners().size(), 2u);
  // Ids start at 1 and the list at 0, hence the subtraction. Showing b must leave a hidden.
  EXPECT_FALSE(ads->Banners()[a - 1].visible);
  EXPECT_TRUE(ads->Banners()[b - 1].visible);
  ads->HideBanner(b);
  EXPECT_FALSE(ads->Banners()[b - 1].visible);
  ads->ShowBanner(99);  // unknown: warned, nothing else
  ads->SetAppReturnEnabled(true);
  EXPECT_TRUE(ads->AppReturnEnabled());
}

TEST(DesktopAdsServiceLongSettings, CountdownBeyondTheIntRangeSaturates) {
  engine::Engine e;
  platform::AdsConfig config = Config();
  // 1e12 s is far above 2147483647, the largest 32-bit countdown, so a plain conversion would not
  // fit.
  config.rewardedSeconds = 1e12;
  std::vector<SimulatedAd> shown;
  DesktopAdsService ads(config, std::make_unique<RecordingView>(&shown));
  e.Step(0.5);
  ads.ShowRewarded();
  EXPECT_EQ(ads.Current().countdown, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
