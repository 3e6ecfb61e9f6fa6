/*
 * Checks what the booster panel shows, how it answers and what it does to game time, mostly by
 * calling Show directly with booster data and callbacks instead of waiting for the giver to make
 * an offer. Show fills the fields and stops the clock; a refusal or a granted claim closes the
 * panel, runs the matching callback and starts the clock again. With advertisements on, a claim
 * stays pending until the completion arrives. The last test goes through the giver as well and
 * reads the finished draw list.
 */
#include "CodeBase/Gameplay/Boosters/BoosterPanel.h"

#include <gtest/gtest.h>

#include "BoosterFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/DrawBuilder.h"

using namespace CodeBase;
using testsupport::BoosterFixture;

namespace {
class BoosterPanelTest : public BoosterFixture {
 public:
  // The giver is constructed with the default settings before each test body runs, so a test that
  // changes settings the giver reads at the start calls Rebuild and Construct again.
  BoosterPanelTest() { Construct(); }
};
}  // namespace

TEST_F(BoosterPanelTest, ShowsTheOfferAndStopsGameTime) {
  const ContiniousBoosterData& timed30 = Timed(BoosterType::GasMask, 30);
  const ContiniousBoosterData& timed90 = Timed(BoosterType::X2_Likes, 90);
  const ConsumableBoosterData& oneOff = OneOff(100, PriceType::Coin);
  struct Case {
    const BoosterData* data;
    const char* value;
    const char* valueIcon;
    engine::LocalizedString claimCaption, refuseCaption;
  };
  const std::vector<Case> cases{
      {&timed30, "00:30", "icon_clock", panel->_claim, panel->_noThanks},
      {&timed90, "01:30", "icon_clock", panel->_claim, panel->_noThanks},
      // A refusal still takes the plain amount; the claim doubles it.
      {&oneOff, "100", "icon_coin", panel->_claimX2, panel->_claim},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The panel is still open from the previous case, so this also checks that a new Show replaces
    // every field of the last one, the captions included.
    panel->Show(*c.data, {}, {});
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_EQ(e.TimeScale(), 0);
    EXPECT_EQ(panel->_boosterName->StringReference(), c.data->boosterName);
    EXPECT_EQ(panel->_boosterImage->sprite, c.data->boosterSprite);
    EXPECT_EQ(panel->_valueText->text, c.value);
    EXPECT_EQ(panel->_valueTypeImage->sprite, c.valueIcon);
    EXPECT_EQ(panel->_claimDescription->StringReference(), c.claimCaption);
    EXPECT_EQ(panel->_refuseDescription->StringReference(), c.refuseCaption);
  }
}

