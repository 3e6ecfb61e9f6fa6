/*
 * Plays the booster giver through whole sessions: offers appear on a schedule, are clicked,
 * claimed or refused in the panel, and end as a payout or a running booster with a badge. Tests
 * set the configs and add boosters first, call Construct, then advance the clock with RunTo or
 * Steps and read the giver's Available and Active lists. Times are in game seconds since Construct
 * and fall on quarter seconds, so they can be compared exactly. Loops over cases share one engine,
 * one set of services and the counters, and call Rebuild to get a fresh giver and panel.
 */
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoosterFixture.h"
#include "engine/Log.h"

using namespace CodeBase;
using testsupport::BoosterFixture;

namespace {

class BoosterGiverTest : public BoosterFixture {
 public:
  // When offers appeared and went, in seconds since Construct, over `seconds` without answers.
  struct Timeline {
    std::vector<double> issued, withdrawn;
    std::size_t mostOnShow = 0;
  };
  // Samples the strip once before the first step and once after each one, and turns the
  // differences between samples into times. An offer that came and went within one step would
  // leave no trace. With heldNext set, the giver's next attempt is also noted at heldCheckAt; the
  // default of -1 matches no sample, since time starts at 0.
  Timeline Watch(double seconds, double heldCheckAt = -1, float* heldNext = nullptr) {
    Timeline t;
    // Held, so a new offer never takes the address of one that went.
    std::set<std::shared_ptr<BoosterGiverView::IssuedBooster>> seen;
    auto record = [&] {
      const double now = e.Frame().gameNow - constructedAt;
      std::set<std::shared_ptr<BoosterGiverView::IssuedBooster>> current(giver->Available().begin(),
                                                                          giver->Available().end());
      for (const auto& o : current)
        if (!seen.count(o)) t.issued.push_back(now);
      for (const auto& o : seen)
        if (!current.count(o)) t.withdrawn.push_back(now);
      seen = current;
      t.mostOnShow = std::max(t.mostOnShow, current.size());
      // NextGiveTime is on the engine's clock, which is already running at Construct, so the start
      // is subtracted to compare it with the other times.
      if (heldNext && std::abs(now - heldCheckAt) < 1e-9) *heldNext = giver->NextGiveTime() - static_cast<float>(constructedAt);
    };
    // Without this first sample, an offer made inside Construct would be dated 0.25 s instead of
    // 0.
    record();
    while (e.Frame().gameNow - constructedAt < seconds - 1e-9) {
      e.Step(kDt);
      record();
    }
    return t;
  }
};

}  // namespace

