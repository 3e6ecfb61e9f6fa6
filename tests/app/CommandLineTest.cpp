/*
 * Checks how command-line arguments become the settings the game starts with. Each test parses a
 * list into a CommandLine and looks at the returned result, then at the filled fields or the error
 * text. Between them they cover plain options, the choice between steady and fixed clock, and
 * input that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

namespace {

using platform::ParseResult;

// Lets the tests pass braced lists. The list starts with the first option, with no program name
// before it.
platform::ParseResult Parse(std::vector<std::string> args, platform::CommandLine& out, std::string& error) {
  return platform::ParseCommandLine(args, out, error);
}

TEST(CommandLine, OptionsFillWhatTheGameReads) {
  platform::CommandLine cl;
  std::string error;
  ASSERT_EQ(Parse({"--data-dir", "/tmp/d", "--seed", "42", "--no-ads", "--locale", "ru", "--log-level", "debug",
                   "--script", "s.txt"},
                  cl, error),
            ParseResult::Run)
      << error;
  EXPECT_EQ(cl.app.dataDir, "/tmp/d");
  EXPECT_TRUE(cl.dataDirGiven);
  EXPECT_EQ(cl.app.seed, 42u);
  EXPECT_TRUE(cl.app.noAds);
  EXPECT_EQ(cl.app.locale, "ru");
  EXPECT_EQ(cl.logLevel, engine::LogLevel::Debug);
  EXPECT_EQ(cl.script, "s.txt");
  EXPECT_TRUE(cl.app.realTime) << "a window runs on the steady clock by default";
  EXPECT_FALSE(cl.app.headless);
}

TEST(CommandLine, ClockChoice) {
  struct Case {
    std::vector<std::string> args;
    bool realTime;
    double step;
  };
  // Headless alone selects the fixed clock, and --real-time turns that back. Giving a step selects
  // the fixed clock even with a window. A step may be a decimal or a fraction, and stays 1/60 when
  // none is given.
  const Case cases[] = {
      {{"--headless"}, false, 1.0 / 60.0},
      {{"--headless", "--real-time"}, true, 1.0 / 60.0},
      {{"--fixed-step", "0.02"}, false, 0.02},
      {{"--headless", "--fixed-step", "1/30"}, false, 1.0 / 30.0},
      {{"--fixed-step", "0.0001"}, false, 1e-4},  // the shortest step
      {{}, true, 1.0 / 60.0},
  };
  for (const Case& c : cases) {
    platform::CommandLine cl;
    std::string error;
    ASSERT_EQ(Parse(c.args, cl, error), ParseResult::Run) << error;
    EXPECT_EQ(cl.app.realTime, c.realTime) << c.args.size();
    EXPECT_DOUBLE_EQ(cl.app.fixedStep, c.step);
  }
}

TEST(CommandLine, HelpAndBadArguments) {
  platform::CommandLine cl;
  std::string error;
  EXPECT_EQ(Parse({"--headless", "--help"}, cl, error), ParseResult::Help);
  // Covers unknown options, missing values, trailing characters as in 12x, a zero divisor, and a
  // fixed step combined with the steady clock. The limit is 0.0001, so 0.00009 just misses it.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--seed"},           {"--seed", "-1"},          {"--seed", "12x"},
      {"--fixed-step", "0"}, {"--fixed-step", "nan"}, {"--fixed-step", "1/0"}, {"--log-level", "info"},
      {"--data-dir", ""},   {"--real-time", "--fixed-step", "0.1"}, {"headless"},
      // Steps so short that a script's wait would never end.
      {"--fixed-step", "1e-300"}, {"--fixed-step", "0.00009"}, {"--fixed-step", "1/1000000"},
  };
  for (const auto& args : bad) {
    // Fresh objects for each list, so an error text left by one case cannot satisfy the check for
    // the next.
    platform::CommandLine c;
    std::string e;
    EXPECT_EQ(Parse(args, c, e), ParseResult::Error) << args.front();
    EXPECT_FALSE(e.empty());
  }
}

}  // namespace
