// Every script in tests/data/smoke/ runs the game headless twice with one seed: both runs must
// end with exit code 0 and leave byte-identical screenshots.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Subprocess.h"

namespace {

namespace fs = std::filesystem;

// Maps each PNG's file name to its raw bytes. Only the top level of dir is searched, so nothing
// under the run's data folder is picked up.
std::map<std::string, std::string> Pictures(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".png") {
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      out[e.path().filename().string()] = s.str();
    }
  return out;
}

TEST(SmokeScripts, RunTwiceWithByteIdenticalScreenshots) {
  const fs::path scripts = fs::path(BLOGGER_TEST_DATA_DIR) / "smoke";
  ASSERT_TRUE(fs::is_directory(scripts)) << scripts;
  for (const auto& entry : fs::directory_iterator(scripts)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    std::map<std::string, std::string> first;
    for (int run = 0; run < 2; ++run) {
      // Each run gets its own empty folder, so the second cannot read progress saved by the first.
      // The process id keeps test processes running at the same time apart.
      const fs::path dir = fs::temp_directory_path() / ("blogger-smoke-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(run));
      fs::remove_all(dir);
      fs::create_directories(dir / "data");
      auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--seed", "1", "--locale", "en", "--data-dir",
                                     (dir / "data").string(), "--script", entry.path().string()},
                                    dir.string(), {"SDL_AUDIODRIVER=dummy"});
      // Ends the whole test at the first failed run and leaves that run's folder in place for a
      // look.
      ASSERT_EQ(r.exitCode, 0) << name << ":\n" << r.err;
      auto pictures = Pictures(dir);
      if (run == 0) {
        first = std::move(pictures);
      } else {
        // Taken before the loop below, where pictures[file] adds an empty entry for a missing
        // name. With {a, b} against {a, c} the sizes agree, but b compares as empty and fails.
        EXPECT_EQ(pictures.size(), first.size()) << name;
        for (const auto& [file, bytes] : first) EXPECT_TRUE(pictures[file] == bytes) << name << ": " << file << " differs";
      }
      fs::remove_all(dir);
    }
  }
}

}  // namespace
