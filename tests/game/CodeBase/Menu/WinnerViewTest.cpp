#include "CodeBase/Menu/WinnerView.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "ServiceRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

constexpr double kDt = 1.0 / 60;

struct Payment {
  int money, coins, subscribers;
  bool operator==(const Payment&) const = default;
};

// A hidden results panel on a canvas, constructed with the gameplay counters, the scene's flight
// system and a subscribers view. Rates: 10 views a banknote, 1 like a coin, 100 views or 10 likes
// a subscriber. The two sounds of the panel are counted on blips of their own.
class WinnerViewTest : public ::testing::Test {
 public:
  WinnerViewTest() {
    services.configs.viewsToMoney = 10;
    services.configs.likesToCoin = 1;
    services.configs.viewsToSubscriber = 100;
    services.configs.likesToSubscriber = 10;
    services.configs.moneyEffect = MoneyEffectPrefab();
    services.configs.coinsEffect = CoinsEffectPrefab();
    for (int t = 0; t < 5; ++t) services.configs.prices.push_back({static_cast<PriceType>(t), "icon"});
    float level = 1.0f / (8 * 8 * 8 * 8 * 8 * 8);
    for (SoundType type : {SoundType::Victory, SoundType::Claim}) {
      level /= 8;
      std::vector<float> samples(2 * testsupport::ServiceRoot::kBlip, level);
      services.pooler->_sounds.push_back(
          {type, std::make_shared<engine::AudioClip>("blip", 2, 48000, std::move(samples))});
    }

    auto& canvasRect = RectTransform::Create("UI");
    auto& canvas = canvasRect.Owner().AddComponent<engine::ui::Canvas>();
    effects = &engine::GameObject::Create("Effects").AddComponent<SpawnCountersEffectSystem>();
    effects->canvas = &canvas;
    subscribersView = &RectTransform::Create("Subscribers", canvasRect).Owner().AddComponent<SubscribersView>();
    auto& panel = RectTransform::Create("Results", canvasRect);
    panel.Owner().SetActive(false);
    winner = &panel.Owner().AddComponent<WinnerView>();
    winner->_claimButton = &RectTransform::Create("Claim", panel).Owner().AddComponent<engine::ui::Button>();
    winner->_claimX2Button = &RectTransform::Create("ClaimX2", panel).Owner().AddComponent<engine::ui::Button>();
    const std::array<std::pair<const char*, PriceType>, 5> kinds{{{"Money", PriceType::Money},
                                                                    {"Views", PriceType::Views},
                                                                    {"Coins", PriceType::Coin},
                                                                    {"Likes", PriceType::Likes},
                                                                    {"Subscribers", PriceType::Subscribers}}};
    std::vector<CounterView*> displays;
    for (const auto& [name, type] : kinds) {
      auto& rect = RectTransform::Create(name, panel);
      auto& view = rect.Owner().AddComponent<CounterView>();
      view._counterType = type;
      view._counterText = &RectTransform::Create("Value", rect).Owner().AddComponent<engine::ui::Text>();
      view._counterImage = &RectTransform::Create("Icon", rect).Owner().AddComponent<engine::ui::Image>();
      displays.push_back(&view);
    }
    winner->_moneyCounterView = displays[0];
    winner->_viewsCounterView = displays[1];
    winner->_coinsCounterView = displays[2];
    winner->_likesCounterView = displays[3];
    winner->_subscribersCounterView = displays[4];
    {
      engine::LogCapture quiet;  // the bare subscribers view has no displays
      subscribersView->Construct(0, subscribers, bar);
    }
    winner->Construct(views, likes, *effects, *subscribersView);
    paid = winner->onClaim.Subscribe([this](int m, int c, int s) { claims.push_back({m, c, s}); });
    paidX2 = winner->onClaimX2.Subscribe([this](int m, int c, int s) { claimsX2.push_back({m, c, s}); });
    Sounds();
  }

