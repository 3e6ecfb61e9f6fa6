/*
 * Checks that state reached through static accessors belongs to the running Engine. The first test
 * changes shared services, settings and registries in one engine, lets it go out of scope and
 * looks for leftovers in a second. The death test calls accessors while no engine exists and
 * expects each to die with a message that names the call.
 */
#include "engine/RunContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/ui/PointerInput.h"
#include "fakes/FakeAdsService.h"
#include "tween/TweenTestSupport.h"

using namespace engine;

namespace {

// Each draw moves r on, so two results are comparable only if both generators start from the same
// state.
std::vector<std::uint32_t> Draws(Random& r, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.NextUInt());
  return out;
}

// Everything a run may change, changed in the first engine and looked for in the second.
TEST(RunContext, TwoEnginesMadeInTurnShareNoState) {
  // A generator nobody has seeded gives the sequence that a new engine's shared one has to repeat.
  Random unseeded;
  const std::vector<std::uint32_t> freshDraws = Draws(unseeded, 3);
  // The test keeps its own references, so both objects outlive the first engine. Otherwise their
  // memory could be reused and the address comparisons below would prove nothing.
  auto assets = std::make_shared<AssetDatabase>();
  auto store = std::make_shared<MemoryPreferenceStore>();
  testsupport::FakeAdsService ads;
  ui::PointerInput input;
  // The tween is given this address, so the variable has to outlive the engine that runs it.
  float tweened = 0;
  {
    Engine first;
    Random::Shared().Seed(42);
    // Draws after seeding too, so a generator carried over would be further along its sequence
    // than a new one.
    Draws(Random::Shared(), 2);
    AssetDatabase::SetShared(assets);
    PreferenceStore::SetShared(store);
    PreferenceStore::Shared().SetString("progress", "{}");
    Localization::Shared().AddLocale({"ru", "ru-RU", "Русский"}, {});
    Localization::Shared().SetSelectedLocale("ru");
    ui::SpriteInfo card;
    card.name = "card";
    ui::SpriteRegistry::Shared().Register(card);
    QualitySettings::SetQualityLevel(QualitySettings::kLow);
    ui::Screen::SetSize({500, 500});
    AppOptions::Current().noAds = true;
    Services::SetAds(&ads);
    AudioMixer::Main().SetFloat("MusicVolume", -20);
    FloatTo(&tweened, 1, 1);
    input.Install(first);
    input.Down({540, 960});
    ASSERT_EQ(ui::PointerInput::Current(), &input);
    ASSERT_EQ(Tweens::Current().ActiveCount(), 1u);
    // input is declared outside this scope and outlives first, so it is taken out while that
    // engine still exists.
    input.Uninstall();
  }

  Engine second;
  EXPECT_EQ(Draws(Random::Shared(), 3), freshDraws) << "random sequence";
  EXPECT_NE(&AssetDatabase::Shared(), assets.get()) << "assets";
  EXPECT_EQ(AssetDatabase::Shared().Size(), 0u);
  EXPECT_NE(&PreferenceStore::Shared(), store.get()) << "preferences";
  EXPECT_EQ(PreferenceStore::Shared().GetString("progress"), "");
  EXPECT_TRUE(Localization::Shared().AvailableLocales().empty()) << "locales";
  EXPECT_EQ(Localization::Shared().SelectedLocale(), nullptr) << "selected locale";
  EXPECT_EQ(ui::SpriteRegistry::Shared().Find("card"), nullptr) << "sprites";
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kMedium) << "quality";
  EXPECT_EQ(ui::Screen::Size(), ui::kReferenceResolution) << "screen";
  EXPECT_FALSE(AppOptions::Current().noAds) << "options";
  EXPECT_EQ(Services::Ads(), nullptr) << "services";
  // Starts at 1, so the 0 expected below must have been written by GetFloat.
  float db = 1;
  ASSERT_TRUE(AudioMixer::Main().GetFloat("MusicVolume", db));
  EXPECT_EQ(db, 0.0f) << "mixer";
  EXPECT_EQ(Tweens::Current().ActiveCount(), 0u) << "tweens";
  EXPECT_EQ(ui::PointerInput::Current(), nullptr) << "input";
  // Gives a tween that was carried over time to move the value away from 0.
  second.StepFrames(3, 0.5);
  EXPECT_EQ(tweened, 0.0f) << "the first engine's tween never runs";
}

// Each accessor names itself when it is called with no engine, instead of reading through null.
TEST(RunContextDeathTest, AnAccessorWithoutAnEngineNamesTheCall) {
  // A precondition: with an engine alive the calls below would return normally. EXPECT_DEATH runs
  // each in a child process and matches the text against its error output, so this process
  // survives.
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Random::Shared(), "Random::Shared: no engine is running");
  EXPECT_DEATH(Tweens::Current(), "Tweens::Current: no engine is running");
  EXPECT_DEATH(Localization::Shared(), "Localization::Shared: no engine is running");
  EXPECT_DEATH(AppOptions::Current(), "AppOptions::Current: no engine is running");
  EXPECT_DEATH(AssetDatabase::Shared(), "AssetDatabase::Shared: no engine is running");
  EXPECT_DEATH(PreferenceStore::Shared(), "PreferenceStore::Shared: no engine is running");
  EXPECT_DEATH(QualitySettings::GetQualityLevel(), "QualitySettings::GetQualityLevel: no engine is running");
  EXPECT_DEATH(ui::Screen::Size(), "Screen::Size: no engine is running");
  EXPECT_DEATH(Services::Ads(), "Services::Ads: no engine is running");
  EXPECT_DEATH(AudioMixer::Main(), "AudioMixer::Main: no engine is running");
  EXPECT_DEATH(GameObject::Create("Orphan"), "GameObject::Create: no engine is running");
  // Handles only look: with no engine they are simply inert.
  EXPECT_EQ(Tweens::Find(), nullptr);
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
