// The pump-up, guitar and dance challenges as the game binary plays them headless: picked in the
// challenges panel by a player who has reached their threshold, played through their own
// mini-game, claimed; what the stored record holds afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Progress/Progress.h"
#include "StoredProgress.h"
#include "Subprocess.h"
#include "engine/persist/JsonWriter.h"

namespace {

namespace fs = std::filesystem;

// Picks `type` from the menu's challenges panel and starts it; the play area has faded in and the
// timer runs when `play` starts, which must end within the 30 s of the challenge. Then the
// results and the plain claim.
std::string Stunt(const char* type, const std::string& play, const std::string& tail = "") {
  std::ostringstream s;
  s << "wait 1.5\nclick UI/Menu/Challenges\nexpect-active UI/Challenges true\nclick UI/Challenges/List/" << type
    << "\nclick UI/Challenges/Play\nexpect-active UI/Challenges false\nwait 2.3\nexpect-text UI/Play/Timer/Text 100%\n"
    << play << "wait 7\nexpect-active UI/Results true\nwait 2.1\nclick UI/Results/Claim\nwait 0.1\n"
    << tail << "quit\n";
  return s.str();
}

// Presses on the tap area every 0.15 s (a click takes two frames, then seven more).
std::string Pumps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click UI/Play/Area/Tap\nframes 7\n";
  return s;
}

// Presses on the four lane buttons in turn, one every 8 frames.
std::string LaneTaps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click UI/Play/Area/Rhythm/Lanes/" + std::to_string(i % 4) + "\nframes 6\n";
  return s;
}

// Drags of 200 px over 0.2 s in the middle of the play area, right, up, left and down in turn.
std::string Swipes(int n) {
  static const char* const kDrags[] = {"440 1100 640 1100", "540 1000 540 1200", "640 1100 440 1100",
                                       "540 1200 540 1000"};
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string("drag ") + kDrags[i % 4] + " 0.2\nframes 3\n";
  return s;
}

// The record of a player with `subscribers` at `level`.
std::string Seeded(int subscribers, int level) {
  CodeBase::Progress record;
  record.subscribersCount = subscribers;
  record.level = level;
  std::string prefs = "{\"progress\":";
  engine::JsonWriter::AppendQuoted(prefs, CodeBase::DataExtentions::ToJson(record));
  return prefs + "}";
}

class StuntRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("blogger-stunt-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Runs `script` in a folder `name` whose data folder starts with `prefs`; the stored record's text.
  std::string Run(const std::string& name, const std::string& prefs, const std::string& script) {
    const fs::path run = dir_ / name;
    fs::create_directories(run / "D");
    std::ofstream(run / "D" / "prefs.json") << prefs;
    std::ofstream(run / "S.txt") << script;
    auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--seed", "7", "--no-ads", "--data-dir",
                               (run / "D").string(), "--script", "S.txt"},
                              run.string(), {"SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(r.exitCode, 0) << name << ":\n" << r.err;
    return testsupport::StoredProgressText(run / "D");
  }

  // Plays the script twice: the first run's record, after checking that the second stored the same.
  CodeBase::Progress PlayTwice(const std::string& prefs, const std::string& script) {
    const std::string first = Run("1", prefs, script);
    EXPECT_EQ(Run("2", prefs, script), first) << "the same run twice stores the same record";
    return testsupport::StoredProgress(dir_ / "1" / "D");
  }

  fs::path dir_;
};

}  // namespace

TEST_F(StuntRun, PumpingUpAtItsThresholdEarnsMoney) {
  const CodeBase::Progress after = PlayTwice(Seeded(120, 1), Stunt("PumpUp", Pumps(180)));
  EXPECT_GT(after.moneyCount, 0);
  EXPECT_GT(after.subscribersCount, 120);
}

// Lane taps over the menu afterwards score nothing: the next start begins at 0 views.
TEST_F(StuntRun, PlayingTheGuitarEarnsMoneyAndLaneTapsOverTheMenuScoreNothing) {
  const std::string prefs = Seeded(460, 3);
  std::string overMenu;
  for (int x : {216, 432, 648, 864}) overMenu += "tap " + std::to_string(x) + " 440\nwait 0.1\n";
  overMenu += "click UI/Menu/Play\nwait 1.2\nexpect-text UI/Play/Area/Views/Value 0\n";
  const CodeBase::Progress after = PlayTwice(prefs, Stunt("GuitarPlay", LaneTaps(180), overMenu));
  EXPECT_GT(after.moneyCount, 0);
  EXPECT_GT(after.subscribersCount, 460);
}

TEST_F(StuntRun, DancingEarnsMoney) {
  const CodeBase::Progress after = PlayTwice(Seeded(990, 5), Stunt("Dance", Swipes(90)));
  EXPECT_GT(after.moneyCount, 0);
  EXPECT_GT(after.subscribersCount, 990);
}
