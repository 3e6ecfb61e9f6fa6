/*
 * Plays one-shot effects on one player and cross-fades music between two. PlayMusic checks the
 * track, stops a running fade and starts PlayMusicRoutine, which gets the clip from PreloadClip,
 * fades it in on the player not marked active and flips _isAActive at the end. _handles holds the
 * load handles and _cache the finished clips; TrimCacheExcept drops a track from both together.
 * requested_ tells a load that finishes late whether its track is still wanted, so it is set
 * before the routine starts.
 */
#include "CodeBase/Infrastructure/AudioPooler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace CodeBase {

using engine::AudioClipHandle;
using engine::AudioSource;
using engine::LoadStatus;

namespace {
constexpr double kScheduleAhead = 0.05;  // the new track starts this far ahead on the audio clock
constexpr float kMinCrossfade = 0.01f;
}  // namespace

AudioSource* AudioPooler::Player(const engine::Ref<AudioSource>& player, const char* field) {
  if (AudioSource* p = player.Get()) return p;
  engine::Log::WarningOnce(std::string("AudioPooler.") + field,
                           std::string("AudioPooler: ") + field + " is missing; that sound stays silent");
  return nullptr;
}

void AudioPooler::PlaySound(SoundType soundType) {
  std::shared_ptr<const engine::AudioClip> clip;
  if (soundType == SoundType::Spaghetti) {
    if (_breakSpaghettiClips.empty()) return;
    const int i = engine::Random::Shared().Range(0, static_cast<int>(_breakSpaghettiClips.size()));
    clip = _breakSpaghettiClips[static_cast<std::size_t>(i)];
  } else {
    auto it = std::find_if(_sounds.begin(), _sounds.end(), [&](const Sound& s) { return s.soundType == soundType; });
    if (it == _sounds.end()) return;
    clip = it->clip;
  }
  if (!clip) return;
  if (AudioSource* source = Player(_soundSource, "_soundSource")) source->PlayOneShot(clip);
}

void AudioPooler::PlayMusic(MusicType musicType) {
  auto it = std::find_if(_music.begin(), _music.end(), [&](const Music& m) { return m.musicType == musicType; });
  if (it == _music.end() || it->musicReference.empty()) return;
  if (!loader_) {
    engine::Log::WarningOnce("AudioPooler.loader", "AudioPooler: no clip loader; the music stays silent");
    return;
  }
  if (!loader_->IsValidKey(it->musicReference)) return;
  // An interrupted cross-fade stays where it is: both players keep their volumes.
  if (_xfadeCo.IsRunning()) _xfadeCo.Stop();
  requested_ = musicType;
  // The entry is passed by value, so the suspended routine keeps no pointer into _music, which may
  // be refilled meanwhile.
  _xfadeCo = StartRoutine(PlayMusicRoutine(musicType, *it));
}

engine::Routine AudioPooler::PlayMusicRoutine(MusicType type, Music entry) {
  AudioClipHandle handle = PreloadClip(type, entry.musicReference);
  while (!handle.IsDone()) {
    // A handle that turns invalid while loading ends the routine before either player has been
    // touched.
    if (!handle.IsValid()) co_return;
    co_await engine::NextFrame();
  }
  std::shared_ptr<engine::AudioClip> clip = handle.Result();
  if (!clip) co_return;  // a failed load: the music goes on as it was

  // _isAActive only flips when a cross-fade finishes, so an interrupted one hands its
  // half-faded-in player to the next track.
  engine::Ref<AudioSource> nextRef = _isAActive ? _musicB : _musicA;
  engine::Ref<AudioSource> currRef = _isAActive ? _musicA : _musicB;
  AudioSource* next = Player(nextRef, _isAActive ? "_musicB" : "_musicA");
  if (!next) co_return;
  next->Stop();
  next->SetClip(clip);
  next->SetLoop(true);
  // Silent before it is scheduled, so the track cannot sound at the player's previous volume
  // before the first fade step.
  next->SetVolume(0);
  engine::AudioMixer* mixer = next->Mixer() ? next->Mixer() : _audioMixer;
  next->PlayScheduled((mixer ? mixer->AudioTime() : 0.0) + kScheduleAhead);

  // The lower bound keeps the division by dur below from dividing by zero when the duration is set
  // to 0.
  const float dur = std::max(_crossfadeDuration, kMinCrossfade);
  const float target = std::clamp(entry.musicVolume, 0.0f, 1.0f);
  // The fade-out begins at the actual volume, which an interrupted fade may have left below full.
  // With start 0.8, target 0.5 and dur 0.4, after 0.1 s k is 0.25: the new track is at 0.125 and
  // the old one at 0.6.
  const float start = currRef ? currRef->Volume() : 0.0f;
  float t = 0;
  while (t < dur) {
    t += static_cast<float>(engine::Engine::Current().Frame().realDelta);
    const float k = std::clamp(t / dur, 0.0f, 1.0f);
    // Both refs are resolved again on each pass, because a player can be destroyed while the
    // routine is suspended.
    if (AudioSource* n = nextRef.Get()) n->SetVolume(k * target);
    if (AudioSource* c = currRef.Get()) c->SetVolume(start + k * (0 - start));
    co_await engine::NextFrame();
  }
  if (AudioSource* n = nextRef.Get()) n->SetVolume(target);
  if (AudioSource* c = currRef.Get()) {
    c->Stop();
    c->SetClip(nullptr);
  }
  // Flipped only now that the old player is stopped and empty, which makes it the target of the
  // next track.
  _isAActive = !_isAActive;
  _currentType = type;
  TrimCacheExcept(type);
  _xfadeCo = {};
}

