// The game takes every asset from the assets folder it is given: with a full copy elsewhere and
// the source tree's folder out of its reach, it plays the copy's music and draws the copy's
// sprites, and a damaged clip in the copy stops it with the clip's name.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <nlohmann/json.hpp>
#include <vector>

#include "AssetsCopy.h"
#include "Subprocess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileText;
using testsupport::WriteFileText;

constexpr int kRate = 48000;
constexpr double kToneHz = 1000;

// Two seconds of a 1 kHz sine at half scale, mono 16-bit at 48 kHz: a whole number of periods,
// so it loops without a seam.
std::string ToneWav() {
  const std::uint32_t frames = 2 * kRate, dataBytes = frames * 2;
  std::string w;
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>(v >> (8 * i))); };
  w += "RIFF";
  u32(36 + dataBytes);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(16384 * std::sin(2 * M_PI * kToneHz * i / kRate)))));
  return w;
}

// The share of a block's power at `hz` (Goertzel over whole periods), 0 to 1.
double ShareAt(std::span<const float> mono, double hz) {
  const double w = 2 * M_PI * hz / kRate;
  double s1 = 0, s2 = 0, total = 0;
  for (float x : mono) {
    const double s = x + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
    total += double(x) * x;
  }
  const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
  return total > 0 ? 2 * power / (double(mono.size()) * total) : 0;
}

// Of the audible 10 ms blocks, the fraction that are (almost) nothing but a tone at `hz`. Blocks
// are short so that a gap in the output (a slow sanitizer build) shifts no phase within them.
struct ToneBlocks {
  int audible = 0;
  double toneFraction = 0;
};
ToneBlocks BlocksOfTone(const std::vector<float>& mono, double hz) {
  constexpr std::size_t kBlock = kRate / 100;
  ToneBlocks r;
  int tone = 0;
  for (std::size_t at = 0; at + kBlock <= mono.size(); at += kBlock) {
    const std::span<const float> block(mono.data() + at, kBlock);
    double sum = 0;
    for (float x : block) sum += double(x) * x;
    if (std::sqrt(sum / kBlock) < 0.05) continue;
    ++r.audible;
    tone += ShareAt(block, hz) > 0.9;
  }
  r.toneFraction = r.audible ? double(tone) / r.audible : 0;
  return r;
}

// The left channel of the disk driver's float stereo, from one second in.
std::vector<float> LeftChannelAfterOneSecond(const fs::path& raw) {
  const std::string bytes = ReadFileText(raw);
  std::vector<float> stereo(bytes.size() / sizeof(float));
  std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
  std::vector<float> left;
  for (std::size_t i = 2 * kRate; i + 1 < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

class AssetsRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    hideSource_ = testsupport::HidingFolder(BLOGGER_ASSETS_DIR);
    if (!testsupport::SetupWorks(hideSource_)) GTEST_SKIP() << "no private mount namespace on this machine";
    testsupport::CopyAssets(dir_ / "assets");
    fs::create_directories(dir_ / "data");
  }

  testsupport::Result Run(const std::string& binary, const std::vector<std::string>& options,
                              const std::string& script, const std::vector<std::string>& env) {
    WriteFileText(dir_ / "run.txt", script);
    std::vector<std::string> argv{binary, "--headless", "--data-dir", (dir_ / "data").string(), "--script", "run.txt"};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<std::string> environment{"BLOGGER_ASSETS_DIR=" + (dir_ / "assets").string()};
    environment.insert(environment.end(), env.begin(), env.end());
    return testsupport::Run(argv, dir_.Path().string(), environment, hideSource_, 120);
  }

  testsupport::TempDir dir_;
  testsupport::ChildSetup hideSource_;
};

TEST_F(AssetsRoot, TheCopysLoadingMusicIsWhatThePlayerHears) {
  WriteFileText(dir_ / "assets" / "audio" / "music" / "probe.wav", ToneWav());
  const fs::path data = dir_ / "assets" / "data" / "AudioPooler.json";
  nlohmann::json pooler = nlohmann::json::parse(ReadFileText(data));
  // The home scene's default challenge takes over from the loading music within the second
  // looked at, so its track plays the probe too.
  for (auto& m : pooler["_music"])
    if (m["musicType"] == "Loading" || m["musicType"] == "Spaghetti") m["musicReference"] = "audio/music/probe.wav";
  WriteFileText(data, pooler.dump());

  const fs::path raw = dir_ / "out.raw";
  auto r = Run(BLOGGER_BINARY, {"--real-time", "--seed", "7"}, "wait 2.5\nquit\n",
               {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<float> left = LeftChannelAfterOneSecond(raw);
  ASSERT_GT(left.size(), std::size_t{kRate / 2}) << "less than 1.5 s of audio was written";
  // The shipped loading music is no pure tone; the copy's clip is nothing else.
  const ToneBlocks blocks = BlocksOfTone(left, kToneHz);
  EXPECT_GT(blocks.audible, 50) << "the output after the first second is (nearly) silent";
  EXPECT_GT(blocks.toneFraction, 0.9);
}

TEST_F(AssetsRoot, TheCopysSpritesAreWhatTheScreenShows) {
  // The same card outline, filled green instead of white.
  const fs::path card = dir_ / "assets" / "sprites" / "card.svg";
  const std::string shipped = ReadFileText(card);
  std::string green = shipped;
  const std::size_t at = green.rfind("#FFFFFF");
  ASSERT_NE(at, std::string::npos);
  green.replace(at, 7, "#00FF00");

  auto shoot = [&](const std::string& svg, const char* png) {
    WriteFileText(card, svg);
    auto r = Run(testsupport::GalleryBinary(), {"--seed", "1"}, std::string("frames 3\nscreenshot ") + png + "\n", {"SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return IMG_Load((dir_ / png).string().c_str());
  };
  SDL_Surface* white = shoot(shipped, "white.png");
  SDL_Surface* tinted = shoot(green, "green.png");
  ASSERT_TRUE(white && tinted) << IMG_GetError();
  ASSERT_EQ(white->w * white->h, tinted->w * tinted->h);
  SDL_Surface* a = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(tinted, SDL_PIXELFORMAT_RGBA32, 0);
  int greener = 0;
  for (int i = 0; i < a->w * a->h; ++i) {
    const auto* pa = static_cast<const std::uint8_t*>(a->pixels) + 4 * i;
    const auto* pb = static_cast<const std::uint8_t*>(b->pixels) + 4 * i;
    greener += pb[1] >= pa[1] && pb[0] + 40 < pa[0] && pb[2] + 40 < pa[2];
  }
  EXPECT_GT(greener, 1000) << "the cards drawn from the copy did not turn green";
  for (SDL_Surface* s : {a, b, white, tinted}) SDL_FreeSurface(s);
}

TEST_F(AssetsRoot, ADamagedClipInTheCopyStopsStartUpNamingIt) {
  // A few hundred fuzzed bytes of an Ogg Vorbis file in place of the loading music.
  WriteFileText(dir_ / "assets" / "audio" / "music" / "loading.ogg", ReadFileText(BLOGGER_TEST_DATA_DIR "/audio/fuzzed.ogg"));
  auto r = Run(BLOGGER_BINARY, {}, "wait 0.1\n", {"SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("AudioPooler.json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("audio/music/loading.ogg"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("not a readable Ogg Vorbis stream"), std::string::npos) << r.err;
}

}  // namespace
