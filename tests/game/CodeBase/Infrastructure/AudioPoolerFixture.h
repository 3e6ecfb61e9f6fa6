#pragma once
// A pooler with its three players on a mixer that the test drives: each Frame() runs one
// engine frame of 1/8 s and then mixes the 6000 samples that follow it, so the block shows
// what that frame's state sounds like. Music stand-ins are constant levels on the left
// (1/8, 2/8, 3/8, 4/8 for tracks 1-4); sound effects are short blips on the right.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace testsupport {

constexpr double kDt = 0.125;
constexpr std::size_t kBlock = 6000;  // samples per frame at 48 kHz

// A 10 ms blip of `level` on the right channel only.
inline std::shared_ptr<engine::AudioClip> Blip(float level) {
  std::vector<float> s(2 * 480);
  for (std::size_t i = 0; i < 480; ++i) s[2 * i + 1] = level;
  return std::make_shared<engine::AudioClip>("blip", 2, 48000, std::move(s));
}

struct AudioPoolerFixture : ::testing::Test {
  engine::AudioMixer mixer;
  engine::Engine engine;
  engine::AudioClipLoader loader{BLOGGER_TEST_DATA_DIR};
  CodeBase::AudioPooler* pooler = nullptr;
  engine::AudioSource* musicA = nullptr;
  engine::AudioSource* musicB = nullptr;
  engine::AudioSource* sfx = nullptr;
  std::vector<float> block = std::vector<float>(2 * kBlock);

  void SetUp() override {
    using CodeBase::MusicType;
    engine::GameObject& root = engine::GameObject::Create("AudioPooler");
    pooler = &root.AddComponent<CodeBase::AudioPooler>();
    musicA = &Player(root, "MusicA", engine::AudioGroup::Music);
    musicB = &Player(root, "MusicB", engine::AudioGroup::Music);
    sfx = &Player(root, "SFX", engine::AudioGroup::Sounds);
    pooler->_audioMixer = &mixer;
    pooler->_musicA = musicA;
    pooler->_musicB = musicB;
    pooler->_soundSource = sfx;
    pooler->_crossfadeDuration = 0.5f;  // four frames
    pooler->_music = {
        {MusicType::Loading, "audio/music_1.wav", 1.0f},   {MusicType::Spaghetti, "audio/music_2.wav", 1.0f},
        {MusicType::Pump, "audio/music_4.wav", 1.0f},      {MusicType::Guitar, "audio/music_3.wav", 1.0f},
        {MusicType::Dance, "audio/broken.ogg", 1.0f},      {MusicType::Fishing, "audio/missing.ogg", 1.0f},
    };
    pooler->SetClipLoader(loader);
  }

  engine::AudioSource& Player(engine::GameObject& root, const char* name, engine::AudioGroup group) {
    auto& src = engine::GameObject::Create(name, &root).AddComponent<engine::AudioSource>();
    src.SetOutput(&mixer, group);
    return src;
  }

  void Frame() {
    engine.Step(kDt);
    mixer.Mix(block.data(), kBlock);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  float Left(std::size_t i = kBlock - 1) const { return block[2 * i]; }
  float Right(std::size_t i = 0) const { return block[2 * i + 1]; }
  bool Cached(CodeBase::MusicType t) const {
    for (auto& e : pooler->_cache)
      if (e.first == t) return true;
    return false;
  }
  std::vector<CodeBase::MusicType> CacheOrder() const {
    std::vector<CodeBase::MusicType> out;
    for (auto& e : pooler->_cache) out.push_back(e.first);
    return out;
  }
  // Runs frames until the running cross-fade is over (at most two seconds).
  void FinishFade() {
    for (int i = 0; i < 16 && pooler->_xfadeCo.IsRunning(); ++i) Frame();
    ASSERT_FALSE(pooler->_xfadeCo.IsRunning());
  }
};

}  // namespace testsupport
