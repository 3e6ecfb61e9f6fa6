/*
 * Drives the advertisement overlay through a real engine, with simulated taps and half-second
 * frames, and reads back the labels, active flags and draw commands that result. The fixture puts
 * a full-screen game button beneath the overlay and hands the overlay to a DesktopAdsService, so a
 * test asks the service to show something and then looks at the widgets by path. Taps travel
 * through PointerInput to whichever widget is on top, and three counters record game clicks,
 * completions and closes. Frames must run between an action and its event, because the service
 * reports on a later frame.
 */
#include "platform/services/AdOverlayWidgets.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/localisation/Localization.h"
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
  // The localisation object is shared by the whole process, so English is selected again here;
  // otherwise a language chosen by an earlier test would still be in force.
  AdOverlayWidgetsTest() {
    std::vector<std::string> errors;
    EXPECT_TRUE(Locales().LoadDirectory(std::string(BLOGGER_TEST_ASSETS_DIR) + "/locales", &errors));
    Locales().SetSelectedLocale("en");
    input.Install(e);
    // The game's own screen: a button over the whole canvas.
    auto& canvas = engine::ui::RectTransform::Create("GameCanvas");
    canvas.Owner().AddComponent<engine::ui::Canvas>();
    auto& button = engine::ui::RectTransform::Create("Play", canvas);
    button.Stretch();
    button.Owner().AddComponent<engine::ui::Image>();
    // This counter shows whether a tap got through to the game: it must stand still while an
    // advertisement is open.
    button.Owner().AddComponent<engine::ui::Button>().onClick.AddListener([this] { ++gameClicks; });

    auto view = std::make_unique<platform::AdOverlayWidgets>();
    // The plain pointer is taken before the view moves into the service, which owns it from then
    // on.
    overlay = view.get();
    platform::AdsConfig config;
    config.interstitialSeconds = 3;
    config.rewardedSeconds = 5;
    ads = std::make_unique<platform::DesktopAdsService>(config, std::move(view));
    subs.Add(ads->onRewardedCompleted.Subscribe([this] { ++completed; }));
    subs.Add(ads->onRewardedClosed.Subscribe([this] { ++closed; }));
    e.Step(0.5);  // loaded
  }
  // The service goes first, while the engine and the input it was used with still exist; the input
  // is then taken off the engine.
  ~AdOverlayWidgetsTest() override {
    ads.reset();
    input.Uninstall();
  }
  // Each tap also runs a frame of 0.5 s, so taps count towards the countdown: two of them use up
  // one second.
  void Tap(Vec2 p) {
    input.Down(p);
    input.Up(p);
    e.Step(0.5);
  }
  // The path starts below the advertisement panel. The result is null when nothing is there, which
  // the closing check in the first test relies on.
  engine::GameObject* Find(const char* path) { return e.Find(std::string("AdOverlay/Advertisement/") + path); }
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre. The object must
  // exist, as the result of Find is used unchecked.
  Vec2 Centre(const char* path) {
    auto corners = Find(path)->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Starts one level higher than Find does, because banner labels sit beside the advertisement
  // panel and not inside it.
  std::string Label(const std::string& path) { return e.Find("AdOverlay/" + path)->GetComponent<engine::ui::Text>()->text; }
  std::string Countdown() { return Label("Advertisement/Card/Countdown"); }
  std::string Message() { return Label("Advertisement/Card/Message"); }
  engine::Localization& Locales() { return engine::Localization::Shared(); }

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

  // Everything from here on runs with the game's clock stopped, so a countdown that used scaled
  // time would stay at 5.
  e.SetTimeScale(0);
  ads->ShowRewarded();
  ASSERT_NE(Find("Card"), nullptr);
  EXPECT_EQ(Countdown(), "5");
  EXPECT_TRUE(Find("Card/Close")->ActiveInHierarchy());
  Tap({100, 100});  // beneath the advertisement
  Tap({540, 300});
  EXPECT_EQ(gameClicks, 1);
  EXPECT_EQ(Countdown(), "4");
  // The two taps took 1 s and these frames take 3.5 s. Half a second is left, and the countdown
  // rounds up to 1.
  e.StepFrames(7, 0.5);
  EXPECT_EQ(Countdown(), "1");
  e.Step(0.5);  // 5 s of real time while the game's time stood still
  EXPECT_EQ(Countdown(), "✓");
  // The countdown ends in one frame and the completion is reported in the next, hence the extra
  // step before the counter is read.
  e.Step(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(closed, 0);
  Tap(Centre("Card/Close"));
  e.Step(0.5);
  EXPECT_EQ(closed, 1);
  // Either outcome counts as closed: the card may be gone from the scene or merely inactive.
  EXPECT_FALSE(Find("Card") && Find("Card")->ActiveInHierarchy());
  // With the overlay closed the same point reaches the game button again, so no invisible blocker
  // has stayed behind.
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 2);
}

