#include "platform/services/AdOverlayWidgets.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "platform/services/DesktopAdsService.h"

using engine::Vec2;

namespace {

class AdOverlayWidgetsTest : public ::testing::Test {
 protected:
  AdOverlayWidgetsTest() {
    input.Install(e);
    // The game's own screen: a button over the whole canvas.
    auto& canvas = engine::ui::RectTransform::Create("GameCanvas");
    canvas.Owner().AddComponent<engine::ui::Canvas>();
    auto& button = engine::ui::RectTransform::Create("Play", canvas);
    button.Stretch();
    button.Owner().AddComponent<engine::ui::Image>();
    button.Owner().AddComponent<engine::ui::Button>().onClick.AddListener([this] { ++gameClicks; });

    auto view = std::make_unique<platform::AdOverlayWidgets>();
    overlay = view.get();
    platform::AdsConfig config;
    config.interstitialSeconds = 3;
    config.rewardedSeconds = 5;
    ads = std::make_unique<platform::DesktopAdsService>(config, std::move(view));
    subs.Add(ads->onRewardedCompleted.Subscribe([this] { ++completed; }));
    subs.Add(ads->onRewardedClosed.Subscribe([this] { ++closed; }));
    e.Step(0.5);  // loaded
  }
  ~AdOverlayWidgetsTest() override {
    ads.reset();
    input.Uninstall();
  }
  void Tap(Vec2 p) {
    input.Down(p);
    input.Up(p);
    e.Step(0.5);
  }
  engine::GameObject* Find(const char* path) { return e.Find(std::string("AdOverlay/Advertisement/") + path); }
  Vec2 Centre(const char* path) {
    auto corners = Find(path)->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  std::string Countdown() { return Find("Card/Countdown")->GetComponent<engine::ui::Text>()->text; }

  engine::Engine e;
  engine::ui::PointerInput input;
  platform::AdOverlayWidgets* overlay = nullptr;
  std::unique_ptr<platform::DesktopAdsService> ads;
  engine::SubscriptionBag subs;
  int gameClicks = 0, completed = 0, closed = 0;
};

TEST_F(AdOverlayWidgetsTest, RewardedShowsItsCountdownBlocksTheGameAndRunsAtTimeScaleZero) {
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 1);

  e.SetTimeScale(0);
  ads->ShowRewarded();
  ASSERT_NE(Find("Card"), nullptr);
  EXPECT_EQ(Countdown(), "5");
  EXPECT_TRUE(Find("Card/Close")->ActiveInHierarchy());
  Tap({100, 100});  // beneath the advertisement
  Tap({540, 300});
  EXPECT_EQ(gameClicks, 1);
  EXPECT_EQ(Countdown(), "4");
  e.StepFrames(7, 0.5);
  EXPECT_EQ(Countdown(), "1");
  e.Step(0.5);  // 5 s of real time while the game's time stood still
  EXPECT_EQ(Countdown(), "✓");
  e.Step(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(closed, 0);
  Tap(Centre("Card/Close"));
  e.Step(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Find("Card") && Find("Card")->ActiveInHierarchy());
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 2);
}

TEST_F(AdOverlayWidgetsTest, RewardedClosedBeforeFiveSecondsGivesNoCompletion) {
  ads->ShowRewarded();
  e.StepFrames(7, 0.5);  // 3.5 s
  Tap(Centre("Card/Close"));  // 4 s
  e.StepFrames(10, 0.5);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdOverlayWidgetsTest, InterstitialOffersItsCloseButtonOnlyWhenTheCountdownEnds) {
  ads->ShowInterstitial();
  EXPECT_EQ(Countdown(), "3");
  EXPECT_FALSE(Find("Card/Close")->ActiveInHierarchy());
  e.StepFrames(6, 0.5);
  EXPECT_TRUE(Find("Card/Close")->ActiveInHierarchy());
  Tap(Centre("Card/Close"));
  EXPECT_FALSE(ads->Current().open);
  EXPECT_EQ(gameClicks, 0);
}

TEST_F(AdOverlayWidgetsTest, BannerStripFollowsItsPositionAndVisibility) {
  engine::BannerId id = ads->CreateBanner(1);
  engine::GameObject* banner = e.Find("AdOverlay/Banner1");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->ActiveSelf());
  ads->SetBannerPosition(id, 0);
  ads->ShowBanner(id);
  EXPECT_TRUE(banner->ActiveSelf());
  auto corners = banner->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[1].y, 1920);  // along the top edge
  ads->SetBannerPosition(id, 3);
  corners = banner->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].y, 0);
  ads->HideBanner(id);
  EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(AdOverlayWidgetsTest, DrawnLastWithItsTitleCountdownAndCloseButton) {
  ads->ShowRewarded();
  engine::DrawList list;
  engine::ui::BuildDrawList(e, {540, 960}, list);
  std::vector<std::string> texts;
  for (const auto& c : list.commands)
    if (c.kind == engine::DrawCommand::Kind::Text) texts.push_back(c.text);
  ASSERT_GE(texts.size(), 4u);
  const std::vector<std::string> last(texts.end() - 4, texts.end());
  EXPECT_EQ(last[0], "Advertisement");
  EXPECT_EQ(last[2], "5");
  EXPECT_EQ(last[3], "Close");
  // The dimmed backdrop behind the card.
  bool backdrop = false;
  for (const auto& c : list.commands)
    if (c.kind == engine::DrawCommand::Kind::Geometry && !c.vertices.empty() && c.vertices[0].color.a == 0.6f)
      backdrop = true;
  EXPECT_TRUE(backdrop);
}

}  // namespace