  std::string Shown(const char* display) const {
    return winner->Owner().Find(std::string(display) + "/Value")->GetComponent<engine::ui::Text>()->text;
  }
  bool ButtonsShown() const {
    return winner->_claimButton->Owner().ActiveSelf() && winner->_claimX2Button->Owner().ActiveSelf();
  }
  void Click(const engine::Ref<engine::ui::Button>& button) { button->onClick.Invoke(); }
  // Victory and Claim sounds since the last look.
  std::array<int, 2> Sounds() {
    std::vector<float> block(2 * testsupport::ServiceRoot::kBlip);
    services.mixer.Mix(block.data(), testsupport::ServiceRoot::kBlip);
    double v = block[0];
    for (std::size_t i = 0; i < testsupport::kTrackedSounds.size(); ++i) v = (v * 8) - static_cast<int>(v * 8);
    const int victory = static_cast<int>(v * 8);
    v = v * 8 - victory;
    return {victory, static_cast<int>(v * 8)};
  }
  void Seconds(double s) { e.StepFrames(static_cast<int>(s / kDt + 0.5), kDt); }

  engine::Engine e;
  testsupport::ServiceRoot services;
  Counter views{0}, likes{0}, subscribers{0};
  Bar bar{0, 1000};
  SpawnCountersEffectSystem* effects = nullptr;
  SubscribersView* subscribersView = nullptr;
  WinnerView* winner = nullptr;
  std::vector<Payment> claims, claimsX2;
  engine::Subscription paid, paidX2;
};

}  // namespace

// Views into money, likes into coins, both into subscribers with integer divisions.
TEST_F(WinnerViewTest, ConvertsTheChallengeIntoResults) {
  views.SetValue(950);
  likes.SetValue(57);
  winner->Show();
  EXPECT_EQ(Shown("Views"), "950");
  EXPECT_EQ(Shown("Likes"), "57");
  Seconds(1.1);
  Seconds(2);
  EXPECT_EQ(winner->MoneyResult(), 95);
  EXPECT_EQ(winner->CoinsResult(), 57);
  EXPECT_EQ(winner->SubscribersResult(), 14) << "57 / 10 + 950 / 100";
  EXPECT_EQ(Shown("Subscribers"), "14");
  EXPECT_EQ(Shown("Money"), "95");
  EXPECT_EQ(views.CounterValue(), 0) << "the flights drain the gameplay counters";
  EXPECT_EQ(likes.CounterValue(), 0);
}

// At 0 s the panel opens with its sound and hidden buttons, at 1 s it converts, at 2 s the buttons
// come; each step waits while game time stands still.
TEST_F(WinnerViewTest, TimelineInGameTime) {
  views.SetValue(1000);
  likes.SetValue(20);
  winner->Show();
  EXPECT_EQ(Sounds()[0], 1);
  EXPECT_FALSE(ButtonsShown());
  e.SetTimeScale(0);
  Seconds(5);
  EXPECT_EQ(views.CounterValue(), 1000) << "nothing converts while time stands still";
  EXPECT_EQ(winner->SubscribersResult(), 0);
  EXPECT_FALSE(ButtonsShown());
  e.SetTimeScale(1);
  Seconds(0.95);
  EXPECT_EQ(views.CounterValue(), 1000);
  Seconds(0.1);
  EXPECT_TRUE(effects->RunningFlights() == 2 && !ButtonsShown()) << "converting from 1 s";
  e.SetTimeScale(0);
  Seconds(1.5);
  EXPECT_EQ(winner->SubscribersResult(), 12) << "the count-up runs on real time";
  EXPECT_FALSE(ButtonsShown());
  e.SetTimeScale(1);
  Seconds(0.9);
  EXPECT_FALSE(ButtonsShown());
  Seconds(0.1);
  EXPECT_TRUE(ButtonsShown());
}

