/*
 * Follows the audio table from JSON text to audible sound. The shipped document is loaded as it
 * stands or with a few fields edited, and the loader's errors and warnings are compared with what
 * the edit should cause. An error fails the load, while a warning still yields a usable asset.
 * Good data is then applied to a pooler, whose clips are decoded only when needed.
 */
#include "CodeBase/Infrastructure/AudioPoolerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Lines.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

using namespace CodeBase;
using nlohmann::json;

namespace {

// The document is turned back into text, so an edited one takes the same path through the parser
// as a file would. The kind is registered before loading, and the name given here is the one that
// error messages start with.
engine::AssetLoadResult Load(const json& doc) {
  engine::AssetLoader loader;
  loader.RegisterKind<AudioPoolerData>(AudioPoolerData::kKind);
  return loader.LoadTexts({{"AudioPooler.json", doc.dump()}});
}

// Reads the file anew on each call, so a test can edit its copy without affecting another. If the
// file cannot be opened the text is empty, and json::parse throws, which fails the test.
json Shipped() {
  std::ifstream in(std::string(BLOGGER_ASSETS_DIR) + "/data/AudioPooler.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

using testsupport::Joined;

}  // namespace

TEST(AudioPoolerDataTest, ShippedTablesGiveEverySoundAndTrackAClip) {
  engine::Engine engine;
  auto result = Load(Shipped());
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  EXPECT_TRUE(result.warnings.empty()) << Joined(result.warnings);
  const AudioPoolerData* data = result.assets->First<AudioPoolerData>();
  ASSERT_NE(data, nullptr);

  auto& pooler = engine::GameObject::Create("AudioPooler").AddComponent<AudioPooler>();
  const engine::AudioClipLoader loader(BLOGGER_ASSETS_DIR);
  engine::LogCapture log;
  data->ApplyTo(pooler, loader);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(pooler._sounds.size(), 18u);
  // Nothing is decoded until a clip first plays.
  for (const AudioPooler::Sound& s : pooler._sounds) EXPECT_FALSE(s.clip && s.clip->IsDecoded()) << s.clip->Name();
  // A separate loop, so that asking for lengths cannot disturb the check above that nothing is
  // decoded yet.
  for (const AudioPooler::Sound& s : pooler._sounds) {
    ASSERT_TRUE(s.clip) << static_cast<int>(s.soundType);
    EXPECT_GT(s.clip->Length(), 0.03) << s.clip->Name();
    EXPECT_LT(s.clip->Length(), 2.0) << s.clip->Name();
  }
  ASSERT_GE(pooler._breakSpaghettiClips.size(), 3u);
  for (auto& clip : pooler._breakSpaghettiClips) EXPECT_TRUE(clip);
  ASSERT_EQ(pooler._music.size(), 6u);
  for (const AudioPooler::Music& m : pooler._music) {
    // A music entry holds only a path, not a clip, so each track is loaded here to prove that it
    // exists and decodes.
    engine::DecodeResult track = loader.LoadClipNow(m.musicReference);
    ASSERT_TRUE(track.clip) << track.error;
    EXPECT_GE(track.clip->Length(), 8.0) << m.musicReference;  // a loop of 8 to 16 s
    EXPECT_LE(track.clip->Length(), 16.01) << m.musicReference;
  }
}

// Every sound type, played for the first time on the shipped clips, sounds in the frame of its
// request: the deferred decoding happens within the call, on the manual clock.
TEST(AudioPoolerDataTest, FirstPlayOfEverySoundReachesTheMixerWithinAFrame) {
  engine::Engine engine;
  auto result = Load(Shipped());
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  const AudioPoolerData* data = result.assets->First<AudioPoolerData>();
  ASSERT_NE(data, nullptr);

  engine::AudioMixer mixer;
  mixer.FollowEngineRealTime();
  auto& obj = engine::GameObject::Create("AudioPooler");
  auto& pooler = obj.AddComponent<AudioPooler>();
  auto& sounds = engine::GameObject::Create("Sounds", &obj).AddComponent<engine::AudioSource>();
  sounds.SetOutput(&mixer, engine::AudioGroup::Sounds);
  pooler._soundSource = &sounds;
  pooler._audioMixer = &mixer;
  data->ApplyTo(pooler, engine::AudioClipLoader(BLOGGER_ASSETS_DIR));

  constexpr double kFrame = 1.0 / 60;
  // At 48 kHz this is 800 samples, and the block holds 1600 floats because left and right are
  // interleaved.
  const auto frameSamples = static_cast<std::size_t>(mixer.SampleRate() / 60);
  std::vector<float> block(2 * frameSamples);
  // Walks the enum by number from 0 up to and including FishingSuccess; a type numbered after it
  // would not be played here.
  for (int t = 0; t <= static_cast<int>(SoundType::FishingSuccess); ++t) {
    // Two seconds of quiet between sounds: every earlier one has ended.
    for (int i = 0; i < 120; ++i) {
      // 120 frames of 1/60 s make 2 s, and the test above keeps each shipped sound shorter than
      // that, so what is heard later can only be the new sound.
      engine.Step(kFrame);
      mixer.Mix(block.data(), frameSamples);
    }
    engine.Step(kFrame);
    // The request falls between two steps, and the one step and one block that follow are all the
    // time the sound gets. A clip still waiting to be decoded would leave that block silent.
    pooler.PlaySound(static_cast<SoundType>(t));
    engine.Step(kFrame);
    mixer.Mix(block.data(), frameSamples);
    float loudest = 0;
    // The peak is taken over both channels, so a sound on one side only still counts.
    for (float s : block) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.001f) << "sound " << t << " is not heard within a frame of its first play";
  }
}

TEST(AudioPoolerDataTest, BadFieldsAreNamedWithFileAndField) {
  // Each edit breaks one field of a fresh copy. The error is a fragment searched for in the joined
  // messages, so it need not be a whole line, and other messages may appear beside it.
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    const char* error;
  } cases[] = {
      {"unknown sound", [](json& d) { d["_sounds"][0]["soundType"] = "Burp"; }, "AudioPooler.json: _sounds[0].soundType"},
      {"missing clip", [](json& d) { d["_sounds"][2]["clip"] = "audio/sfx/nothing.ogg"; }, "_sounds[2].clip: no audio clip"},
      {"no clip", [](json& d) { d["_sounds"][1].erase("clip"); }, "_sounds[1].clip: missing"},
      {"outside assets", [](json& d) { d["_music"][0]["musicReference"] = "../CMakeLists.txt"; }, "_music[0].musicReference"},
      {"spaghetti", [](json& d) { d["_breakSpaghettiClips"][1] = "audio/sfx/spaghetti_9.ogg"; }, "_breakSpaghettiClips[1]"},
      {"music number", [](json& d) { d["_music"][2]["musicType"] = 9; }, "_music[2].musicType"},
      {"not a list", [](json& d) { d["_sounds"] = "all"; }, "_sounds: expected a list"},
  };
  for (const Case& c : cases) {
    json doc = Shipped();
    c.edit(doc);
    // Captures what is logged during the load; the assertions below look only at the returned
    // result.
    engine::LogCapture log;
    auto result = Load(doc);
    ASSERT_FALSE(result.Ok()) << c.what;
    EXPECT_NE(Joined(result.errors).find(c.error), std::string::npos) << c.what << ":\n" << Joined(result.errors);
  }
}

