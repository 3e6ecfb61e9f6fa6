#pragma once
// Plays all music and sound effects. Sound effects are one-shots on one player; music runs on
// two looping players, each new track loaded on demand, started on the audio clock and
// cross-faded against the playing one in real time. Loaded tracks stay in a small cache.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CodeBase/Infrastructure/MusicType.h"
#include "CodeBase/Infrastructure/SoundType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace CodeBase {

class AudioPooler : public engine::Component {
 public:
  struct Sound {
    SoundType soundType = SoundType::Farting;
    std::shared_ptr<const engine::AudioClip> clip;
  };
  struct Music {
    MusicType musicType = MusicType::Loading;
    std::string musicReference;  // asset reference of the clip, loaded on demand
    float musicVolume = 1;       // the track's full volume, 0..1
  };
  // The loaded tracks in the order their loads finished; the oldest is evicted first.
  using ClipCache = std::vector<std::pair<MusicType, std::shared_ptr<engine::AudioClip>>>;

  engine::AudioMixer* _audioMixer = nullptr;
  engine::Ref<engine::AudioSource> _musicA;
  engine::Ref<engine::AudioSource> _musicB;
  float _crossfadeDuration = 0.4f;
  std::vector<Music> _music;
  engine::Ref<engine::AudioSource> _soundSource;
  std::vector<std::shared_ptr<const engine::AudioClip>> _breakSpaghettiClips;
  std::vector<Sound> _sounds;
  std::map<MusicType, engine::AudioClipHandle> _handles;
  ClipCache _cache;
  int _cacheSize = 3;
  bool _isAActive = true;
  engine::RoutineHandle _xfadeCo;
  std::optional<MusicType> _currentType;

  // The asset loader the tracks come through (set with the scene); the pooler keeps its own copy.
  void SetClipLoader(engine::AudioClipLoader loader) { loader_ = std::move(loader); }

  engine::AudioMixer* AudioMixer() const { return _audioMixer; }

  void PlaySound(SoundType soundType);
  void PlayMusic(MusicType musicType);
  void PlaySoundRepeat(SoundType soundType, int repeatCount, float delay);

 private:
  engine::Routine PlayMusicRoutine(MusicType type, Music entry);
  engine::AudioClipHandle PreloadClip(MusicType type, std::string reference);
  void EnsureAudioDataLoaded(const std::shared_ptr<engine::AudioClip>& clip);
  void TrimCacheExcept(MusicType keep);
  engine::Routine PlaySoundRepeatRoutine(SoundType soundType, int repeatCount, float delay);

  void CacheStore(MusicType type, std::shared_ptr<engine::AudioClip> clip);
  void CacheErase(MusicType type);
  engine::AudioSource* Player(const engine::Ref<engine::AudioSource>& player, const char* field);

  std::optional<engine::AudioClipLoader> loader_;
  std::optional<MusicType> requested_;  // the track of the newest cross-fade started
};

}  // namespace CodeBase