TEST_F(AdOverlayWidgetsTest, RewardedClosedBeforeFiveSecondsGivesNoCompletion) {
  ads->ShowRewarded();
  e.StepFrames(7, 0.5);  // 3.5 s
  Tap(Centre("Card/Close"));  // 4 s
  // Another 5 s go by, well past the moment the reward would have been due, to prove that closing
  // stopped the countdown.
  e.StepFrames(10, 0.5);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdOverlayWidgetsTest, InterstitialOffersItsCloseButtonOnlyWhenTheCountdownEnds) {
  ads->ShowInterstitial();
  EXPECT_EQ(Countdown(), "3");
  EXPECT_FALSE(Find("Card/Close")->ActiveInHierarchy());
  // Six frames of 0.5 s are exactly the configured 3 s, the moment at which the button must
  // appear.
  e.StepFrames(6, 0.5);
  EXPECT_TRUE(Find("Card/Close")->ActiveInHierarchy());
  Tap(Centre("Card/Close"));
  EXPECT_FALSE(ads->Current().open);
  // The tap on the close button must not fall through to the game button lying under it.
  EXPECT_EQ(gameClicks, 0);
}

TEST_F(AdOverlayWidgetsTest, BannerStripFollowsItsPositionAndVisibility) {
  engine::BannerId id = ads->CreateBanner(1);
  engine::GameObject* banner = e.Find("AdOverlay/Banner1");
  ASSERT_NE(banner, nullptr);
  // A new banner stays hidden until ShowBanner, so it can be positioned before it is seen.
  EXPECT_FALSE(banner->ActiveSelf());
  ads->SetBannerPosition(id, 0);
  ads->ShowBanner(id);
  EXPECT_TRUE(banner->ActiveSelf());
  auto corners = banner->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[1].y, 1920);  // along the top edge
  // Moved while visible: position 0 touches the top of the 1920-unit canvas and position 3 the
  // bottom, where y is 0.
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
  // Commands are in drawing order, so the last four texts are the topmost ones: title, message,
  // countdown and close label. The size check above keeps end() - 4 inside the vector.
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

// The panel is built once, in English; every row switches the language before it shows again.
TEST_F(AdOverlayWidgetsTest, TextsFollowTheSelectedLanguage) {
  // In the fields, watch and earned are the rewarded message before and after its 5 s, while
  // closableIn and closable are the interstitial's before and after its 3 s.
  struct Row {
    const char* code;
    const char* title;
    const char* watch;
    const char* earned;
    const char* closableIn;
    const char* closable;
    const char* close;
    const char* banner;
  };
  // Russian comes first so that the English row has to switch back, and cannot pass merely because
  // the panel was built in English.
  const Row rows[] = {
      {"ru", "Реклама", "Досмотри до конца, чтобы получить награду. Если закрыть сейчас, награды не будет.",
       "Награда получена. Рекламу можно закрыть.", "Рекламу можно будет закрыть через", "Рекламу можно закрыть.",
       "Закрыть", "Рекламный баннер"},
      {"en", "Advertisement", "Watch to the end to get your reward. Closing now gives nothing.",
       "Reward earned. You can close the advertisement.", "The advertisement can be closed in",
       "You can close the advertisement.", "Close", "Advertisement banner"},
  };
  ads->CreateBanner(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    engine::LogCapture log;
    Locales().SetSelectedLocale(row.code);
    // The banner label is read with no frame run since the switch, so it must change at once.
    EXPECT_EQ(Label("Banner1/Label"), row.banner);
    ads->ShowRewarded();
    EXPECT_EQ(Label("Advertisement/Card/Title"), row.title);
    EXPECT_EQ(Message(), row.watch);
    EXPECT_EQ(Label("Advertisement/Card/Close/Label"), row.close);
    // 5.5 s: ten frames finish the countdown and the eleventh lets the completion through.
    e.StepFrames(11, 0.5);
    EXPECT_EQ(Message(), row.earned);
    Tap(Centre("Card/Close"));
    ads->ShowInterstitial();
    EXPECT_EQ(Message(), row.closableIn);
    e.StepFrames(6, 0.5);
    EXPECT_EQ(Message(), row.closable);
    Tap(Centre("Card/Close"));
    EXPECT_FALSE(ads->Current().open);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  }
  // One completion for each row; the interstitials add none.
  EXPECT_EQ(completed, 2);
}

// A locale without the panel's texts shows English, and a text missing everywhere its key; each
// is warned about once however often the panel shows.
TEST_F(AdOverlayWidgetsTest, MissingTextsFallBackToEnglishThenTheKey) {
  // Forgets which once-only warnings were already given; otherwise one logged by an earlier test
  // would be missing from the count below.
  engine::Log::ResetOnce();
  engine::LogCapture log;
  // German gets a title and nothing else, so the message and the close label have to come from
  // English.
  Locales().AddLocale({"de", "de-DE", "Deutsch"}, engine::StringTables{{{"Ads", {{"Title", "Werbung"}}}}});
  Locales().SetSelectedLocale("de");
  for (int shown = 0; shown < 2; ++shown) {
    ads->ShowRewarded();
    EXPECT_EQ(Label("Advertisement/Card/Title"), "Werbung");
    EXPECT_EQ(Message(), "Watch to the end to get your reward. Closing now gives nothing.");
    EXPECT_EQ(Label("Advertisement/Card/Close/Label"), "Close");
    // The frame inside Tap also makes the next rewarded advertisement ready, without which the
    // second round would show nothing.
    Tap(Centre("Card/Close"));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "the message and the close label, once each";

  // Replaces English with empty tables while German stays selected, so the fallback finds nothing
  // and the bare key is shown.
  Locales().AddLocale({"en", "en-US", "English"}, engine::StringTables{});
  ads->ShowInterstitial();
  EXPECT_EQ(Message(), "ClosableIn");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ads/ClosableIn"));
}

}  // namespace
