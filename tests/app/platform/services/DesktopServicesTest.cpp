/*
 * Opens the desktop services on the game's assets and a temporary data directory, then checks what
 * the static engine::Services accessors give while the services object lives and after it is gone.
 * Bad settings must make Open fail and leave no ads service installed. The second test runs
 * rewarded, interstitial and banner ads under a log capture and searches the captured text for the
 * configured identifiers. The engine and the data directory are declared before the services, so
 * they outlive them.
 */
#include "platform/services/DesktopServices.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/services/BrowserService.h"

TEST(DesktopServicesTest, InstallsTheLayersForItsLifeOrStopsOnBadSettings) {
  engine::Engine e;
  testsupport::TempDir data;
  {
    platform::DesktopServices services;
    std::vector<std::string> errors;
    ASSERT_TRUE(services.Open(BLOGGER_ASSETS_DIR, data.Path(), &errors));
    EXPECT_EQ(engine::Services::Ads(), services.Ads());
    EXPECT_NE(engine::Services::Analytics(), nullptr);
    EXPECT_EQ(engine::Services::Notifications(), services.Notifications());
    EXPECT_EQ(engine::Services::Browser(), services.Browser());
    EXPECT_EQ(&engine::Services::Clock(), &engine::WallClock::System());
    EXPECT_NE(e.Find("AdOverlay"), nullptr);
    e.Step(1.0 / 60);
  }
  EXPECT_EQ(engine::Services::Ads(), nullptr);
  EXPECT_EQ(engine::Services::Browser(), nullptr);
  // Runs a frame with the services gone, so anything they left behind in the engine would be
  // stepped here.
  e.Step(1.0 / 60);
  EXPECT_EQ(e.Find("AdOverlay"), nullptr);

  platform::DesktopServices broken;
  std::vector<std::string> errors;
  // The data directory doubles as the assets directory, so the ads settings cannot be loaded from
  // it.
  EXPECT_FALSE(broken.Open(data.Path(), data.Path(), &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ads.json"), std::string::npos);
  EXPECT_EQ(engine::Services::Ads(), nullptr);
}

TEST(DesktopServicesTest, AdvertisementIdentifiersNeverReachTheLog) {
  std::vector<std::string> errors;
  auto config = platform::AdsConfig::Load(std::filesystem::path(BLOGGER_ASSETS_DIR) / "config/ads.json", &errors);
  ASSERT_TRUE(config);
  engine::LogCapture log;  // every level, debug too
  engine::Engine e;
  testsupport::TempDir data;
  {
    platform::DesktopServices services;
    ASSERT_TRUE(services.Open(BLOGGER_ASSETS_DIR, data.Path(), &errors));
    platform::DesktopAdsService& ads = *services.Ads();
    e.Step(0.5);
    ads.ShowRewarded();
    e.StepFrames(12, 0.5);
    ads.Close();
    e.Step(0.5);
    ads.ShowInterstitial();
    ads.ShowRewarded();  // refused while one runs
    e.StepFrames(8, 0.5);
    ads.Close();
    engine::BannerId banner = ads.CreateBanner(1);
    ads.SetBannerPosition(banner, 0);
    ads.ShowBanner(banner);
    ads.ShowBanner(banner + 1);  // unknown: warned
    ads.SetAppReturnEnabled(true);
    e.Step(0.5);
  }
  // This frame keeps lines logged during and just after the services' teardown inside the capture.
  e.Step(0.5);
  // An empty capture would let the search below pass without checking anything.
  ASSERT_FALSE(log.Lines().empty());
  for (const std::string& id : {config->appKey, config->interstitialUnit, config->rewardedUnit, config->bannerUnit})
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}
