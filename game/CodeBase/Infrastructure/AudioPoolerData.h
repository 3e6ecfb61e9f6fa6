#pragma once
// What the start-up scene sets on the audio service: the clip of each sound effect, the
// spaghetti-break clips, the tracks with their references and volumes, the cross-fade length
// and the cache size. Clip names are asset references below assets/ ("audio/sfx/click.ogg").
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClipLoader.h"

namespace CodeBase {

class AudioPoolerData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Audio/AudioPoolerData";

  struct SoundClip {
    SoundType soundType = SoundType::Farting;
    std::string clip;
  };

  float _crossfadeDuration = 0.4f;
  int _cacheSize = 3;
  std::vector<AudioPooler::Music> _music;
  std::vector<std::string> _breakSpaghettiClips;
  std::vector<SoundClip> _sounds;

  void Read(engine::AssetReader& reader) override;

  // Sets the pooler's editor fields. The sound clips come through `loader` deferred: each is read
  // and decoded when it first plays (one that cannot be is logged then and stays silent).
  void ApplyTo(AudioPooler& pooler, const engine::AudioClipLoader& loader) const;
};

}  // namespace CodeBase
