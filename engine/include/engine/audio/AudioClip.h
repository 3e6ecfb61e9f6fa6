#pragma once
// A decoded sound: interleaved float samples in -1..1 at the clip's own rate.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  std::size_t Frames() const { return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0; }
  double Length() const { return sampleRate_ > 0 ? static_cast<double>(Frames()) / sampleRate_ : 0.0; }
  const std::vector<float>& Samples() const { return samples_; }

  // Our loader decodes a clip completely when it loads, so its audio data is always there.
  // The service that asks before playing a track gets a truthful answer all the same.
  bool PreloadAudioData() const { return true; }
  bool IsAudioDataLoaded() const { return !samples_.empty(); }
  bool LoadAudioData() const { return IsAudioDataLoaded(); }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
