// Cost of mixing: two looping music players and 16 overlapping one-shots, reported as the
// fraction of real time the mixer needs ("cpu_per_audio_second": 0.01 = 1 % of one core).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

// Plays two looping tones and a steady stream of one-shots through one mixer and measures the time
// taken by each block of output. The sources and clips are set up first. The mixBlock lambda then
// starts a shot when one is due and mixes a block, both in the untimed run-up and in the timed
// loop, so measuring begins with the full load already playing.
constexpr int kOutputRate = 48000;
constexpr std::size_t kBlock = 1024;  // the device's buffer
constexpr std::size_t kShotEvery = kOutputRate / 8;

// Samples are interleaved, so channel c of frame i sits at i * channels + c, and every channel
// carries the same sine.
std::shared_ptr<engine::AudioClip> Tone(int channels, int rate, double seconds, double hz) {
  const auto frames = static_cast<std::size_t>(rate * seconds);
  std::vector<float> s(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          0.2f * static_cast<float>(std::sin(6.283185307179586 * hz * static_cast<double>(i) / rate));
  return std::make_shared<engine::AudioClip>("tone", channels, rate, std::move(s));
}

// Arg: the clips' sample rate (48000: no resampling; 44100: every voice interpolates).
void BM_MixTwoMusicAndSixteenOneShots(benchmark::State& state) {
  const int clipRate = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine::AudioMixer mixer(kOutputRate);
  mixer.SetFloat("MusicVolume", -6);
  engine::GameObject& root = engine::GameObject::Create("Audio");
  std::vector<engine::AudioSource*> music;
  for (int i = 0; i < 2; ++i) {
    auto& src = engine::GameObject::Create("Music", &root).AddComponent<engine::AudioSource>();
    src.SetOutput(&mixer, engine::AudioGroup::Music);
    src.SetClip(Tone(1, clipRate, 10.0, 220.0 * (i + 1)));
    src.SetLoop(true);
    src.Play();
    music.push_back(&src);
  }
  auto& sfx = engine::GameObject::Create("SFX", &root).AddComponent<engine::AudioSource>();
  sfx.SetOutput(&mixer, engine::AudioGroup::Sounds);
  // Two-second shots, a new one every 1/8 s: sixteen overlap at any time.
  auto shot = Tone(1, clipRate, 2.0, 880.0);
  std::vector<float> out(kBlock * 2);
  // Starts at the full interval, so the very first block fires a shot.
  std::size_t sinceShot = kShotEvery;
  auto mixBlock = [&] {
    if (sinceShot >= kShotEvery) {
      sfx.PlayOneShot(shot, 0.5f);
      // Subtracting keeps the remainder: six blocks make 6144 frames, and the 144 left over count
      // towards the next shot, which holds the average at one per 6000.
      sinceShot -= kShotEvery;
    }
    mixer.Mix(out.data(), kBlock);
    sinceShot += kBlock;
  };
  // 96000 / 1024 + 1 gives 94 blocks, just over the two seconds a shot lasts.
  for (int i = 0; i < 2 * kOutputRate / static_cast<int>(kBlock) + 1; ++i) mixBlock();  // reach 16 shots

  std::size_t frames = 0;
  for (auto _ : state) {
    mixBlock();
    benchmark::DoNotOptimize(out.data());
    frames += kBlock;
  }
  const double audioSeconds = static_cast<double>(frames) / kOutputRate;
  // The inverted rate is time spent divided by seconds of audio mixed.
  state.counters["cpu_per_audio_second"] =
      benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(static_cast<std::int64_t>(frames));
}
BENCHMARK(BM_MixTwoMusicAndSixteenOneShots)->Arg(48000)->Arg(44100);

}  // namespace

BENCHMARK_MAIN();