// A claim the moment the buttons appear pays every unit still flying or counting up; the panel
// pays once per showing, whatever is pressed or rewarded after.
TEST_F(WinnerViewTest, PlainClaimPaysEverythingOnce) {
  services.adController->noAds = false;
  views.SetValue(950);
  likes.SetValue(57);
  winner->Show();
  Seconds(1);
  e.SetTimeScale(0);  // the count-up ends on real time; the flights wait
  Seconds(0.5);
  e.SetTimeScale(1);
  Seconds(1);
  ASSERT_TRUE(ButtonsShown());
  ASSERT_LT(winner->MoneyResult(), 95) << "the coins are still in the air";
  Sounds();
  Click(winner->_claimButton);
  ASSERT_EQ(claims, (std::vector<Payment>{{95, 57, 14}}));
  EXPECT_EQ(Sounds()[1], 1);
  EXPECT_EQ(services.ads.Count("ShowInterstitial"), 1);
  EXPECT_EQ(effects->RunningFlights(), 0u);

  Click(winner->_claimButton);
  Click(winner->_claimX2Button);
  e.Step(kDt);
  Seconds(3);
  EXPECT_EQ(claims.size(), 1u);
  EXPECT_TRUE(claimsX2.empty());
  EXPECT_EQ(winner->MoneyResult(), 95) << "nothing lands after the claim";
  EXPECT_EQ(services.ads.Count("ShowInterstitial"), 1);
  EXPECT_EQ(services.ads.Count("ShowRewarded"), 0);
}

// With advertisements off the doubled claim pays at once, twice the results, with no advertisement.
TEST_F(WinnerViewTest, DoubledClaimWithNoAds) {
  views.SetValue(950);
  likes.SetValue(57);
  winner->Show();
  Seconds(4);
  Sounds();
  Click(winner->_claimX2Button);
  EXPECT_EQ(claimsX2, (std::vector<Payment>{{190, 114, 28}}));
  EXPECT_TRUE(claims.empty());
  EXPECT_EQ(Sounds()[1], 1);
  EXPECT_TRUE(services.ads.calls.empty());
  Click(winner->_claimX2Button);
  Click(winner->_claimButton);
  EXPECT_EQ(claimsX2.size(), 1u);
  EXPECT_TRUE(claims.empty()) << "a plain claim after a doubled one pays nothing";
}

// The doubled claim waits for the reward; the panel stays claimable meanwhile, and whichever claim
// comes first is the only one paid.
TEST_F(WinnerViewTest, RewardedClaimPaysOnceWhicheverComesFirst) {
  services.adController->noAds = false;
  likes.SetValue(30);

  // The reward comes: doubled, once, even if the layer reports it again.
  winner->Show();
  Seconds(2.1);
  Click(winner->_claimX2Button);
  EXPECT_EQ(services.ads.Count("ShowRewarded"), 1);
  EXPECT_TRUE(claimsX2.empty()) << "nothing before the reward";
  EXPECT_TRUE(ButtonsShown());
  services.ads.PostRewardedCompleted();
  e.Step(kDt);
  EXPECT_EQ(claimsX2, (std::vector<Payment>{{0, 60, 6}}));
  Click(winner->_claimX2Button);
  services.ads.PostRewardedCompleted();
  e.Step(kDt);
  EXPECT_EQ(claimsX2.size(), 1u);
  EXPECT_EQ(services.ads.Count("ShowInterstitial"), 0) << "no interstitial after a doubled claim";

  // A plain claim while the reward is pending: the late reward pays nothing.
  likes.SetValue(10);
  winner->Show();
  EXPECT_EQ(winner->CoinsResult(), 0) << "each showing starts from zero";
  Seconds(2.1);
  Click(winner->_claimX2Button);
  Click(winner->_claimButton);
  services.ads.PostRewardedCompleted();
  e.Step(kDt);
  EXPECT_EQ(claims, (std::vector<Payment>{{0, 10, 1}}));
  EXPECT_EQ(claimsX2.size(), 1u);
}

// A challenge that earned nothing still claims, with three zeros.
TEST_F(WinnerViewTest, NothingEarnedClaimsZeros) {
  winner->Show();
  Seconds(2.1);
  Click(winner->_claimButton);
  EXPECT_EQ(claims, (std::vector<Payment>{{0, 0, 0}}));
}