TEST_F(BoosterPanelTest, OnlyTheLatestOfferIsAnsweredAndTimeAlwaysRunsAgain) {
  const ConsumableBoosterData& oneOff = OneOff(10);
  struct Case {
    const char* name;
    bool claim;
  };
  for (const Case& c : std::vector<Case>{{"refused", false}, {"claimed", true}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> answers;
    // Closing sets the scale to 1 and does not restore what it found. If it restored the earlier
    // 0, the game would stay stopped after the answer.
    e.SetTimeScale(0);  // stopped by something else before the panel opens
    panel->Show(oneOff, [&] { answers.push_back("first claim"); }, [&] { answers.push_back("first refuse"); });
    panel->Show(oneOff, [&] { answers.push_back("second claim"); }, [&] { answers.push_back("second refuse"); });
    if (c.claim)
      ClaimButton();
    else
      RefuseButton();
    // Comparing the whole list also proves that the replaced first offer gets no answer, not even
    // a refusal.
    EXPECT_EQ(answers, std::vector<std::string>{c.claim ? "second claim" : "second refuse"});
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_EQ(e.TimeScale(), 1);
    ClaimButton();
    RefuseButton();
    EXPECT_EQ(answers.size(), 1u) << "a closed panel answers nothing";
  }
}

TEST_F(BoosterPanelTest, ClaimWaitsForTheWatchedAdvertisement) {
  const ConsumableBoosterData& oneOff = OneOff(10);
  services.adController->noAds = false;
  int claimed = 0;
  panel->Show(oneOff, [&] { ++claimed; }, {});
  ClaimButton();
  ClaimButton();  // each press asks again; only the last request is paid
  EXPECT_EQ(services.ads.Count("ShowRewarded"), 2);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(e.TimeScale(), 0);
  services.ads.PostRewardedCompleted();
  // The completion is posted and takes effect in the next frame, which still runs while game time
  // is stopped.
  e.Step(kDt);
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(e.TimeScale(), 1);
  // Two requests were made, so a second completion can arrive; with the panel closed it must not
  // pay again.
  services.ads.PostRewardedCompleted();
  e.Step(kDt);
  EXPECT_EQ(claimed, 1);
}

TEST_F(BoosterPanelTest, LevelFactorFollowsLevelUps) {
  services.configs.levels = {{100, 1.0f}, {300, 1.5f}};
  Rebuild();
  Construct();
  const ConsumableBoosterData& oneOff = OneOff(100);
  panel->Show(oneOff, {}, {});
  EXPECT_EQ(panel->_valueText->text, "100");
  RefuseButton();
  // The bar starts at 0 of 100, so 100 subscribers fill it and raise the level from 0 to 1. The
  // factor goes from 1.0 to 1.5, and the same booster now shows 150: the amount is worked out at
  // each Show, not stored with the data.
  subscribersView->AddSubscribers(100);
  panel->Show(oneOff, {}, {});
  EXPECT_EQ(panel->_valueText->text, "150");
}

// What the screen shows: the strips with an offer and a badge, then the open panel on top.
TEST_F(BoosterPanelTest, OffersBadgesAndThePanelAreDrawn) {
  configs._firstGiveDelaySeconds = -1;
  configs._maxAvailable = 3;
  Rebuild();
  Timed(BoosterType::GasMask);
  Construct();
  Click(*giver->Available()[0]);
  ClaimButton();
  Steps(4);  // one second of the badge's countdown
  const ConsumableBoosterData& oneOff = OneOff(50);
  panel->Show(oneOff, {}, {});

  engine::DrawList list;
  engine::ui::BuildDrawList(e, {1080, 1920}, list);
  // Gives the index of the first matching command, or -1. Commands are in drawing order, so a
  // lower index lies underneath. The claimed offer has left the strip and no new one is due after
  // one second, so the frame and gas mask icon found are the badge's.
  auto find = [&](auto pred) {
    for (std::size_t i = 0; i < list.commands.size(); ++i)
      if (pred(list.commands[i])) return static_cast<int>(i);
    return -1;
  };
  const int badgeFrame = find([](const engine::DrawCommand& c) { return c.sprite == "booster_frame"; });
  const int badgeIcon = find([](const engine::DrawCommand& c) { return c.sprite == "icon_gasmask"; });
  const int badgeTime = find([](const engine::DrawCommand& c) { return c.text == "00:29"; });
  const int panelValue = find([](const engine::DrawCommand& c) { return c.text == "50"; });
  const int panelIcon = find([](const engine::DrawCommand& c) { return c.sprite == "icon_money"; });
  // These must stop the test, because -1 cast to an unsigned index below would read far outside
  // the list.
  ASSERT_GE(badgeFrame, 0);
  ASSERT_GE(badgeIcon, 0);
  ASSERT_GE(badgeTime, 0);
  ASSERT_GE(panelValue, 0);
  ASSERT_GE(panelIcon, 0);
  EXPECT_LT(badgeFrame, badgeIcon) << "the icon sits on its frame";
  EXPECT_LT(badgeTime, panelValue) << "the panel is drawn over the strips";
  const engine::DrawCommand& time = list.commands[static_cast<std::size_t>(badgeTime)];
  // 540 and 960 are half of the 1080 by 1920 screen; y grows upwards, so a larger y is higher up.
  EXPECT_LT(time.boxMax.x, 540) << "badges stand down the left edge";
  EXPECT_GT(time.boxMin.y, 960) << "below the header, in the upper half";
}
