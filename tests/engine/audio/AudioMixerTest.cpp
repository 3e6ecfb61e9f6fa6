#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioTestClips.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

using namespace engine;
using testsupport::Dc;
using testsupport::Ramp;

namespace {

// Mixes `frames` in blocks of `block` and returns the whole interleaved output.
std::vector<float> MixFrames(AudioMixer& m, std::size_t frames, std::size_t block = 512) {
  std::vector<float> out(frames * 2);
  for (std::size_t done = 0; done < frames;) {
    std::size_t n = std::min(block, frames - done);
    m.Mix(out.data() + done * 2, n);
    done += n;
  }
  return out;
}

struct MixerFixture : ::testing::Test {
  AudioMixer mixer;
  Engine engine;
  AudioSource& NewSource(AudioGroup group, const char* name = "player") {
    auto& src = GameObject::Create(name).AddComponent<AudioSource>();
    src.SetOutput(&mixer, group);
    return src;
  }
};

}  // namespace

TEST(AudioMixerTest, DecibelsToGainAndExposedParameters) {
  struct Case {
    float db, gain;
  } cases[] = {{0, 1.0f}, {-6, 0.501187f}, {-20, 0.1f}, {-80, 0.0001f}, {20, 10.0f}};
  for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, c.gain * 1e-5f) << c.db;

  AudioMixer m;
  float v = 1;
  ASSERT_TRUE(m.GetFloat("MusicVolume", v));
  EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(m.SetFloat("SoundsVolume", -12.5f));
  ASSERT_TRUE(m.GetFloat("SoundsVolume", v));
  EXPECT_EQ(v, -12.5f);

  LogCapture log;
  EXPECT_FALSE(m.SetFloat("MasterVolume", -3));
  EXPECT_FALSE(m.GetFloat("musicvolume", v));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "MasterVolume"));
  EXPECT_TRUE(m.SetFloat("MusicVolume", -200));  // clamped with a warning
  ASSERT_TRUE(m.GetFloat("MusicVolume", v));
  EXPECT_EQ(v, -80.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(MixerFixture, GroupsAtMinus6AndZeroDbGiveHalfAndFullAmplitude) {
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
  ASSERT_TRUE(mixer.SetFloat("SoundsVolume", 0));
  AudioSource& music = NewSource(AudioGroup::Music);
  AudioSource& sfx = NewSource(AudioGroup::Sounds);
  music.SetClip(Dc(1000, 0.8f, 0.0f));  // music on the left,
  sfx.SetClip(Dc(1000, 0.0f, 0.8f));    // sound effects on the right
  music.Play();
  sfx.Play();
  auto out = MixFrames(mixer, 256);
  for (std::size_t i = 0; i < 256; ++i) {
    ASSERT_NEAR(out[2 * i], 0.4f, 1e-4f) << i;
    ASSERT_NEAR(out[2 * i + 1], 0.8f, 1e-6f) << i;
  }
  // The player's own volume multiplies in, and a change applies to the next block.
  music.SetVolume(0.5f);
  out = MixFrames(mixer, 16);
  EXPECT_NEAR(out[0], 0.2f, 1e-4f);
  EXPECT_NEAR(out[1], 0.8f, 1e-6f);
}

TEST_F(MixerFixture, ScheduledStartLandsOnTheExactSample) {
  // 0.05 s at 48 kHz is frame 2400; the block edges (every 1000 frames) do not line up with it.
  AudioSource& src = NewSource(AudioGroup::Music);
  src.SetClip(Ramp(10000, 1e-4f));
  MixFrames(mixer, 300);  // the clock has moved on: the schedule is absolute, not relative
  src.PlayScheduled(0.05);
  EXPECT_TRUE(src.IsPlaying());  // scheduled counts as playing
  auto out = MixFrames(mixer, 2900, 1000);
  const std::size_t start = 2400 - 300;
  EXPECT_EQ(out[2 * (start - 1)], 0.0f);
  EXPECT_FLOAT_EQ(out[2 * start], 1e-4f);      // the clip's first sample
  EXPECT_FLOAT_EQ(out[2 * start + 1], 1e-4f);  // mono goes to both sides
  EXPECT_FLOAT_EQ(out[2 * (start + 99)], 100 * 1e-4f);

  // A time already past starts at once.
  src.PlayScheduled(0.01);
  out = MixFrames(mixer, 2);
  EXPECT_FLOAT_EQ(out[0], 1e-4f);
}

TEST_F(MixerFixture, OneShotsOverlapALoopedClipAndSurviveStop) {
  AudioSource& src = NewSource(AudioGroup::Sounds);
  src.SetClip(Ramp(4, 0.1f));  // 0.1 0.2 0.3 0.4 0.1 0.2 ...
  src.SetLoop(true);
  src.Play();
  auto shot = Dc(6, 0.01f, 0.01f);
  src.PlayOneShot(shot, 1.0f);
  auto out = MixFrames(mixer, 2);
  src.PlayOneShot(shot, 2.0f);  // overlaps the first, nothing is cut or queued
  auto more = MixFrames(mixer, 10);
  out.insert(out.end(), more.begin(), more.end());
  const float loop[] = {0.1f, 0.2f, 0.3f, 0.4f};
  for (std::size_t i = 0; i < 12; ++i) {
    float expect = loop[i % 4];
    if (i < 6) expect += 0.01f;
    if (i >= 2 && i < 8) expect += 0.02f;
    ASSERT_NEAR(out[2 * i], expect, 1e-6f) << "frame " << i;
  }

  // Stop ends the own clip only; a one-shot started before it plays out.
  src.PlayOneShot(shot, 1.0f);
  src.Stop();
  EXPECT_FALSE(src.IsPlaying());
  out = MixFrames(mixer, 8);
  EXPECT_NEAR(out[0], 0.01f, 1e-6f);
  EXPECT_NEAR(out[2 * 5], 0.01f, 1e-6f);
  EXPECT_EQ(out[2 * 6], 0.0f);
}

TEST_F(MixerFixture, ClockAdvancesBySamplesMixedAndClipsEnd) {
  EXPECT_EQ(mixer.AudioTime(), 0.0);
  AudioSource& src = NewSource(AudioGroup::Music);
  src.SetClip(Dc(4800, 0.5f, 0.5f));  // 0.1 s
  src.Play();
  for (int i = 0; i < 9; ++i) MixFrames(mixer, 480);
  EXPECT_TRUE(src.IsPlaying());
  EXPECT_DOUBLE_EQ(mixer.AudioTime(), 0.09);
  MixFrames(mixer, 480);
  EXPECT_FALSE(src.IsPlaying());  // a clip without loop ends with its last sample
  EXPECT_EQ(mixer.FramesMixed(), 4800u);
  for (int i = 0; i < 90; ++i) MixFrames(mixer, 480);
  EXPECT_DOUBLE_EQ(mixer.AudioTime(), 1.0);
}

TEST_F(MixerFixture, ClipAtAnotherRateIsResampled) {
  AudioSource& src = NewSource(AudioGroup::Sounds);
  src.SetClip(Ramp(100, 0.01f, 24000));  // half the output rate: twice as long
  src.Play();
  auto out = MixFrames(mixer, 202);
  EXPECT_FLOAT_EQ(out[0], 0.01f);
  EXPECT_NEAR(out[2 * 1], 0.015f, 1e-6f);  // halfway between the first two samples
  EXPECT_NEAR(out[2 * 2], 0.02f, 1e-6f);
  EXPECT_NEAR(out[2 * 199], 1.0f, 1e-6f);
  EXPECT_EQ(out[2 * 200], 0.0f);
  EXPECT_FALSE(src.IsPlaying());
}

TEST_F(MixerFixture, OutputIsLimitedToFullScale) {
  AudioSource& a = NewSource(AudioGroup::Sounds);
  a.PlayOneShot(Dc(4, 0.9f, -0.9f));
  a.PlayOneShot(Dc(4, 0.9f, -0.9f));
  auto out = MixFrames(mixer, 1);
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[1], -1.0f);
}

