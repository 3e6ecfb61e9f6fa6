/*
 * Adds the voices of the registered channels into one interleaved stereo buffer and keeps time by
 * counting the frames mixed. Mix works out each channel's gain, MixVoice adds each voice, and only
 * then does mixed_ move on; voice start frames are measured against that count. With a followed
 * clock and no device, CatchUp calls Mix without a buffer, so voices advance in silence up to the
 * clock's time. Neither of the two takes the Guard itself: CatchUp is called with it already held.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine {

namespace {
constexpr std::string_view kMusicParam = "MusicVolume";
constexpr std::string_view kSoundsParam = "SoundsVolume";
}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

// Channels are not owned here. Clearing their back pointers lets a source that outlives the mixer
// find none, instead of unregistering from a dead one.
AudioMixer::~AudioMixer() {
  Guard g(*this);
  for (detail::AudioChannel* c : channels_) c->mixer = nullptr;
  channels_.clear();
}

AudioMixer& AudioMixer::Main() { return Engine::CurrentContext("AudioMixer::Main").mixer; }

// 0 dB gives 1, 20 dB gives 10 and -80 dB gives 0.0001, which is very quiet but not zero.
float AudioMixer::DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

float* AudioMixer::GroupDecibels(std::string_view name) {
  if (name == kMusicParam) return &musicDb_;
  if (name == kSoundsParam) return &soundsDb_;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  float* db = GroupDecibels(name);
  if (!db) {
    Log::Warning("AudioMixer: no exposed parameter '" + std::string(name) + "'");
    return false;
  }
  // NaN fails both range comparisons below, so it would get past the clamp and into the gains.
  if (std::isnan(decibels)) {
    Log::Warning("AudioMixer: '" + std::string(name) + "' set to NaN; ignored");
    return false;
  }
  if (decibels < kMinDecibels || decibels > kMaxDecibels) {
    Log::Warning(Log::Format("AudioMixer: '{0}' = {1} dB is outside -80..20; clamped", name, decibels));
    decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  }
  Guard g(*this);
  *db = decibels;
  musicGain_ = DecibelsToGain(musicDb_);
  soundsGain_ = DecibelsToGain(soundsDb_);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  float* db = const_cast<AudioMixer*>(this)->GroupDecibels(name);
  if (!db) {
    Log::Warning("AudioMixer: no exposed parameter '" + std::string(name) + "'");
    return false;
  }
  decibels = *db;
  return true;
}

void AudioMixer::SetSampleRate(int sampleRate) {
  Guard g(*this);
  // Time is mixed_ / sampleRate_, so a later change would make it jump: 48000 frames are one
  // second at 48000 but two at 24000.
  if (sampleRate <= 0 || mixed_ != 0) {
    Log::Warning("AudioMixer: sample rate can change only before mixing starts");
    return;
  }
  sampleRate_ = sampleRate;
}

void AudioMixer::AttachDevice(AudioDevice* device) { device_ = device; }

void AudioMixer::FollowClock(std::function<double()> now) {
  Guard g(*this);
  follow_ = std::move(now);
  // Following starts from the clock's present value, so time before this call is not mixed. An
  // empty function goes back to counting samples.
  followed_ = follow_ ? follow_() : 0.0;
}

void AudioMixer::FollowEngineRealTime() {
  FollowClock([] { return Engine::HasCurrent() ? Engine::Current().Frame().realNow : 0.0; });
}

double AudioMixer::NowLocked() const {
  if (follow_) return follow_();
  return static_cast<double>(mixed_) / sampleRate_;
}

void AudioMixer::CatchUp() {
  if (!follow_ || device_) return;
  const double now = follow_();
  if (!(now > followed_)) {
    if (now < followed_) followed_ = now;  // a new clock (another engine) starts over from here
    return;
  }
  // Both ends are rounded, not the difference, so short steps add up without drift. At 48000,
  // steps to 0.00001 s and 0.00002 s end at frames 0 and 1; each step's own 0.48 frames would
  // round to nothing.
  const auto from = std::llround(followed_ * sampleRate_);
  const auto to = std::llround(now * sampleRate_);
  followed_ = now;
  if (to > from) Mix(nullptr, static_cast<std::size_t>(to - from));
}

double AudioMixer::AudioTime() {
  Guard g(*this);
  CatchUp();
  return NowLocked();
}

std::uint64_t AudioMixer::FramesMixed() {
  Guard g(*this);
  CatchUp();
  return mixed_;
}

std::uint64_t AudioMixer::FrameAt(double t) const {
  // On our own sample clock the frame is exact; on a followed clock it is counted from now.
  if (follow_) {
    const double ahead = t - follow_();
    // A time that has passed, or NaN, means the next frame to be mixed. Half a second ahead at
    // 48000 gives mixed_ + 24000.
    if (!(ahead > 0)) return mixed_;
    return mixed_ + static_cast<std::uint64_t>(std::llround(ahead * sampleRate_));
  }
  const double at = t * sampleRate_;
  if (!(at > static_cast<double>(mixed_))) return mixed_;
  return std::max(static_cast<std::uint64_t>(std::llround(at)), mixed_);
}

void AudioMixer::Register(detail::AudioChannel* channel) {
  Guard g(*this);
  // Only the pointer is kept, so the channel must stay at its address until Unregister.
  channels_.push_back(channel);
  channel->mixer = this;
}

void AudioMixer::Unregister(detail::AudioChannel* channel) {
  Guard g(*this);
  std::erase(channels_, channel);
  channel->mixer = nullptr;
}

void AudioMixer::MixVoice(detail::AudioVoice& v, float* out, std::size_t frames, float gain, bool loop) {
  if (!v.active || !v.clip) return;
  std::size_t first = 0;
  // A voice may start inside a block: with mixed_ at 1000, a start at 1100 and 256 frames, the
  // first 100 frames are skipped. A start at 1256 or later waits for another block.
  if (v.startFrame > mixed_) {
    const std::uint64_t wait = v.startFrame - mixed_;
    if (wait >= frames) return;
    first = static_cast<std::size_t>(wait);
  }
  const AudioClip& clip = *v.clip;
  const std::size_t len = clip.Frames();
  if (len == 0) {
    v.active = false;
    return;
  }
  // Clip frames per output frame: a 24000 clip in a 48000 mixer moves by 0.5.
  const double step = static_cast<double>(clip.SampleRate()) / sampleRate_;
  const double flen = static_cast<double>(len);
  if (!out) {  // silent advance
    v.position += step * static_cast<double>(frames - first);
    if (v.position >= flen) {
      if (loop) v.position = std::fmod(v.position, flen);
      else v.active = false;
    }
    return;
  }
  const float* s = clip.Samples().data();
  const int ch = clip.Channels();
  // A mono clip feeds both sides; channels past the second are not heard.
  const std::size_t right = ch > 1 ? 1 : 0;
  const bool sameRate = clip.SampleRate() == sampleRate_;
  for (std::size_t i = first; i < frames; ++i) {
    if (v.position >= flen) {
      if (!loop) {
        v.active = false;
        return;
      }
      // fmod keeps the overshoot, so a loop stays in step: in a clip of 1000 frames, 1000.5
      // becomes 0.5.
      v.position = std::fmod(v.position, flen);
    }
    const auto i0 = static_cast<std::size_t>(v.position);
    const float* a = s + i0 * static_cast<std::size_t>(ch);
    float l = a[0], r = a[right];
    if (!sameRate) {
      // Linear interpolation towards the next frame (the first one again when looping).
      const auto frac = static_cast<float>(v.position - static_cast<double>(i0));
      std::size_t i1 = i0 + 1;
      // Without a loop the last frame blends with itself, so nothing past the end is read.
      if (i1 >= len) i1 = loop ? 0 : i0;
      const float* b = s + i1 * static_cast<std::size_t>(ch);
      l += (b[0] - l) * frac;
      r += (b[right] - r) * frac;
    }
    out[2 * i] += l * gain;
    out[2 * i + 1] += r * gain;
    v.position += step;
  }
  // A voice that ends exactly with the block is closed now, so it does not count as playing until
  // the next one.
  if (v.position >= flen && !loop) v.active = false;
}

void AudioMixer::Mix(float* out, std::size_t frames) {
  if (out) std::memset(out, 0, frames * kOutputChannels * sizeof(float));
  for (detail::AudioChannel* c : channels_) {
    const float groupGain = c->group == AudioGroup::Music ? musicGain_ : soundsGain_;
    const float gain = groupGain * c->volume;
    MixVoice(c->main, out, frames, gain, c->loop);
    for (detail::AudioVoice& shot : c->shots) MixVoice(shot, out, frames, gain * shot.scale, false);
    std::erase_if(c->shots, [](const detail::AudioVoice& v) { return !v.active; });
  }
  // Voices are summed and a group's gain can reach 10, so the total may leave the -1 to 1 range.
  if (out)
    for (std::size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  mixed_ += frames;
}

}  // namespace engine
