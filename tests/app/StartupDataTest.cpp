// The game executable loads the balancing data before its first scene, and a malformed data
// file stops it with the file and the field.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Subprocess.h"

namespace {

namespace fs = std::filesystem;

// A copy of assets/ made of links, with its own data folder, for BLOGGER_ASSETS_DIR.
class AssetsCopy {
 public:
  AssetsCopy() : dir_(fs::temp_directory_path() / ("blogger-assets-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "assets" / "data");
    fs::create_directories(dir_ / "prefs");
    const fs::path real(BLOGGER_ASSETS_DIR);
    for (const auto& e : fs::directory_iterator(real))
      if (e.path().filename() != "data") fs::create_directory_symlink(e.path(), dir_ / "assets" / e.path().filename());
    // Folders of the data are real folders (the loader does not follow folder links), files links.
    for (const auto& e : fs::recursive_directory_iterator(real / "data")) {
      const fs::path target = dir_ / "assets" / "data" / fs::relative(e.path(), real / "data");
      if (e.is_directory())
        fs::create_directory(target);
      else
        fs::create_symlink(e.path(), target);
    }
  }
  ~AssetsCopy() { fs::remove_all(dir_); }

  void WriteGlobalConfigs(const nlohmann::json& doc) {
    fs::remove(dir_ / "assets" / "data" / "GlobalConfigs.json");
    std::ofstream(dir_ / "assets" / "data" / "GlobalConfigs.json") << doc.dump();
  }
  nlohmann::json ShippedGlobalConfigs() const {
    return nlohmann::json::parse(std::ifstream(fs::path(BLOGGER_ASSETS_DIR) / "data" / "GlobalConfigs.json"));
  }

  testsupport::Result Run(const char* logLevel = "warning") const {
    std::ofstream(dir_ / "quit.txt") << "wait 0.1\n";
    return testsupport::Run({BLOGGER_BINARY, "--headless", "--fixed-step", "0.016", "--data-dir",
                                 (dir_ / "prefs").string(), "--script", "quit.txt", "--log-level", logLevel},
                                dir_.string(),
                                {"SDL_AUDIODRIVER=dummy", "BLOGGER_ASSETS_DIR=" + (dir_ / "assets").string()});
  }

 private:
  fs::path dir_;
};

}  // namespace

TEST(StartupData, ShippedDataLoadsAndAMalformedFileStopsTheGame) {
  AssetsCopy assets;
  auto good = assets.Run("debug");
  EXPECT_EQ(good.exitCode, 0) << good.err;
  // Before the first scene opens, every scene is assembled once, so each missing reference is logged.
  EXPECT_NE(good.err.find("Scenes checked for missing references: 3, missing 0"), std::string::npos) << good.err;

  nlohmann::json doc = assets.ShippedGlobalConfigs();
  doc["likesToCoin"] = 0;
  assets.WriteGlobalConfigs(doc);
  auto bad = assets.Run();
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("GlobalConfigs.json: likesToCoin: must be above 0"), std::string::npos) << bad.err;
}
