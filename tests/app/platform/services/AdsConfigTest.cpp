/*
 * Loads advertisement settings from JSON files and checks what the caller gets back: an optional
 * config, a list of error texts and the warnings in the log. The shipped settings must load with
 * nothing logged. A table of small texts is then written over one temporary file in turn. An error
 * means no config, while a warning leaves the config usable.
 */
#include "platform/services/AdsConfig.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/Log.h"

namespace {

TEST(AdsConfigTest, ShippedSettingsLoadCleanly) {
  engine::LogCapture log;
  std::vector<std::string> errors;
  auto config = platform::AdsConfig::Load(std::filesystem::path(BLOGGER_ASSETS_DIR) / "config/ads.json", &errors);
  ASSERT_TRUE(config) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(config->interstitialSeconds, 3);
  EXPECT_EQ(config->rewardedSeconds, 5);
  EXPECT_FALSE(config->rewardedUnit.empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(AdsConfigTest, BadSettingsNameFileAndField) {
  // Has no braces and no rewardedSeconds, so each case can close the object itself and add the
  // field in the form it tests.
  const std::string good =
      R"("appKey":"a","interstitialUnit":"i","rewardedUnit":"r","bannerUnit":"b","interstitialSeconds":3)";
  // A null warning means that the case does not look at the log.
  struct Case {
    std::string text;
    std::vector<std::string> errors;  // fragments, in order; empty: loads
    const char* warning = nullptr;
  };
  const Case cases[] = {
      {"{" + good + R"(,"rewardedSeconds":5})", {}},
      {"{" + good + "}", {"field 'rewardedSeconds' must be a number of seconds"}},
      {R"({"rewardedSeconds":"5","interstitialSeconds":1})",
       {"field 'appKey'", "field 'interstitialUnit'", "field 'rewardedUnit'", "field 'bannerUnit'",
        "field 'rewardedSeconds'"}},
      {"{" + good + R"(,"rewardedSeconds":-1})", {}, "field 'rewardedSeconds' is below 0"},
      {"{" + good + R"(,"rewardedSeconds":5,"extra":1})", {}, "unknown field 'extra'"},
      {"[1]", {"not a JSON object"}},
      {"{", {"not a JSON object"}},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::WriteFileText(dir / "ads.json", c.text);
    engine::LogCapture log;
    std::vector<std::string> errors;
    auto config = platform::AdsConfig::Load(dir / "ads.json", &errors);
    EXPECT_EQ(config.has_value(), c.errors.empty());
    // Stops the test on a differing count, as the loop below indexes both lists with the same i.
    ASSERT_EQ(errors.size(), c.errors.size());
    for (std::size_t i = 0; i < errors.size(); ++i) {
      // The full path must be in each error, so that a reader knows which file to mend.
      EXPECT_NE(errors[i].find((dir / "ads.json").string()), std::string::npos);
      EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << errors[i];
    }
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
    // A negative duration is raised to zero rather than refused: -1 loads as 0.
    if (config && c.warning && std::string(c.warning).find("below") != std::string::npos) {
      EXPECT_EQ(config->rewardedSeconds, 0);
    }
  }
  std::vector<std::string> errors;
  EXPECT_FALSE(platform::AdsConfig::Load(dir / "missing.json", &errors));
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