// Reuses a finished load, otherwise starts a new one and stores its handle under the track. It
// uses loader_ unchecked, so callers must have made sure it is set, as PlayMusic does.
AudioClipHandle AudioPooler::PreloadClip(MusicType type, std::string reference) {
  auto found = _handles.find(type);
  if (found != _handles.end() && found->second.IsValid() && found->second.Status() == LoadStatus::Succeeded) {
    EnsureAudioDataLoaded(found->second.Result());
    return found->second;
  }
  // A load still running or one that failed is let go before its replacement starts.
  if (found != _handles.end()) found->second.Release();
  AudioClipHandle handle = loader_->LoadClipAsync(std::move(reference));
  _handles[type] = handle;
  engine::Ref<AudioPooler> self(this);
  handle.Completed([self, type](AudioClipHandle done) {
    AudioPooler* pooler = self.Get();
    if (!pooler) return;
    auto h = pooler->_handles.find(type);
    // A later PreloadClip for the same track may have replaced the handle; this load then releases
    // only itself and leaves the newer entry alone.
    const bool stored = h != pooler->_handles.end() && h->second.SameLoad(done);
    if (!stored || pooler->requested_ != type) {
      // A newer request for another track came first: this track is not wanted any more.
      if (stored) pooler->_handles.erase(h);
      done.Release();
      return;
    }
    if (done.Status() == LoadStatus::Succeeded && done.Result()) {
      pooler->EnsureAudioDataLoaded(done.Result());
      pooler->CacheStore(type, done.Result());
    }
  });
  return handle;
}

void AudioPooler::EnsureAudioDataLoaded(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && !clip->PreloadAudioData()) clip->LoadAudioData();
}

void AudioPooler::CacheStore(MusicType type, std::shared_ptr<engine::AudioClip> clip) {
  // Erasing first keeps one entry per track and moves a reloaded one to the newest end.
  CacheErase(type);
  _cache.emplace_back(type, std::move(clip));
}

void AudioPooler::CacheErase(MusicType type) {
  std::erase_if(_cache, [&](const auto& entry) { return entry.first == type; });
}

// Evicts from the oldest end until the limit holds, passing over the track now playing. With limit
// 3 and Loading, Spaghetti, Guitar, Pump cached, keeping Pump evicts Loading. With limit 0 the
// kept track still stays, so the cache can remain one above the limit.
void AudioPooler::TrimCacheExcept(MusicType keep) {
  const auto limit = static_cast<std::size_t>(std::max(_cacheSize, 0));
  if (_cache.size() <= limit) return;
  // The types are copied because CacheErase changes _cache during the loop.
  std::vector<MusicType> snapshot;
  for (const auto& entry : _cache) snapshot.push_back(entry.first);
  for (MusicType type : snapshot) {
    if (_cache.size() <= limit) break;
    if (type == keep) continue;
    auto h = _handles.find(type);
    if (h != _handles.end()) {
      if (h->second.IsValid()) h->second.Release();
      _handles.erase(h);
    }
    CacheErase(type);
  }
}

void AudioPooler::PlaySoundRepeat(SoundType soundType, int repeatCount, float delay) {
  StartRoutine(PlaySoundRepeatRoutine(soundType, repeatCount, delay));
}

// A count of zero or less plays nothing. The first sound comes at once, and the delay also runs
// after the last one.
engine::Routine AudioPooler::PlaySoundRepeatRoutine(SoundType soundType, int repeatCount, float delay) {
  while (repeatCount > 0) {
    PlaySound(soundType);
    co_await engine::WaitSeconds(delay, engine::TimeDomain::Game);
    repeatCount -= 1;
  }
}

}  // namespace CodeBase
