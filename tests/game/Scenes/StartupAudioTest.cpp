// The start-up scene's audio service: it sits under the service root and the loading music
// fades in on its second music player from the first frames.
#include <gtest/gtest.h>

#include <memory>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/persist/MemoryPreferenceStore.h"

TEST(StartupAudio, LoadingMusicFadesInUnderTheServiceRoot) {
  {
    engine::Engine e;
    Scenes::RegisterAll();
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    engine::LogCapture log;
    // The start, the load and a 0.4 s cross-fade, until the home scene starts its challenge's music.
    auto* musicBObj = e.Find("Bootstrap/AudioPooler/MusicB");
    ASSERT_NE(musicBObj, nullptr);
    auto faded = [&] {
      const CodeBase::Bootstrap* r = CodeBase::Bootstrap::Instance();
      return r && r->AudioPooler() && r->AudioPooler()->_currentType == CodeBase::MusicType::Loading &&
             musicBObj->GetComponent<engine::AudioSource>()->Volume() >= 0.7f;
    };
    for (int i = 0; i < 40 && !faded(); ++i) e.Step(1.0 / 60);

    CodeBase::Bootstrap* root = CodeBase::Bootstrap::Instance();
    ASSERT_NE(root, nullptr);
    CodeBase::AudioPooler* pooler = root->AudioPooler().Get();
    ASSERT_NE(pooler, nullptr);
    EXPECT_TRUE(pooler->Owner().IsChildOf(root->Owner()));  // survives the scene changes with it
    EXPECT_EQ(pooler->AudioMixer(), &engine::AudioMixer::Main());
    EXPECT_EQ(pooler->_currentType, CodeBase::MusicType::Loading);
    auto* musicB = e.Find("Bootstrap/AudioPooler/MusicB")->GetComponent<engine::AudioSource>();
    ASSERT_NE(musicB, nullptr);
    EXPECT_TRUE(musicB->IsPlaying());
    EXPECT_TRUE(musicB->Loop());
    ASSERT_TRUE(musicB->Clip());
    EXPECT_EQ(musicB->Clip()->Name(), "audio/music/loading.ogg");
    EXPECT_FLOAT_EQ(musicB->Volume(), 0.7f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    e.Shutdown();
  }
}