TEST_F(BoosterGiverTest, OffersFollowTheScheduleInGameTime) {
  struct Case {
    const char* name;
    float firstDelay, interval, lifetime;
    std::vector<double> issued, withdrawn;
  };
  // In the defaults case the offer from 10 s expires at 70 s, when the third attempt is due, so
  // both happen at 70. With a lifetime of 120 s the strip holds the offers from 10 and 40 s, the
  // attempt due at 70 s waits, and it succeeds at 10 + 120 = 130 s. A negative delay puts the
  // first offer at 0, and the rest follow every 30 s from there.
  const std::vector<Case> cases{
      // Each expiry makes room, and the overdue attempt fills it in the same step.
      {"defaults", 10, 30, 60, {10, 40, 70, 100, 130}, {70, 100, 130}},
      {"full strip holds the next attempt", 10, 30, 120, {10, 40, 130}, {130}},
      {"negative first delay offers at once", -5, 30, 60, {0, 30, 60, 90, 120}, {60, 90, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings must be in place before Construct, which may already make the first offer.
    configs._firstGiveDelaySeconds = c.firstDelay;
    configs._giveIntervalSeconds = c.interval;
    configs._availableLifetimeSeconds = c.lifetime;
    OneOff(50);
    Construct();
    if (c.firstDelay < 0) {
      EXPECT_EQ(giver->Available().size(), 1u) << "inside Construct";
    }
    float heldNext = 0;
    Timeline t = Watch(135, 100, &heldNext);
    EXPECT_EQ(t.issued, c.issued);
    EXPECT_EQ(t.withdrawn, c.withdrawn);
    EXPECT_EQ(t.mostOnShow, 2u) << "never a third";
    if (c.lifetime == 120) {
      EXPECT_FLOAT_EQ(heldNext, 70) << "the attempt due at 70 s waits while the strip is full";
    }
    Rebuild();
  }
}

TEST_F(BoosterGiverTest, StoppedTimeFreezesTheSchedule) {
  OneOff(50);
  Construct();
  RunTo(9);
  e.SetTimeScale(0);
  // 200 frames are 50 real seconds, far beyond the one game second left until the first offer.
  e.StepFrames(200, kDt);
  EXPECT_TRUE(giver->Available().empty());
  e.SetTimeScale(1);
  // Five quarter seconds bring the clock from 9 to 10.25 s, just past the offer due at 10 s.
  Steps(5);
  EXPECT_EQ(giver->Available().size(), 1u);
}

TEST_F(BoosterGiverTest, OffersStandInTheStripWithTheirButtonsNamedByPlace) {
  OneOff(50);
  Timed(BoosterType::GasMask);
  // Reading the sounds also clears the count, so this call drops whatever was played before and
  // the check below sees the two offers alone.
  services.Sounds();
  Construct();
  RunTo(40);
  ASSERT_EQ(giver->Available().size(), 2u);
  EXPECT_EQ(services.Sounds()[SoundType::BoosterGive], 2);
  engine::GameObject* strip = e.Find("UI/Boosters/Offers");
  ASSERT_NE(strip, nullptr);
  for (std::size_t i = 0; i < 2; ++i) {
    engine::GameObject* button = strip->Find(std::to_string(i));
    ASSERT_NE(button, nullptr);
    // A button's name is its index in Available, so the strip and the list must keep the same
    // order.
    EXPECT_EQ(button, &giver->Available()[i]->Item->Owner());
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
  }
}

TEST_F(BoosterGiverTest, NoCandidateMeansNoOfferButTheScheduleGoesOn) {
  // With room for three running boosters, the limit cannot be what holds back the next offer; only
  // the lack of a candidate can.
  configs._maxActive = 3;
  Timed(BoosterType::GasMask);
  Construct();
  RunTo(10);
  ASSERT_EQ(giver->Available().size(), 1u);
  Click(*giver->Available()[0]);
  ClaimButton();  // advertisements are off: the reward comes at once
  ASSERT_EQ(giver->Active().size(), 1u);
  services.Sounds();
  const float next = giver->NextGiveTime();
  RunTo(25);
  EXPECT_TRUE(giver->Available().empty()) << "the only booster runs";
  EXPECT_EQ(services.Sounds()[SoundType::BoosterGive], 0);
  RunTo(40.25);
  // The attempt at 40 s moves the next one by exactly one interval, to 70 s. If it stayed put, the
  // giver would be trying again on each frame.
  EXPECT_FLOAT_EQ(giver->NextGiveTime(), next + 30) << "the attempt at 40 s found nothing and still moved on";
}

// Amounts in float: the level factor times the count (doubled for a claim), truncated.
TEST_F(BoosterGiverTest, OneOffPayoutsFlyIntoTheHeader) {
  struct Case {
    int count;
    float factor;
    PriceType type;
    bool claim;
    const char* shown;
    int paid;
  };
  // Truncation comes after the doubling: 3 * 1.25 = 3.75 pays 3 when refused, but 3.75 * 2 = 7.5
  // pays 7 when claimed, not 2 * 3 = 6. The panel shows the undoubled amount in both cases.
  const std::vector<Case> cases{
      {50, 1.2f, PriceType::Money, false, "60", 60},   {50, 1.2f, PriceType::Money, true, "60", 120},
      {3, 1.25f, PriceType::Coin, false, "3", 3},      {3, 1.25f, PriceType::Coin, true, "3", 7},
      {100, 1.5f, PriceType::Money, false, "150", 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " at " << c.factor << (c.claim ? " claimed" : " refused"));
    Rebuild();
    services.configs.levels = {{100, c.factor}};
    // A negative delay makes the offer inside Construct, so no stepping is needed before the
    // click.
    configs._firstGiveDelaySeconds = -1;
    OneOff(c.count, c.type);
    Construct();
    ASSERT_FALSE(giver->Available().empty());
    Counter& target = c.type == PriceType::Money ? moneyCounter : coinsCounter;
    // The counters outlive Rebuild and keep the payouts of earlier cases, so only the difference
    // is checked.
    const int before = target.CounterValue();
    Click(*giver->Available()[0]);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->_valueText->text, c.shown);
    EXPECT_EQ(panel->_valueTypeImage->sprite, c.type == PriceType::Money ? "icon_money" : "icon_coin");
    engine::LogCapture log;
    if (c.claim)
      ClaimButton();
    else
      RefuseButton();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(e.TimeScale(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, std::string("Apply consumable: ") +
                                                           (c.type == PriceType::Money ? "Money" : "Coins") +
                                                           (c.claim ? " x2" : " x1")));
    // The money reaches the counter by way of the flying icons, not at the press, so it is read
    // after 20 frames, or 5 s.
    Steps(20);  // quarter-second frames: one coin leaves per frame
    EXPECT_EQ(target.CounterValue() - before, c.paid);
  }
}

TEST_F(BoosterGiverTest, TimedBoosterRunsFromActivateToTimeoutWithItsBadge) {
  Timed(BoosterType::X2_Likes);
  std::vector<std::pair<double, BoosterType>> activated, timedOut;
  // Both subscriptions are made before Construct so that no event can be missed, and their results
  // are held until the test ends.
  auto a = giver->onContiniousActivate.Subscribe([&](BoosterType t) { activated.push_back({e.Frame().gameNow - constructedAt, t}); });
  auto b = giver->onContiniousTimeout.Subscribe([&](BoosterType t) { timedOut.push_back({e.Frame().gameNow - constructedAt, t}); });
  Construct();
  RunTo(10);
  Click(*giver->Available()[0]);
  services.Sounds();
  ClaimButton();
  EXPECT_EQ(services.Sounds()[SoundType::BoosterApply], 1);
  EXPECT_TRUE(giver->Available().empty()) << "a granted claim withdraws its offer";
  ASSERT_EQ(giver->Active().size(), 1u);
  // This plain pointer is good only while the booster runs. After RunTo(40) the badge is gone and
  // must not be read through it.
  ActiveBooster* badge = giver->Active()[0].View.Get();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(&badge->Owner(), e.Find("UI/Boosters/Active/0"));
  EXPECT_EQ(badge->_continiousDurationTimer->text, "00:30");
  EXPECT_EQ(badge->_icon->sprite, "icon_gasmask");
  EXPECT_EQ(badge->_frame->sprite, "booster_frame") << "the frame of the button it came from";
  RunTo(39.75);
  // The label drops once per full second. After 29.75 s it has dropped 29 times and reads 1,
  // although only a quarter second is left.
  EXPECT_EQ(badge->_continiousDurationTimer->text, "00:01");
  EXPECT_TRUE(timedOut.empty());
  RunTo(40);
  // The extra parentheses keep the commas inside the pair type from splitting the macro's
  // arguments.
  EXPECT_EQ((activated), (std::vector<std::pair<double, BoosterType>>{{10, BoosterType::X2_Likes}}));
  EXPECT_EQ((timedOut), (std::vector<std::pair<double, BoosterType>>{{40, BoosterType::X2_Likes}}));
  EXPECT_TRUE(giver->Active().empty());
  EXPECT_EQ(e.Find("UI/Boosters/Active/0"), nullptr) << "the badge is gone";
}

TEST_F(BoosterGiverTest, RefusingATimedBoosterStartsNothing) {
  Timed(BoosterType::GasMask);
  int activations = 0;
  auto a = giver->onContiniousActivate.Subscribe([&](BoosterType) { ++activations; });
  Construct();
  RunTo(10);
  Click(*giver->Available()[0]);
  RefuseButton();
  EXPECT_TRUE(giver->Available().empty());
  EXPECT_EQ(e.Find("UI/Boosters/Offers/0"), nullptr);
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(e.TimeScale(), 1);
}

// A timed booster the rules refuse is refused before any advertisement is asked for; its offer stays.
TEST_F(BoosterGiverTest, BlockedTimedBoostersAreRefusedBeforeTheAdvertisement) {
  struct Case {
    const char* name;
    int maxActive;
    BoosterType second;
    const char* line;
  };
  // Each case leaves a single rule to block the claim: in the first there is room for a second
  // booster but the type is running, in the second the type is new but the one place is taken.
  const std::vector<Case> cases{
      {"same type running", 2, BoosterType::GasMask, "Booster type already active. Skip activation."},
      {"limit reached", 1, BoosterType::X2_Views, "Active boosters limit reached."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    configs._maxActive = c.maxActive;
    configs._maxAvailable = 3;
    configs._firstGiveDelaySeconds = 5;
    configs._giveIntervalSeconds = 10;
    Timed(BoosterType::GasMask);
    Construct();
    RunTo(5);
    ASSERT_EQ(giver->Available().size(), 1u);
    // Offers are held by shared pointer and later compared by identity, because positions in
    // Available shift when the first one is withdrawn.
    std::shared_ptr<BoosterGiverView::IssuedBooster> first = giver->Available()[0];
    giver->_continiousBoosters.clear();  // only the booster under test is offered next
    Timed(c.second);
    RunTo(15);
    ASSERT_EQ(giver->Available().size(), 2u);
    std::shared_ptr<BoosterGiverView::IssuedBooster> second = giver->Available()[1];
    Click(*first);
    ClaimButton();  // advertisements are off: the first runs at once
    ASSERT_EQ(giver->Active().size(), 1u);

    // Advertisements are switched on only now, since the first claim had to be granted at once.
    // From here a request would show up in the cleared call list.
    services.adController->noAds = false;
    services.ads.calls.clear();
    engine::LogCapture log;
    Click(*second);
    ClaimButton();
    EXPECT_EQ(services.ads.Count("ShowRewarded"), 0) << "no advertisement for a claim that cannot be granted";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, c.line));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(e.TimeScale(), 1);
    auto listed = [&] {
      return std::find(giver->Available().begin(), giver->Available().end(), second) != giver->Available().end();
    };
    EXPECT_TRUE(listed()) << "the offer stays on show";
    EXPECT_EQ(giver->Active().size(), 1u);
    if (c.maxActive == 1) {
      // The running one ends 30 s after its claim at 15 s; the same offer can then be claimed.
      RunTo(45.25);
      ASSERT_TRUE(giver->Active().empty());
      ASSERT_TRUE(listed());
      Click(*second);
      ClaimButton();
      EXPECT_EQ(services.ads.Count("ShowRewarded"), 1);
      // The completion is only posted here; the step that follows delivers it and starts the
      // booster.
      services.ads.PostRewardedCompleted();
      Steps(1);
      ASSERT_EQ(giver->Active().size(), 1u);
      EXPECT_EQ(giver->Active()[0].Data->boosterType, BoosterType::X2_Views);
      EXPECT_FALSE(listed());
    }
    // The services are shared by the cases, and the next one again needs its first claim granted
    // without an advertisement.
    services.adController->noAds = true;
  }
}

