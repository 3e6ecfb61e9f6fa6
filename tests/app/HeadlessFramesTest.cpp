// The game run headless: frames nobody looks at are neither listed nor rasterised, yet a
// screenshot shows its frame as a run that draws every frame does; in real time it keeps to
// sixty frames a second.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Subprocess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("blogger-headless-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  return dir;
}

}  // namespace

TEST(HeadlessFrames, ScreenshotsMatchARunThatDrawsEveryFrame) {
  std::string pictures[2][2];
  for (int every = 0; every < 2; ++every) {
    const fs::path dir = FreshDir("shots-" + std::to_string(every));
    std::ofstream(dir / "run.txt") << "frames 10\nscreenshot f10.png\nframes 190\nscreenshot f200.png\n";
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    if (every) env.push_back("BLOGGER_DRAW_EVERY_FRAME=1");
    auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--seed", "3", "--locale", "en", "--data-dir",
                                   (dir / "data").string(), "--script", "run.txt"},
                                  dir.string(), env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    pictures[every][0] = testsupport::ReadFileText(dir / "f10.png");
    pictures[every][1] = testsupport::ReadFileText(dir / "f200.png");
    fs::remove_all(dir);
  }
  for (int shot = 0; shot < 2; ++shot) {
    ASSERT_FALSE(pictures[0][shot].empty());
    EXPECT_TRUE(pictures[0][shot] == pictures[1][shot]) << "screenshot " << shot << " differs from the drawn run's";
  }
  EXPECT_FALSE(pictures[0][0] == pictures[0][1]) << "frames 10 and 200 should show different moments";
}

// 190 frames in real time: with at most 63 frames in any second, the last one starts three
// seconds after the first or later. Only an upper bound on the rate: a slow machine passes.
TEST(HeadlessFrames, RealTimeRunsAtMostSixtyThreeFramesInAnySecond) {
  const fs::path dir = FreshDir("pacing");
  std::ofstream(dir / "run.txt") << "frames 190\n";
  testsupport::Subprocess p({BLOGGER_BINARY, "--headless", "--real-time", "--log-level", "debug", "--data-dir",
                                 (dir / "data").string(), "--script", "run.txt"},
                                dir.string(), {"SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(p.ReadErrUntil("First frame presented")) << p.Err();
  const auto first = std::chrono::steady_clock::now();
  ASSERT_EQ(p.Wait(60), 0) << p.Err();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
  EXPECT_GE(seconds, 189.0 / 63 - 0.05);
  fs::remove_all(dir);
}
