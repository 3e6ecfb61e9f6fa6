#include "platform/services/DesktopBrowserService.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

// A headless run never starts a browser: the web link is only logged, and anything else is
// refused before the platform is reached, as in a windowed run.
TEST(DesktopBrowserService, HeadlessLogsWebLinksAndRefusesTheRest) {
  platform::DesktopBrowserService browser(/*headless=*/true);
  engine::LogCapture log;
  EXPECT_TRUE(browser.Open("https://example.org/credits"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "https://example.org/credits"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
