#include "CodeBase/Infrastructure/AudioPoolerData.h"

#include "CodeBase/Infrastructure/GameData.h"
#include "engine/Log.h"
#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {

const std::initializer_list<std::string_view> kSoundNames = {
    "Farting", "Spaghetti", "PumpUp",      "Guitar",       "GuitarFail", "CounterAdd", "LikeAdd",
    "Click",   "Victory",   "DanceFail",   "DanceSuccess", "Buy",        "NoMoney",    "BoosterGive",
    "BoosterApply", "Message", "Claim",    "LevelUp",      "FishingSuccess"};
const std::initializer_list<std::string_view> kMusicNames = {"Loading", "Spaghetti", "Guitar",
                                                                 "Pump",    "Dance",     "Fishing"};

std::string_view NameOf(std::initializer_list<std::string_view> names, int i) { return *(names.begin() + i); }

// A clip name must be a readable reference below the run's assets root, of a file the decoder
// takes: a damaged clip stops start-up here instead of playing as silence (or worse) later.
// The names are checked as they are read; the decoding checks run together at the end.
struct ClipChecks {
  engine::AudioClipLoader clips{AssetsRoot().string()};
  std::vector<std::string> fields, keys;

  void Add(engine::AssetReader& r, const std::string& field, const std::string& name) {
    if (name.empty()) r.Error(field, "missing (the name of an audio clip)");
    else if (!clips.IsValidKey(name)) r.Error(field, "no audio clip named \"" + name + "\"");
    else {
      fields.push_back(field);
      keys.push_back(name);
    }
  }
  void Finish(engine::AssetReader& r) const {
    const std::vector<std::string> why = clips.CheckClips(keys);
    for (std::size_t i = 0; i < why.size(); ++i)
      if (!why[i].empty()) r.Error(fields[i], "the audio clip cannot be played: " + why[i]);
  }
};

}  // namespace

void AudioPoolerData::Read(engine::AssetReader& r) {
  ClipChecks checks;
  _crossfadeDuration = r.Float("_crossfadeDuration", 0.4f, 0.05f, 2.0f);
  _cacheSize = r.Int("_cacheSize", 3, 1, 6);
  int index = 0;
  _music = r.List<AudioPooler::Music>("_music", [&](engine::AssetReader& item) {
    AudioPooler::Music m;
    m.musicType = item.Enum<MusicType>("musicType", MusicType::Loading, kMusicNames);
    m.musicReference = item.String("musicReference");
    checks.Add(r, "_music[" + std::to_string(index++) + "].musicReference", m.musicReference);
    m.musicVolume = item.Float("musicVolume", 1.0f, 0.0f, 1.0f);
    return m;
  });
  _breakSpaghettiClips = r.StringList("_breakSpaghettiClips");
  for (std::size_t i = 0; i < _breakSpaghettiClips.size(); ++i)
    checks.Add(r, "_breakSpaghettiClips[" + std::to_string(i) + "]", _breakSpaghettiClips[i]);
  index = 0;
  _sounds = r.List<SoundClip>("_sounds", [&](engine::AssetReader& item) {
    SoundClip s;
    s.soundType = item.Enum<SoundType>("soundType", SoundType::Farting, kSoundNames);
    s.clip = item.String("clip");
    checks.Add(r, "_sounds[" + std::to_string(index++) + "].clip", s.clip);
    return s;
  });
  checks.Finish(r);

  // The game plays every sound and every track; one without an entry would stay silent.
  for (int t = 0; t < static_cast<int>(kSoundNames.size()); ++t) {
    if (static_cast<SoundType>(t) == SoundType::Spaghetti) continue;
    bool found = false;
    for (const SoundClip& s : _sounds) found = found || s.soundType == static_cast<SoundType>(t);
    if (!found) r.Warning("_sounds", "no entry for " + std::string(NameOf(kSoundNames, t)));
  }
  if (_breakSpaghettiClips.empty()) r.Warning("_breakSpaghettiClips", "empty: the spaghetti sound stays silent");
  for (int t = 0; t < static_cast<int>(kMusicNames.size()); ++t) {
    bool found = false;
    for (const AudioPooler::Music& m : _music) found = found || m.musicType == static_cast<MusicType>(t);
    if (!found) r.Warning("_music", "no entry for " + std::string(NameOf(kMusicNames, t)));
  }
}

void AudioPoolerData::ApplyTo(AudioPooler& pooler, const engine::AudioClipLoader& loader) const {
  // Each clip is read and decoded when it first sounds; the data load has already checked it.
  pooler._crossfadeDuration = _crossfadeDuration;
  pooler._cacheSize = _cacheSize;
  pooler._music = _music;
  pooler._breakSpaghettiClips.clear();
  for (const std::string& key : _breakSpaghettiClips) pooler._breakSpaghettiClips.push_back(loader.LoadClipDeferred(key));
  pooler._sounds.clear();
  for (const SoundClip& s : _sounds) pooler._sounds.push_back({s.soundType, loader.LoadClipDeferred(s.clip)});
}

}  // namespace CodeBase
