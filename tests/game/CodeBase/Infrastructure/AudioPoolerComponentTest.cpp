/*
 * Checks the two components that play sounds by listening to the mixed output. They reach the
 * pooler through the Bootstrap instance, so the fixture has to build that root around the pooler
 * and run one frame before a test plays anything. The last test has no root and expects silence
 * with a single warning.
 */
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"

#include <gtest/gtest.h>

#include "AudioPoolerFixture.h"
#include "CodeBase/Infrastructure/AudioPoolerRepeatComponent.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"

using namespace CodeBase;

namespace {
// The fixture's pooler as the service root's audio service.
struct SoundComponentTest : testsupport::AudioPoolerFixture {
  // The base set-up comes first because it creates the pooler that is handed to the root here. The
  // store and the pooler are both in place before the first frame runs.
  void SetUp() override {
    AudioPoolerFixture::SetUp();
    engine::PreferenceStore::SetShared(store);
    auto& root = engine::GameObject::Create("Bootstrap");
    root.AddComponent<Bootstrap>()._audioPooler = pooler;
    pooler->Owner().SetParent(&root);
    pooler->_sounds = {{SoundType::Click, testsupport::Blip(0.125f)}, {SoundType::PumpUp, testsupport::Blip(0.25f)}};
    engine::LogCapture quiet;
    Frame();  // the root claims the instance on its first frame
  }
  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};
}  // namespace

TEST_F(SoundComponentTest, ButtonPlaysItsSoundOnTheService) {
  ASSERT_EQ(Bootstrap::Instance()->AudioPooler().Get(), pooler);
  auto& button = engine::GameObject::Create("Button").AddComponent<AudioPoolerComponent>();
  button._soundType = SoundType::Click;
  button.PlaySound();
  button.PlaySound();
  // Mixed without an engine step, so both clicks start in this block and their levels add up:
  // 0.125 + 0.125 = 0.25.
  mixer.Mix(block.data(), testsupport::kBlock);
  EXPECT_FLOAT_EQ(Right(), 0.25f);  // two clicks at once
}

TEST_F(SoundComponentTest, RepeatRunsOnTheServiceAndOutlivesItsObject) {
  auto& anim = engine::GameObject::Create("Stunt").AddComponent<AudioPoolerRepeatComponent>();
  anim._soundType = SoundType::PumpUp;
  anim._repeatCount = 3;
  anim._delay = 0.25f;
  anim.PlaySoundRepeat();
  engine::Destroy(&anim.Owner());
  std::vector<int> played;
  // Set-up already ran one frame, so frame k is at 0.125 * (k + 1) s: 0.375 s is frame 2 and 0.625
  // s is frame 4. A blip lasts 10 ms, so it cannot be heard in two blocks.
  for (int frame = 1; frame <= 8; ++frame) {
    Frame();
    if (Right() > 0) played.push_back(frame);
  }
  // Started at game time 0.125: plays then, at 0.375 and at 0.625 (a frame is 0.125 s).
  EXPECT_EQ(played, (std::vector<int>{1, 2, 4}));
}

// Both components share one warn-once message. ResetOnce at the end lets later tests in the same
// process see it again.
TEST(SoundComponentWithoutRootTest, StaysSilentAndSaysSoOnce) {
  engine::Engine e;
  ASSERT_EQ(Bootstrap::Instance(), nullptr);
  engine::LogCapture log;
  auto& obj = engine::GameObject::Create("Button");
  obj.AddComponent<AudioPoolerComponent>().PlaySound();
  obj.AddComponent<AudioPoolerRepeatComponent>().PlaySoundRepeat();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  engine::Log::ResetOnce();
}
