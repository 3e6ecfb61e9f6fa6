// The start-up scene's three services on the platform layers: the ads wrapper built by the ads
// layer's own set-up report, noAds from the command line, the analytics start, and the return
// reminder scheduled by the service root's pause hook.
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/NotificationSender.h"
#include "Scenes/SceneNames.h"
#include "engine/AppOptions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/localisation/Localization.h"
#include "engine/services/Services.h"
#include "fakes/FakeAdsService.h"
#include "fakes/FakeAnalyticsService.h"
#include "fakes/FakeNotificationService.h"

namespace {

class StartupServicesTest : public ::testing::Test {
 protected:
  StartupServicesTest() {
    std::vector<std::string> errors;
    EXPECT_TRUE(loc.LoadDirectory(std::filesystem::path(BLOGGER_ASSETS_DIR) / "locales", &errors));
    loc.SetSelectedLocale("ru");
    engine::Localization::SetShared(&loc);
    engine::Services::SetAds(&adsLayer);
    engine::Services::SetAnalytics(&analytics);
    engine::Services::SetNotifications(&centre);
    engine::Services::SetClock(&wall);
  }
  void Load() {
    Scenes::RegisterAll();
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    e.Step(1.0 / 60);
    ASSERT_NE(CodeBase::Bootstrap::Instance(), nullptr);
    ads = CodeBase::Bootstrap::Instance()->AdController().Get();
    sender = CodeBase::Bootstrap::Instance()->NotificationSender().Get();
    ASSERT_TRUE(ads && sender);
  }

  engine::LogCapture log;  // the root's warnings about the services that are not set
  engine::Localization loc;
  testsupport::FakeAdsService adsLayer;
  testsupport::FakeAnalyticsService analytics;
  testsupport::FakeNotificationService centre;
  engine::ManualWallClock wall;
  engine::Engine e;
  CodeBase::ADS::AdController* ads = nullptr;
  CodeBase::NotificationSender* sender = nullptr;
};

TEST_F(StartupServicesTest, AdsWrapperIsBuiltByTheLayersSetUpReport) {
  Load();
  EXPECT_FALSE(ads->IsInit());
  EXPECT_FALSE(ads->noAds);
  adsLayer.PostInitialized();
  e.Step(1.0 / 60);
  EXPECT_TRUE(ads->IsInit());
  EXPECT_EQ(adsLayer.Count("CreateBanner 1"), 1);
  EXPECT_EQ(analytics.checks, 1);
  EXPECT_EQ(centre.channels.size(), 1u);
}

TEST_F(StartupServicesTest, NoAdsFromTheCommandLineReachesTheWrapper) {
  engine::AppOptions::Current().noAds = true;
  Load();
  EXPECT_TRUE(ads->noAds);
  int paid = 0;
  ads->ShowRewarded([&] { ++paid; }, nullptr);
  EXPECT_EQ(paid, 1);
}

TEST_F(StartupServicesTest, OnlyTheFirstPauseChangeSchedulesTheReminderInTheLanguageOfThatMoment) {
  Load();
  wall.Set(1'900'000'000, 3 * 3600);
  e.QueueApplicationPause(true);
  e.Step(1.0 / 60);
  loc.SetSelectedLocale("en");
  wall.Advance(20000);  // past the reminder's time: it has fired, and still none follows
  e.QueueApplicationPause(false);
  e.Step(1.0 / 60);
  e.QueueApplicationPause(true);
  e.Step(1.0 / 60);
  ASSERT_EQ(centre.scheduled.size(), 1u);
  EXPECT_EQ(centre.scheduled[0].fireTime, 1'900'000'000 + 14400);
  EXPECT_EQ(centre.scheduled[0].title, "Фанаты скучают!");
  EXPECT_EQ(centre.scheduled[0].text, "Новые трюки уже ждут. Возвращайся и развивай свой канал!");
}

}  // namespace
