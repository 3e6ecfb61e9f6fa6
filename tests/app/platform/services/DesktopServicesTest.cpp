#include "platform/services/DesktopServices.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/Engine.h"

TEST(DesktopServicesTest, InstallsTheThreeLayersForItsLifeOrStopsOnBadSettings) {
  engine::Engine e;
  testsupport::TempDir data;
  {
    platform::DesktopServices services;
    std::vector<std::string> errors;
    ASSERT_TRUE(services.Open(BLOGGER_ASSETS_DIR, data.Path(), &errors));
    EXPECT_EQ(engine::Services::Ads(), services.Ads());
    EXPECT_NE(engine::Services::Analytics(), nullptr);
    EXPECT_EQ(engine::Services::Notifications(), services.Notifications());
    EXPECT_NE(e.Find("AdOverlay"), nullptr);
    e.Step(1.0 / 60);
  }
  EXPECT_EQ(engine::Services::Ads(), nullptr);
  e.Step(1.0 / 60);
  EXPECT_EQ(e.Find("AdOverlay"), nullptr);

  platform::DesktopServices broken;
  std::vector<std::string> errors;
  EXPECT_FALSE(broken.Open(data.Path(), data.Path(), &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ads.json"), std::string::npos);
  EXPECT_EQ(engine::Services::Ads(), nullptr);
}
