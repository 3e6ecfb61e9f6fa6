#pragma once
// Our mixer: two groups (music and sound effects) with exposed volumes in decibels, the players'
// voices, and the audio clock. Mix() is plain code: the device's audio thread calls it under the
// device lock, tests call it directly. Everything else is for the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

enum class AudioGroup { Music = 0, Sounds = 1 };

class AudioMixer;

namespace detail {
struct AudioVoice {
  std::shared_ptr<const AudioClip> clip;
  std::uint64_t startFrame = 0;  // absolute output frame of the clip's first sample
  double position = 0;           // in clip frames
  float scale = 1;               // one-shot volume scale
  bool active = false;
};
// One player's state, owned by its AudioSource and read by the mixer.
struct AudioChannel {
  AudioMixer* mixer = nullptr;
  AudioGroup group = AudioGroup::Sounds;
  float volume = 1;
  bool loop = false;
  AudioVoice main;
  std::vector<AudioVoice> shots;
};
}  // namespace detail

class AudioMixer {
 public:
  static constexpr int kOutputChannels = 2;
  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  explicit AudioMixer(int sampleRate = 48000);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The current engine's mixer, the one the desktop device plays; it follows that engine's real
  // time until a device with its own clock is attached.
  static AudioMixer& Main();

  // Exposed parameters "MusicVolume" and "SoundsVolume", in decibels (both start at 0 dB).
  // An unknown name gives false and a warning.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  static float DecibelsToGain(float decibels);

  int SampleRate() const { return sampleRate_; }
  // Only before anything is mixed: the device may open at another rate than asked for.
  void SetSampleRate(int sampleRate);

  // Seconds of audio mixed so far, or the followed clock (see FollowClock). Never scaled by game time.
  double AudioTime();
  std::uint64_t FramesMixed();

  // Adds `frames` interleaved stereo frames into `out` (cleared first). `out` null: advances the
  // voices and the clock without producing sound. The caller holds the device lock.
  void Mix(float* out, std::size_t frames);

  // The device whose lock guards the mixer's state; null detaches. Attach before it starts mixing.
  void AttachDevice(AudioDevice* device);
  // Makes AudioTime() read `now` (seconds) in place of the samples mixed: a fixed-step run stays
  // deterministic. Without a device the voices then advance silently up to that clock, so
  // scheduled starts still come and finished clips still end. Empty function: back to samples.
  void FollowClock(std::function<double()> now);
  // FollowClock on the current engine's realNow.
  void FollowEngineRealTime();

 private:
  friend class AudioSource;
  class Guard {
   public:
    explicit Guard(const AudioMixer& m) : d_(m.device_) { if (d_) d_->Lock(); }
    ~Guard() { if (d_) d_->Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    AudioDevice* d_;
  };

  void Register(detail::AudioChannel* channel);
  void Unregister(detail::AudioChannel* channel);
  // Under the guard: brings a silent, clock-following mixer up to its clock.
  void CatchUp();
  double NowLocked() const;
  // Output frame at which something scheduled for audio time `t` starts (now if t is past).
  std::uint64_t FrameAt(double t) const;
  void MixVoice(detail::AudioVoice& v, float* out, std::size_t frames, float gain, bool loop);
  float* GroupDecibels(std::string_view name);

  int sampleRate_;
  AudioDevice* device_ = nullptr;
  std::function<double()> follow_;
  double followed_ = 0;  // the followed clock's value at the last catch-up
  std::uint64_t mixed_ = 0;
  float musicDb_ = 0, soundsDb_ = 0;
  float musicGain_ = 1, soundsGain_ = 1;
  std::vector<detail::AudioChannel*> channels_;
};

}  // namespace engine