TEST(AudioPoolerDataTest, GapsAndOutOfRangeValuesOnlyWarn) {
  json doc = Shipped();
  doc["_crossfadeDuration"] = 5;
  doc["_cacheSize"] = 0;
  // The volume is changed at index 1 and the music entry erased at index 5, so the erasure does
  // not shift the index that the warning names.
  doc["_music"][1]["musicVolume"] = 1.5;
  doc["_sounds"].erase(doc["_sounds"].begin());  // no Farting
  doc["_music"].erase(doc["_music"].begin() + 5);  // no Fishing
  engine::LogCapture log;
  auto result = Load(doc);
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  const std::string warnings = Joined(result.warnings);
  for (const char* w : {"_crossfadeDuration", "_cacheSize", "_music[1].musicVolume", "no entry for Farting",
                        "no entry for Fishing"})
    EXPECT_NE(warnings.find(w), std::string::npos) << w << ":\n" << warnings;
  // The odd values come through as written: 5 and 0 are neither clamped nor replaced by defaults.
  const AudioPoolerData* data = result.assets->First<AudioPoolerData>();
  EXPECT_FLOAT_EQ(data->_crossfadeDuration, 5.0f);  // the pooler copes with any of these
  EXPECT_EQ(data->_cacheSize, 0);
}