TEST_F(MixerFixture, FollowedClockWithoutDeviceAdvancesSilently) {
  // The game without a device: the clock is the engine's real time, and voices move along it.
  mixer.FollowEngineRealTime();
  AudioSource& src = NewSource(AudioGroup::Music);
  src.SetClip(Dc(4800, 0.5f, 0.5f));  // 0.1 s
  engine.Step(0.25);
  EXPECT_DOUBLE_EQ(mixer.AudioTime(), 0.25);
  src.PlayScheduled(mixer.AudioTime() + 0.05);
  EXPECT_TRUE(src.IsPlaying());
  engine.Step(0.1);  // started at 0.30, still on at 0.35
  EXPECT_TRUE(src.IsPlaying());
  engine.Step(0.1);  // ended at 0.40
  EXPECT_FALSE(src.IsPlaying());
  EXPECT_EQ(mixer.FramesMixed(), static_cast<std::uint64_t>(0.45 * 48000 + 0.5));
  engine.SetTimeScale(0);  // the audio clock ignores game time
  engine.Step(0.5);
  EXPECT_DOUBLE_EQ(mixer.AudioTime(), engine.Frame().realNow);
}

TEST_F(MixerFixture, PlayersWithoutOutputOrLifeStaySilent) {
  LogCapture log;
  auto& lone = GameObject::Create("lone").AddComponent<AudioSource>();
  lone.SetClip(Dc(10, 1, 1));
  lone.Play();
  lone.Play();
  EXPECT_FALSE(lone.IsPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // once per player

  // A destroyed player leaves the mix at once; a disabled one goes quiet, one-shots and all.
  AudioSource& a = NewSource(AudioGroup::Sounds, "a");
  AudioSource& b = NewSource(AudioGroup::Sounds, "b");
  a.SetClip(Dc(1000, 0.25f, 0.25f));
  a.Play();
  b.PlayOneShot(Dc(1000, 0.5f, 0.5f));
  Destroy(&a.Owner());
  b.SetEnabled(false);
  engine.Step(1.0 / 60);  // frees the destroyed object
  auto out = MixFrames(mixer, 4);
  EXPECT_EQ(out[0], 0.0f);
}

TEST(AudioMixerLifetimeTest, MixerGoneBeforeItsPlayers) {
  Engine engine;
  auto mixer = std::make_unique<AudioMixer>();
  auto& src = GameObject::Create("p").AddComponent<AudioSource>();
  src.SetOutput(mixer.get(), AudioGroup::Music);
  src.SetClip(Dc(10, 1, 1));
  src.Play();
  mixer.reset();
  LogCapture log;
  src.Play();
  EXPECT_FALSE(src.IsPlaying());
}

namespace {
struct CountingDevice : AudioDevice {
  int depth = 0, locks = 0, maxDepth = 0;
  void Lock() override {
    ++locks;
    maxDepth = std::max(maxDepth, ++depth);
  }
  void Unlock() override { --depth; }
};
}  // namespace

TEST_F(MixerFixture, MainThreadChangesHoldTheDeviceLock) {
  CountingDevice device;
  mixer.AttachDevice(&device);
  AudioSource& src = NewSource(AudioGroup::Music);
  const int before = device.locks;
  src.SetClip(Dc(10, 1, 1));
  src.SetVolume(0.5f);
  src.PlayScheduled(0.1);
  src.PlayOneShot(Dc(10, 1, 1));
  src.Stop();
  (void)src.IsPlaying();
  (void)mixer.AudioTime();
  mixer.SetFloat("MusicVolume", -3);
  EXPECT_EQ(device.locks - before, 8);
  EXPECT_EQ(device.depth, 0);
  EXPECT_EQ(device.maxDepth, 1);
  mixer.AttachDevice(nullptr);
}

TEST(AudioMixerMainTest, GameMixerRunsOnRealTimeUntilADeviceTakesOver) {
  Engine engine;
  engine.StepFrames(3, 0.25);
  EXPECT_DOUBLE_EQ(AudioMixer::Main().AudioTime(), 0.75);
  engine.SetTimeScale(0);
  engine.Step(0.25);
  EXPECT_DOUBLE_EQ(AudioMixer::Main().AudioTime(), 1.0);
}

TEST(AudioMixerMainTest, FollowedClockThatStartsOverKeepsScheduling) {
  AudioMixer mixer;
  mixer.FollowEngineRealTime();
  {
    Engine first;
    first.StepFrames(10, 0.5);
    (void)mixer.AudioTime();
  }
  Engine second;  // its real time starts again from 0
  auto& src = GameObject::Create("p").AddComponent<AudioSource>();
  src.SetOutput(&mixer, AudioGroup::Music);
  src.SetClip(Dc(4800, 0.5f, 0.5f));  // 0.1 s
  second.Step(0.1);
  src.PlayScheduled(mixer.AudioTime() + 0.05);
  second.Step(0.1);
  EXPECT_TRUE(src.IsPlaying());
  second.Step(0.1);  // started at 0.15, over at 0.25
  EXPECT_FALSE(src.IsPlaying());
}
