#pragma once
// A player: one clip of its own (looped or not, started now or on the audio clock) plus any
// number of one-shots that overlap freely. It routes into one group of a mixer.
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // Where the player's sound goes. Without a mixer it stays silent and says so once.
  void SetOutput(AudioMixer* mixer, AudioGroup group);
  AudioMixer* Mixer() const { return channel_->mixer; }
  AudioGroup Group() const { return channel_->group; }

  void SetClip(std::shared_ptr<const AudioClip> clip);  // a new clip stops the old one
  std::shared_ptr<const AudioClip> Clip() const { return clip_; }
  void SetLoop(bool loop);
  bool Loop() const { return channel_->loop; }
  void SetVolume(float volume);  // clamped to 0..1
  float Volume() const { return channel_->volume; }

  void Play();                        // own clip from its start, at once
  void PlayScheduled(double audioTime);  // own clip on the exact sample of that audio time
  void Stop();                        // own clip only; one-shots play out
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Own clip playing or scheduled.
  bool IsPlaying();

  void OnDisable() override;

 private:
  bool CanPlay(const char* what);
  static bool Decoded(const AudioClip& clip);
  void Silence();

  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<detail::AudioChannel> channel_;
};

}  // namespace engine