TEST_F(BoosterGiverTest, BadgeCountsGameSecondsOnly) {
  struct Case {
    float duration;
    const char* firstLabel;
    double realEnd;  // seconds after the claim, with 10 s of stopped time from 5 s on
  };
  // The badge counts whole seconds, so 30.5 starts at 00:30, still has half a second left after 30
  // ticks and ends on the 31st. The 10 stopped seconds come on top: 31 + 10 = 41.
  const std::vector<Case> cases{{30, "00:30", 40}, {30.5f, "00:30", 41}, {90, "01:30", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    Rebuild();
    configs._firstGiveDelaySeconds = -1;
    Timed(BoosterType::GasMask, c.duration);
    Construct();
    Click(*giver->Available()[0]);
    ClaimButton();
    ASSERT_EQ(giver->Active().size(), 1u);
    engine::ui::Text* label = giver->Active()[0].View->_continiousDurationTimer.Get();
    EXPECT_EQ(label->text, c.firstLabel);
    const double claimedAt = e.Frame().realNow;
    double endedAt = -1;
    auto sub = giver->onContiniousTimeout.Subscribe([&](BoosterType) { endedAt = e.Frame().realNow - claimedAt; });
    // The bound of 200 real seconds ends the loop if the timeout never comes; endedAt then stays
    // at -1 and the check after the loop fails.
    while (endedAt < 0 && e.Frame().realNow - claimedAt < 200) {
      const double t = e.Frame().realNow - claimedAt;
      e.SetTimeScale(t >= 5 && t < 15 ? 0 : 1);
      e.Step(kDt);
      // The step may have ended the booster and removed its badge, so the label is read only while
      // no timeout has been reported.
      if (endedAt < 0) {
        EXPECT_EQ(label->text.find('-'), std::string::npos);
      }
    }
    EXPECT_DOUBLE_EQ(endedAt, c.realEnd);
    e.SetTimeScale(1);
  }
}

TEST_F(BoosterGiverTest, AnswerForAnOfferNoLongerOnShowPaysNothing) {
  OneOff(50);
  services.configs.levels = {{100, 1.0f}};
  Construct();
  RunTo(10);
  services.adController->noAds = false;
  Click(*giver->Available()[0]);
  ClaimButton();  // asks for an advertisement
  EXPECT_TRUE(panel->IsOpen()) << "open until the reward arrives";
  EXPECT_EQ(e.TimeScale(), 0);
  RefuseButton();  // the player gives up and takes the plain amount
  // The refusal has already withdrawn the offer and paid 50. If this late reward were still
  // honoured, the doubled 100 would be added and the counter would read 150.
  services.ads.PostRewardedCompleted();  // then the advertisement reports its reward after all
  Steps(20);
  EXPECT_EQ(moneyCounter.CounterValue(), 50) << "paid once, plainly";
  EXPECT_EQ(e.TimeScale(), 1);
}
