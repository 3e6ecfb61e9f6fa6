// A fishing challenge in the forest as the game binary plays it headless: from home over the map,
// a played challenge whose catches are recorded, the claim, and the way back home; and the
// catalogue of a later run. Each test is one run, or two side by side: they are slow under the
// sanitizers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Progress/Progress.h"
#include "Scenes/CatalogueUi.h"
#include "StoredProgress.h"
#include "Subprocess.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/persist/FilePreferenceStore.h"
#include "engine/persist/JsonValue.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTravel =
    "wait 1.5\nclick UI/Menu/Map\nclick UI/Map/Forest\nwait 1.5\nexpect-active UI/Menu/Catalogue true\n";

// Travel, one challenge tapped in the middle of the screen, the claim, the picture, and home.
// A fish takes three hits in a row, and a hit leaves the band where it is, so the taps come one
// pointer cycle apart at the speeds of a first and a second hit (81 and 68 frames): after a hit
// the pointer is back on the band for the next one. The pop-up's claim lies under the taps, on no
// button of the results or the boosters, so the taps also claim every new fish.
std::string Road() {
  std::ostringstream s;
  s << kTravel << "click UI/Menu/Play\nwait 2.3\n";
  int frames = 0;
  for (int tap = 0; frames < 40 * 60; ++tap) {
    const int gap = tap % 2 == 0 ? 81 : 68;
    s << "tap 540 700\nframes " << gap << "\n";
    frames += gap;
  }
  s << "expect-active UI/Results/Claim true\nclick UI/Results/Claim\nwait 2.5\nscreenshot forest.png\n"
       "click UI/Menu/Map\nclick UI/Map/Home\nwait 1.5\nquit\n";
  return s.str();
}

// The shipped fish, by file name, with their guids, English names and catalogue tabs.
struct ShippedFish {
  std::string file, guid, name, tab;
};

std::vector<ShippedFish> Shipped() {
  engine::Engine e;
  std::vector<std::string> errors;
  EXPECT_TRUE(engine::Localization::Shared().LoadDirectory(CodeBase::DefaultDataDirectory() / ".." / "locales", &errors));
  EXPECT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  std::vector<ShippedFish> out;
  for (const CodeBase::FishData* f : engine::AssetDatabase::Shared().All<CodeBase::FishData>()) {
    const std::string& asset = f->AssetName();
    const char* tab = f->rarity <= Scenes::kSimpleRarityMax ? "Simple" : f->rarity <= Scenes::kRareRarityMax ? "Rare" : "Mythical";
    out.push_back({asset.substr(asset.rfind('/') + 1), f->guid, f->fishName.GetLocalizedString(), tab});
  }
  e.Shutdown();
  return out;
}

class ForestRoadRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("blogger-forest-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    seed_.moneyCount = 100;
    seed_.coinsCount = 10;
    seed_.subscribersCount = 270;  // the forest marker's threshold, reached at level 2
    seed_.level = 2;
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // A fresh folder `name` whose data folder holds the seed record.
  void Seed(const std::string& name) {
    fs::create_directories(dir_ / name / "D");
    engine::FilePreferenceStore store(dir_ / name / "D");
    store.SetString("progress", CodeBase::DataExtentions::ToJson(seed_));
    ASSERT_TRUE(store.Flush());
  }
  // Runs `script` in each folder of `names` on the data folder there, all at once.
  void Run(std::initializer_list<std::string> names, const std::string& script) {
    std::vector<std::unique_ptr<testsupport::Subprocess>> runs;
    for (const std::string& name : names) {
      const fs::path run = dir_ / name;
      std::ofstream(run / "S.txt") << script;
      runs.push_back(std::make_unique<testsupport::Subprocess>(
          std::vector<std::string>{BLOGGER_BINARY, "--headless", "--seed", runSeed_, "--no-ads", "--data-dir",
                                   (run / "D").string(), "--script", "S.txt"},
          run.string(), std::vector<std::string>{"SDL_AUDIODRIVER=dummy"}));
    }
    auto name = names.begin();
    for (auto& run : runs) {
      EXPECT_EQ(run->Wait(), 0) << *name << ":\n" << run->Err();
      ++name;
    }
  }
  std::string StoredText(const std::string& name) const { return testsupport::StoredProgressText(dir_ / name / "D"); }
  CodeBase::Progress Stored(const std::string& name) const { return testsupport::StoredProgress(dir_ / name / "D"); }

  fs::path dir_;
  CodeBase::Progress seed_;
  const char* runSeed_ = "7";  // the random generator's seed of every run
};

}  // namespace

// The catches are in the stored record, each once and each a shipped fish, and the claim paid.
TEST_F(ForestRoadRun, CatchesAreStoredOnceEachAndTheClaimPays) {
  // Where the fish bite follows every random draw of the run, also those of the home scene it
  // starts in (its mini-games draw their first spawns while it builds); with this seed the fixed
  // taps land two different catches.
  runSeed_ = "2";
  const std::vector<ShippedFish> shipped = Shipped();
  Seed("A");
  Run({"A"}, Road());
  const CodeBase::Progress a = Stored("A");
  ASSERT_FALSE(a.caughtFish.empty());
  EXPECT_EQ(std::set<std::string>(a.caughtFish.begin(), a.caughtFish.end()).size(), a.caughtFish.size())
      << "no fish twice";
  for (const std::string& guid : a.caughtFish)
    EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [&](const ShippedFish& f) { return f.guid == guid; }))
        << guid;
  EXPECT_GT(a.moneyCount, seed_.moneyCount);
  EXPECT_GT(a.coinsCount, seed_.coinsCount);
  EXPECT_GE(a.subscribersCount, seed_.subscribersCount);
}

// A later run over a record with catches: the catalogue names each caught fish in English and
// leaves the others unknown, on every tab.
TEST_F(ForestRoadRun, TheCatalogueNamesTheCaughtFish) {
  const std::vector<ShippedFish> shipped = Shipped();
  ASSERT_GE(shipped.size(), 4u);
  seed_.caughtFish = {shipped[0].guid, shipped[3].guid, shipped.back().guid};
  Seed("A");
  std::ostringstream names;
  names << kTravel << "click UI/Menu/Catalogue\n";
  for (const ShippedFish& f : shipped) {
    const bool caught = std::find(seed_.caughtFish.begin(), seed_.caughtFish.end(), f.guid) != seed_.caughtFish.end();
    names << "click UI/Catalogue/Tabs/" << f.tab << "\nexpect-text UI/Catalogue/" << f.file << "/Name "
          << (caught ? f.name : "???") << "\n";
  }
  names << "click UI/Catalogue/Close\nexpect-active UI/Menu true\nquit\n";
  Run({"A"}, names.str());
  EXPECT_EQ(Stored("A").caughtFish, seed_.caughtFish) << "looking changes nothing";
}

// The same run twice: the same picture of the forest and the same record.
TEST_F(ForestRoadRun, TheSameRunDrawsTheSameForest) {
  // Side by side, so the two runs take the time of one.
  Seed("A");
  Seed("B");
  Run({"A", "B"}, Road());
  EXPECT_EQ(StoredText("B"), StoredText("A"));
  const std::string picture = testsupport::ReadFileText(dir_ / "A" / "forest.png");
  EXPECT_FALSE(picture.empty());
  EXPECT_EQ(testsupport::ReadFileText(dir_ / "B" / "forest.png"), picture);
}
