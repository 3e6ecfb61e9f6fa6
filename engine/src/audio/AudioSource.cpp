/*
 * Turns play, stop and volume calls on a component into changes to a channel that the mixer reads.
 * The play calls first check the clip, the mixer, the enabled state and the decoding, and only
 * then take the mixer's Guard, so a slow decode does not hold up mixing. Under the Guard they
 * catch the mixer up and write a voice with its start frame. Without a mixer, settings go straight
 * into the channel.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

AudioSource::AudioSource() : channel_(std::make_unique<detail::AudioChannel>()) {}

AudioSource::~AudioSource() {
  // The mixer holds a raw pointer to the channel, so it must let go before the channel is freed.
  if (channel_->mixer) channel_->mixer->Unregister(channel_.get());
}

void AudioSource::SetOutput(AudioMixer* mixer, AudioGroup group) {
  if (channel_->mixer == mixer) {
    if (mixer) {
      AudioMixer::Guard g(*mixer);
      channel_->group = group;
    } else {
      channel_->group = group;
    }
    return;
  }
  if (channel_->mixer) channel_->mixer->Unregister(channel_.get());
  channel_->group = group;
  if (mixer) mixer->Register(channel_.get());
}

bool AudioSource::CanPlay(const char* what) {
  if (!channel_->mixer) {
    Log::WarningOnce("AudioSource.nomixer." + std::to_string(Slot()),
                     std::string("AudioSource on '") + (IsDestroyed() ? "?" : Owner().Name()) + "': " + what +
                         " with no mixer output; it stays silent");
    return false;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning(std::string("AudioSource on '") + Owner().Name() + "': " + what + " while disabled; ignored");
    return false;
  }
  return true;
}

// A deferred clip is decoded here, on the caller's thread, before its voice reaches the mixer:
// the first play of a clip starts in the same frame as any other, and the audio thread never decodes.
bool AudioSource::Decoded(const AudioClip& clip) {
  if (clip.Decode()) return true;
  Log::WarningOnce("AudioSource.undecodable." + clip.Name(),
                   "AudioSource: " + clip.DecodeError() + "; that clip stays silent");
  return false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves it playing. A different one ends the main voice, while
  // one-shots hold their own clips and go on.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (!channel_->mixer) return;
  AudioMixer::Guard g(*channel_->mixer);
  channel_->main = {};
}

void AudioSource::SetLoop(bool loop) {
  if (!channel_->mixer) {
    channel_->loop = loop;
    return;
  }
  AudioMixer::Guard g(*channel_->mixer);
  channel_->loop = loop;
}

void AudioSource::SetVolume(float volume) {
  // clamp would let NaN through, and it would spread to the mixed output.
  volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (!channel_->mixer) {
    channel_->volume = volume;
    return;
  }
  AudioMixer::Guard g(*channel_->mixer);
  channel_->volume = volume;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play") || !Decoded(*clip_)) return;
  AudioMixer& m = *channel_->mixer;
  AudioMixer::Guard g(m);
  // mixed_ must be current before it is read. If a followed clock had run 0.5 s since the last
  // catch-up, the voice would get an old start frame and soon be half a second in.
  m.CatchUp();
  channel_->main = {clip_, m.mixed_, 0.0, 1.0f, true};
}

void AudioSource::PlayScheduled(double audioTime) {
  if (!clip_ || !CanPlay("PlayScheduled") || !Decoded(*clip_)) return;
  AudioMixer& m = *channel_->mixer;
  AudioMixer::Guard g(m);
  m.CatchUp();
  // The voice is active while it waits, so IsPlaying is true before the start. A time already
  // passed starts at once.
  channel_->main = {clip_, m.FrameAt(audioTime), 0.0, 1.0f, true};
}

void AudioSource::Stop() {
  if (!channel_->mixer) return;
  AudioMixer::Guard g(*channel_->mixer);
  // One-shots are left to play out.
  channel_->main = {};
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("AudioSource.PlayOneShot: no clip");
    return;
  }
  if (!CanPlay("PlayOneShot") || !Decoded(*clip)) return;
  AudioMixer& m = *channel_->mixer;
  AudioMixer::Guard g(m);
  m.CatchUp();
  // Each call adds a voice, so shots overlap. A negative or NaN scale becomes 0; there is no upper
  // limit.
  channel_->shots.push_back({std::move(clip), m.mixed_, 0.0, std::max(0.0f, volumeScale), true});
}

bool AudioSource::IsPlaying() {
  if (!channel_->mixer) return false;
  AudioMixer::Guard g(*channel_->mixer);
  // Lets a clip that has run out on a followed clock end before the answer is read.
  channel_->mixer->CatchUp();
  return channel_->main.active;
}

void AudioSource::Silence() {
  if (!channel_->mixer) return;
  AudioMixer::Guard g(*channel_->mixer);
  channel_->main = {};
  channel_->shots.clear();
}

// A player that leaves the live hierarchy (or is destroyed) goes quiet, one-shots included.
void AudioSource::OnDisable() { Silence(); }

}  // namespace engine
