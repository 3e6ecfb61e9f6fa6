#pragma once
// A sound: interleaved float samples in -1..1 at the clip's own rate. A clip is either decoded
// when it is made, or deferred: its file is read and decoded the first time it is played or
// asked about, so clips that are never played cost neither time nor memory.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // What a deferred clip's source gives: the decoded clip, or null and why.
  using Source = std::function<std::shared_ptr<AudioClip>(std::string& error)>;

  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  AudioClip(std::string name, Source source);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // The format and the samples decode a deferred clip first (once, on whichever thread asks).
  int Channels() const { return Ready().channels_; }
  int SampleRate() const { return Ready().sampleRate_; }
  std::size_t Frames() const {
    const AudioClip& c = Ready();
    return c.channels_ > 0 ? c.samples_.size() / static_cast<std::size_t>(c.channels_) : 0;
  }
  double Length() const {
    const AudioClip& c = Ready();
    return c.sampleRate_ > 0 ? static_cast<double>(Frames()) / c.sampleRate_ : 0.0;
  }
  const std::vector<float>& Samples() const { return Ready().samples_; }

  // Decodes a deferred clip now; true when it has samples. A failure is kept: the clip stays
  // silent and DecodeError() says why.
  bool Decode() const { return !Ready().samples_.empty(); }
  const std::string& DecodeError() const {
    Ready();
    return error_;
  }
  // Whether the samples are there without decoding anything.
  bool IsDecoded() const { return decoded_.load(std::memory_order_acquire); }

  // A clip made decoded preloads its audio data; a deferred one loads it when first played.
  bool PreloadAudioData() const { return !deferred_; }
  bool IsAudioDataLoaded() const { return IsDecoded() && !samples_.empty(); }
  bool LoadAudioData() const { return Decode(); }

 private:
  const AudioClip& Ready() const;

  std::string name_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::vector<float> samples_;
  Source source_;
  bool deferred_ = false;
  mutable std::once_flag once_;
  mutable std::atomic<bool> decoded_{false};
  mutable std::string error_;
};

}  // namespace engine
