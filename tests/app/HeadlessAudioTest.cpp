// The game run headless on SDL's disk audio driver in real time: the start-up's loading music
// reaches the output, measurably above silence once the first second is over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Subprocess.h"

namespace fs = std::filesystem;

TEST(HeadlessAudio, LoadingMusicReachesTheDiskDriver) {
  const fs::path dir = fs::temp_directory_path() / ("blogger-audio-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "run.txt") << "wait 2.5\nquit\n";
  const fs::path raw = dir / "out.raw";
  testsupport::Result r = testsupport::Run(
      {BLOGGER_BINARY, "--headless", "--real-time", "--seed", "7", "--locale", "en", "--data-dir",
       (dir / "data").string(), "--script", "run.txt"},
      dir.string(), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // The device was asked for 32-bit float stereo at 48 kHz, which the disk driver keeps.
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t frames = bytes.size() / (2 * sizeof(float));
  ASSERT_GT(frames, 48000u * 3 / 2) << "less than 1.5 s of audio was written";
  std::vector<float> samples(frames * 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  double sum = 0;
  for (std::size_t i = 48000 * 2; i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
  const double rms = std::sqrt(sum / double(samples.size() - 48000 * 2));
  EXPECT_GT(rms, 0.02) << "the output after the first second is (nearly) silent";
  EXPECT_LE(rms, 1.0);
  fs::remove_all(dir);
}
