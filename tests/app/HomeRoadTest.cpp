// One challenge from the menu to the claimed reward, as the game binary plays it headless: what
// each way through the results leaves in the stored record.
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
#include "TempDir.h"
#include "engine/persist/JsonValue.h"

namespace {

namespace fs = std::filesystem;

// The road: play, `taps` taps on the play area, then either the results and `claim`, or the close
// button and a long wait. `tail` runs before the end.
std::string Road(const char* claim, int taps = 110, const char* tail = "") {
  std::ostringstream s;
  s << "wait 1.5\nexpect-active UI/Menu true\nclick UI/Menu/Play\nexpect-active UI/Header false\nwait 2.3\n"
       "expect-text UI/Play/Timer/Text 100%\n";
  for (int i = 0; i < taps; ++i) s << "click UI/Play/Area/Tap\nwait 0.2\n";
  if (claim) {
    s << "wait 6\nexpect-active UI/Results true\nwait 2.1\nclick UI/Results/" << claim << "\nwait 0.1\n";
  } else {
    s << "click UI/Play/Close\nwait 35\nexpect-active UI/Results false\n";
  }
  s << "screenshot road.png\n" << tail << "quit\n";
  return s.str();
}

class HomeRoadRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("blogger-road-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Runs `script` in a fresh folder `name` with an empty data folder; the stored record.
  CodeBase::Progress Run(const std::string& name, const std::string& script, const char* seed = "7") {
    const fs::path run = dir_ / name;
    fs::create_directories(run / "D");
    std::ofstream(run / "S.txt") << script;
    auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--seed", seed, "--no-ads", "--data-dir",
                               (run / "D").string(), "--script", "S.txt"},
                              run.string(), {"SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(r.exitCode, 0) << name << ":\n" << r.err;
    return Stored(name);
  }
  std::string StoredText(const std::string& name) const { return testsupport::StoredProgressText(dir_ / name / "D"); }
  CodeBase::Progress Stored(const std::string& name) const { return testsupport::StoredProgress(dir_ / name / "D"); }
  std::string Bytes(const fs::path& file) const { return testsupport::ReadFileText(file); }

  fs::path dir_;
};

}  // namespace

// Each test is its own run or pair of runs of the binary, so the runs spread over the parallel
// test jobs.

// What was still flying or counting up when the game quit is stored all the same.
TEST_F(HomeRoadRun, AClaimStoresItsRewardEvenWhenTheGameQuitsAtOnce) {
  const CodeBase::Progress a = Run("A", Road("Claim"));
  EXPECT_GT(a.moneyCount, 0);
  EXPECT_GT(a.coinsCount, 0);
  EXPECT_GT(a.subscribersCount, 0);
  Run("A2", Road("Claim", 110, "wait 3\n"));
  EXPECT_EQ(StoredText("A2"), StoredText("A"));
}

TEST_F(HomeRoadRun, TheDoubledClaimStoresTwiceThePlainOne) {
  const CodeBase::Progress a = Run("A", Road("Claim"));
  const CodeBase::Progress b = Run("B", Road("ClaimX2"));
  EXPECT_GT(a.moneyCount, 0);
  EXPECT_EQ(b.moneyCount, 2 * a.moneyCount);
  EXPECT_EQ(b.coinsCount, 2 * a.coinsCount);
  EXPECT_EQ(b.subscribersCount, 2 * a.subscribersCount);
}

// An abandoned challenge pays nothing: the new record.
TEST_F(HomeRoadRun, AnAbandonedChallengeStoresTheNewRecord) {
  Run("C", Road(nullptr, 50));
  EXPECT_EQ(StoredText("C"), CodeBase::DataExtentions::ToJson(CodeBase::Progress{}));
}

// The same run twice: the same picture, the same record.
TEST_F(HomeRoadRun, TheSameRunTwiceGivesTheSamePictureAndRecord) {
  Run("A", Road("Claim"));
  Run("A-again", Road("Claim"));
  EXPECT_EQ(StoredText("A-again"), StoredText("A"));
  EXPECT_EQ(Bytes(dir_ / "A-again" / "road.png"), Bytes(dir_ / "A" / "road.png"));
}

// From the menu to the purchases panel without advertisements: the rewarded money pays at once
// and its cooldown starts, a changer the player cannot afford changes nothing, and the money is
// stored. The cooldowns are not: the next start of the game offers the reward again.
TEST_F(HomeRoadRun, ARewardedPurchasePaysAtOnceWithoutAdvertisements) {
  const CodeBase::Progress p = Run("P",
                                   "wait 1.5\n"
                                   "click UI/Menu/Purchases\n"
                                   "expect-active UI/Purchases true\n"
                                   "click UI/Purchases/Rewarded/0/Claim\n"
                                   "wait 0.1\n"
                                   "expect-active UI/Purchases/Rewarded/0/Cooldown true\n"
                                   "expect-text UI/Purchases/Rewarded/0/Cooldown/Timer/Text 02:00\n"
                                   "click UI/Purchases/Changers/0/Claim\n"
                                   "wait 3\n"
                                   "expect-text UI/Header/Money/Value 500\n"
                                   "click UI/Purchases/Close\n"
                                   "expect-active UI/Purchases false\n"
                                   "expect-active UI/Menu true\n"
                                   "quit\n");
  EXPECT_EQ(p.moneyCount, 500);
  EXPECT_EQ(p.coinsCount, 0);

  Run("P",  // the same data folder
      "wait 1.5\n"
      "expect-text UI/Header/Money/Value 500\n"
      "click UI/Menu/Purchases\n"
      "expect-active UI/Purchases/Rewarded/0/Cooldown false\n"
      "expect-active UI/Purchases/Rewarded/0/Claim true\n"
      "quit\n");
}

// The booster giver offers in the menu on its schedule, and the offer panel answers both buttons:
// a refusal drops the offer, a claim (at once without advertisements) starts the timed booster
// drawn with this seed. The draws follow every random number the scene takes while it builds (the
// mini-games draw their first spawns), so new scene content can move them to another booster.
TEST_F(HomeRoadRun, BoosterOffersComeOnScheduleAndThePanelAnswersBothButtons) {
  Run("O",
      "wait 11\n"
      "expect-active UI/Boosters/Offers/0 true\n"
      "click UI/Boosters/Offers/0\n"
      "expect-active UI/BoosterOffer true\n"
      "click UI/BoosterOffer/Refuse\n"
      "expect-active UI/BoosterOffer false\n"
      "wait 30\n"
      "expect-active UI/Boosters/Offers/0 true\n"
      "click UI/Boosters/Offers/0\n"
      "click UI/BoosterOffer/Claim\n"
      "expect-active UI/BoosterOffer false\n"
      "wait 0.1\n"
      "expect-active UI/Boosters/Active/0 true\n"
      "quit\n",
      "2");
}
