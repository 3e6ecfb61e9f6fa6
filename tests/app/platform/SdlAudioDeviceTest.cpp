/*
 * Opens the audio output under SDL drivers chosen through environment variables: one that does not
 * exist and the one that writes to a file. Both tests set the variables before StartAudio and
 * check the mixer's clock against the engine's steps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "platform/SdlAudioDevice.h"

using namespace engine;

namespace {
// Sets one environment variable for the test's lifetime.
class ScopedEnv {
 public:
  // Keeps the name as a bare pointer, so the text must outlive the object; the tests pass
  // literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  // Tells a variable that was unset from one set to an empty text, so the destructor can put back
  // either.
  bool had_ = false;
};
}  // namespace

TEST(SdlAudioDeviceTest, NoDeviceRunsSilentOnTheEngineClock) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Engine engine;
  AudioMixer mixer;
  LogCapture log;
  auto out = platform::StartAudio(mixer, false);
  EXPECT_FALSE(out->IsOpen());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "runs silent"));
  engine.StepFrames(30, 1.0 / 60);
  EXPECT_DOUBLE_EQ(mixer.AudioTime(), engine.Frame().realNow);
}

TEST(SdlAudioDeviceTest, DiskDriverOpensAtItsRateAndClosesCleanly) {
  const std::string file = (std::filesystem::temp_directory_path() / "blogger_audio_device_test.raw").string();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv path("SDL_DISKAUDIOFILE", file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
  Engine engine;
  AudioMixer mixer;
  {
    auto out = platform::StartAudio(mixer, true);
    ASSERT_TRUE(out->IsOpen());
    EXPECT_EQ(out->Driver(), "disk");
    EXPECT_EQ(mixer.SampleRate(), out->SampleRate());
    // Main-thread changes go through the device lock while SDL's thread mixes.
    auto& src = GameObject::Create("p").AddComponent<AudioSource>();
    src.SetOutput(&mixer, AudioGroup::Music);
    // 4800 samples at 48000 Hz last 0.1 s; looping makes the clip outlast the 0.5 s step below.
    std::vector<float> tone(4800, 0.25f);
    src.SetClip(std::make_shared<AudioClip>("dc", 1, 48000, std::move(tone)));
    src.SetLoop(true);
    src.Play();
    EXPECT_TRUE(src.IsPlaying());
    engine.Step(0.5);
    EXPECT_DOUBLE_EQ(mixer.AudioTime(), 0.5);  // fixed step: the engine's clock, not the device's
    src.Stop();
  }
  // The file goes only after the block above has let go of the output that writes it.
  std::remove(file.c_str());
}
