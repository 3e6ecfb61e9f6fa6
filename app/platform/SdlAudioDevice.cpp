/*
 * Opens SDL's audio device and has the mixer fill its buffers on SDL's audio thread. When the
 * subsystem or the device cannot start, the constructor logs a warning and puts the mixer on the
 * engine's real time, so the object exists either way and IsOpen tells which. The mixer gets the
 * same object as its AudioDevice, for Lock and Unlock. It ends through the destructor, which
 * closes the device, or through ReleaseForExit, after which the destructor does nothing.
 */
#include "platform/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"

namespace platform {

namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kBufferFrames = 1024;  // about 21 ms at 48 kHz

class SdlAudioDevice final : public AudioOutput, public engine::AudioDevice {
 public:
  SdlAudioDevice(engine::AudioMixer& mixer, bool fixedStep) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Silent(std::string("SDL cannot start its audio: ") + SDL_GetError());
      return;
    }
    // From here the destructor must quit the subsystem, even if no device opens.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = engine::AudioMixer::kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Format and channel count are ours (SDL converts); the rate is the device's, to spare a resampling.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
      Silent(std::string("no audio device: ") + SDL_GetError());
      return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    rate_ = have.freq;
    // SDL opens the device paused, so the rate, the attachment and the clock are all set before
    // the first callback can run.
    mixer_.SetSampleRate(have.freq);
    mixer_.AttachDevice(this);
    if (fixedStep) mixer_.FollowEngineRealTime();
    else mixer_.FollowClock({});  // the samples played are the clock
    engine::Log::Debug(engine::Log::Format("audio: driver {0}, {1} Hz", driver_, rate_));
    SDL_PauseAudioDevice(device_, 0);
  }

  ~SdlAudioDevice() override {
    if (released_) return;
    if (device_ != 0) {
      SDL_CloseAudioDevice(device_);  // waits for a running callback to return
      // Detached only after the close, because until then a callback may still be mixing.
      mixer_.AttachDevice(nullptr);
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void ReleaseForExit() override {
    if (released_) return;
    released_ = true;
    if (device_ != 0) {
      SDL_PauseAudioDevice(device_, 1);  // under the device lock: no callback runs after this
      mixer_.AttachDevice(nullptr);
    }
  }

  bool IsOpen() const override { return device_ != 0 && !released_; }
  std::string Driver() const override { return driver_; }
  int SampleRate() const override { return rate_; }

  // Keeps the callback out while held, so a long hold can starve the sound.
  void Lock() override { SDL_LockAudioDevice(device_); }
  void Unlock() override { SDL_UnlockAudioDevice(device_); }

 private:
  void Silent(const std::string& why) {
    engine::Log::Warning(why + "; the game runs silent");
    mixer_.FollowEngineRealTime();
  }

  // SDL's audio thread, with the device lock held.
  static void Callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    // Bytes to frames: with two channels of 4-byte floats, 8192 bytes are 8192 / 8 = 1024 frames.
    const auto frames = static_cast<std::size_t>(len) / (sizeof(float) * engine::AudioMixer::kOutputChannels);
    self->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
  }

  engine::AudioMixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  bool released_ = false;
  std::string driver_;
  int rate_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> StartAudio(engine::AudioMixer& mixer, bool fixedStep) {
  return std::make_unique<SdlAudioDevice>(mixer, fixedStep);
}

}  // namespace platform
