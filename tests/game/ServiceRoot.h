#pragma once
// The service root as a content scene finds it: balancing data, a save service over a memory
// store, an advertisement wrapper on a fake layer (with advertisements off unless a test turns
// them on), and an audio service whose sound effects can be counted. Each tracked sound is a short
// blip on its own power of eight, so the first mixed sample after a frame is a base-8 number
// whose digits count the sounds played since the last look (up to seven of each).
#include <array>
#include <memory>
#include <vector>

#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/services/Services.h"
#include "fakes/FakeAdsService.h"

namespace testsupport {

inline constexpr std::array kTrackedSounds{CodeBase::SoundType::CounterAdd, CodeBase::SoundType::LikeAdd,
                                           CodeBase::SoundType::LevelUp,    CodeBase::SoundType::BoosterGive,
                                           CodeBase::SoundType::BoosterApply, CodeBase::SoundType::Click};

class ServiceRoot {
 public:
  // Builds the root and runs the frame (of `firstFrame` seconds) on which it claims the instance.
  // Levels default to thresholds 100, 300 and 600 with factors 1, 1.5 and 2.
  explicit ServiceRoot(double firstFrame = 1.0 / 60) {
    engine::PreferenceStore::SetShared(store);
    configs.levels = {{100, 1.0f}, {300, 1.5f}, {600, 2.0f}};
    configs.viewsToMoney = 20;
    auto& rootObj = engine::GameObject::Create("Bootstrap");
    root = &rootObj.AddComponent<CodeBase::Bootstrap>();
    auto& poolerObj = engine::GameObject::Create("AudioPooler", &rootObj);
    pooler = &poolerObj.AddComponent<CodeBase::AudioPooler>();
    auto& sfx = engine::GameObject::Create("SFX", &poolerObj).AddComponent<engine::AudioSource>();
    sfx.SetOutput(&mixer, engine::AudioGroup::Sounds);
    pooler->_soundSource = &sfx;
    sfx_ = &sfx;
    float level = 1.0f;
    for (CodeBase::SoundType type : kTrackedSounds) {
      level /= 8;
      std::vector<float> samples(2 * kBlip, level);
      pooler->_sounds.push_back({type, std::make_shared<engine::AudioClip>("blip", 2, 48000, std::move(samples))});
    }
    root->_audioPooler = pooler;
    root->_globalConfigs = &configs;
    adController = &engine::GameObject::Create("AdController", &rootObj).AddComponent<CodeBase::ADS::AdController>();
    adController->noAds = true;
    adController->Bag().Add(ads.onInitialized.Subscribe([this] { adController->Construct(); }));
    root->_adController = adController;
    ads.PostInitialized();
    engine::LogCapture quiet;  // the root names the services a test leaves out
    engine::Engine::Current().Step(firstFrame);
    ads.calls.clear();
  }
  // The mixer and the fake layer go before the engine tears the root down.
  ~ServiceRoot() {
    if (engine::AudioSource* sfx = sfx_.Get()) sfx->SetOutput(nullptr, engine::AudioGroup::Sounds);
    engine::PreferenceStore::SetShared(nullptr);
  }
  ServiceRoot(const ServiceRoot&) = delete;
  ServiceRoot& operator=(const ServiceRoot&) = delete;

  // How often `type` played since the last call of Sounds (which consumes them all).
  struct Counts {
    std::array<int, kTrackedSounds.size()> n{};
    int operator[](CodeBase::SoundType type) const {
      for (std::size_t i = 0; i < kTrackedSounds.size(); ++i)
        if (kTrackedSounds[i] == type) return n[i];
      return -1;
    }
  };
  Counts Sounds() {
    std::vector<float> block(2 * kBlip);
    mixer.Mix(block.data(), kBlip);
    double v = block[0];
    Counts c;
    for (std::size_t i = 0; i < kTrackedSounds.size(); ++i) {
      v *= 8;
      c.n[i] = static_cast<int>(v);
      v -= c.n[i];
    }
    return c;
  }

  CodeBase::SaveLoadServive& Saves() { return *root->SaveLoadServive(); }

  static constexpr std::size_t kBlip = 480;
  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  testsupport::FakeAdsService ads;
  engine::ScopedServices scopedServices{&ads, nullptr, nullptr};
  CodeBase::GlobalConfigs configs;
  engine::AudioMixer mixer;
  CodeBase::Bootstrap* root = nullptr;
  CodeBase::AudioPooler* pooler = nullptr;
  CodeBase::ADS::AdController* adController = nullptr;

 private:
  engine::Ref<engine::AudioSource> sfx_;
};

}  // namespace testsupport
