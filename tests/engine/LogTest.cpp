#include <gtest/gtest.h>

#include "engine/Log.h"

using namespace engine;

TEST(LogTest, TextPassesThroughByteForByte) {
  LogCapture cap;
  Log::Warning("Рыба поймана \xF0\x9F\x8E\xA3 {0} %s");
  ASSERT_EQ(cap.Lines().size(), 1u);
  EXPECT_EQ(cap.Lines()[0].text, "Рыба поймана \xF0\x9F\x8E\xA3 {0} %s");
  EXPECT_EQ(cap.Lines()[0].level, LogLevel::Warning);
}

TEST(LogTest, FormatFillsOnlyTheTemplate) {
  EXPECT_EQ(Log::Format("Apply consumable: {0} x{1}", "Money", 3), "Apply consumable: Money x3");
  EXPECT_EQ(Log::Format("{0}-{1}", "{1}", "b"), "{1}-b");
  EXPECT_EQ(Log::Format("{2} {x} {", 1), "{2} {x} {");
  EXPECT_EQ(Log::Format("{0} dB, {1}", 25.3f, 0.1), "25.3 dB, 0.1");  // a float's own digits, not its double's
}

TEST(LogTest, OnceKeysAndLevelFilter) {
  LogCapture cap;
  Log::ResetOnce();
  Log::WarningOnce("k", "first");
  Log::WarningOnce("k", "second");
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
  // Errors keep their own keys: the same key reports once as an error too.
  Log::ErrorOnce("k", "broken");
  Log::ErrorOnce("k", "broken again");
  Log::ErrorOnce("j", "other");
  EXPECT_EQ(cap.Count(LogLevel::Error), 2);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "broken"));
  EXPECT_FALSE(cap.Contains(LogLevel::Error, "again"));
  Log::ResetOnce();
  Log::ErrorOnce("k", "after reset");
  Log::WarningOnce("k", "after reset");
  EXPECT_EQ(cap.Count(LogLevel::Error), 3);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
  Log::SetLevel(LogLevel::Error);
  Log::Warning("hidden");
  Log::Error("shown");
  EXPECT_FALSE(cap.Contains(LogLevel::Warning, "hidden"));
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "shown"));
}

TEST(LogTest, ControlBytesReachNoSinkRaw) {
  const std::pair<std::string, std::string> cases[] = {
      {"unknown \x1b[31mred\x1b[0m", "unknown \\x1b[31mred\\x1b[0m"},  // a terminal colour escape
      {"two\nlines\r\tand\x7f", "two\\nlines\\r\\tand\\x7f"},           // a forged second log line
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"c1 \xc2\x9b" "2J csi", "c1 \\xc2\\x9b2J csi"},             // the one-character CSI, as UTF-8
      {"raw \x9b" "2J", "raw \\x9b2J"},                                 // and as a lone byte
      {"cut \xd0", "cut \\xd0"},                                        // a sequence cut short
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"Рыба \xc2\xa0\xF0\x9F\x8E\xA3 \\x1b", "Рыба \xc2\xa0\xF0\x9F\x8E\xA3 \\x1b"},  // text stays as it is
  };
  for (const auto& [raw, shown] : cases) {
    EXPECT_EQ(Log::Printable(raw), shown) << shown;
    LogCapture cap;
    Log::Error(raw);
    ASSERT_EQ(cap.Lines().size(), 1u);
    EXPECT_EQ(cap.Lines()[0].text, shown);
  }
}
