#include "CodeBase/Menu/SettingsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Menu/GraphicsButton.h"
#include "CodeBase/Menu/GraphicsController.h"
#include "Scenes/ServicePanels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using CodeBase::SettingsView;

namespace {

constexpr double kFrame = 1.0 / 60;

// The service root with the audio service's mixer and the shipped settings panel below it, and
// the shipped locales with English selected. The root's first frame constructs the panel.
class SettingsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PreferenceStore::SetShared(store);
    engine::Localization::SetShared(&locales);
    std::vector<std::string> errors;
    ASSERT_TRUE(locales.LoadDirectory(std::string(BLOGGER_ASSETS_DIR) + "/locales", &errors));
    locales.SetSelectedLocale("en");
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kMedium);
    mixer.SetFloat(SettingsView::MusicParam, kUntouched);
    mixer.SetFloat(SettingsView::SoundsParam, kUntouched);

    root = &engine::GameObject::Create("Bootstrap");
    boot = &root->AddComponent<CodeBase::Bootstrap>();
    auto& pooler = engine::GameObject::Create("AudioPooler", root).AddComponent<CodeBase::AudioPooler>();
    pooler._audioMixer = &mixer;
    boot->_audioPooler = &pooler;
    view = &Scenes::BuildSettingsPanel(*root);
    boot->_settingsView = view;
  }
  void TearDown() override {
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kMedium);
    engine::Localization::SetShared(nullptr);
    engine::PreferenceStore::SetShared(nullptr);
  }

  // Runs the root's first frame, which constructs the panel.
  void Construct() { e.Step(kFrame); }

  float Db(std::string_view param) const {
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat(param, db));
    return db;
  }
  engine::ui::Dropdown& Dropdown() { return *view->_languageDropdown; }
  const std::string& Selected() const { return locales.SelectedLocale()->code; }
  bool Lit(const engine::Ref<CodeBase::GraphicsButton>& b) { return b->_selectedFrame->IsEnabled(); }

  static constexpr float kUntouched = -10;
  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  engine::Localization locales;
  engine::AudioMixer mixer;
  engine::Engine e;
  engine::GameObject* root = nullptr;
  CodeBase::Bootstrap* boot = nullptr;
  SettingsView* view = nullptr;
};

TEST(SettingsViewVolume, SliderValueToDecibels) {
  struct Row {
    float value, decibels;
  } rows[] = {{1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {0, -80}, {0.00001f, -80}, {-1, -80}};
  for (const Row& r : rows) EXPECT_NEAR(SettingsView::VolumeToDecibels(r.value), r.decibels, 1e-3) << r.value;
}

TEST_F(SettingsViewTest, EachSliderDrivesItsOwnMixerParameterOnEveryChange) {
  Construct();
  struct Row {
    float value, decibels;
  } rows[] = {{0.5f, -6.0206f}, {0.1f, -20}, {0, -80}, {1, 0}};
  for (const Row& r : rows) {
    view->_musicSlider->SetValue(r.value);
    EXPECT_NEAR(Db(SettingsView::MusicParam), r.decibels, 1e-3) << r.value;
    EXPECT_NEAR(Db(SettingsView::SoundsParam), kUntouched, 1e-6) << "the sound slider is not moved";
  }
  for (const Row& r : rows) {
    view->_soundsSlider->SetValue(r.value);
    EXPECT_NEAR(Db(SettingsView::SoundsParam), r.decibels, 1e-3) << r.value;
  }
  EXPECT_EQ(store->FlushCount(), 0);  // volumes are never stored
}

// Construct sets both sliders to 1: only a slider that stood elsewhere reports it and writes 0 dB.
TEST_F(SettingsViewTest, ConstructWritesFullVolumeOnlyForASliderThatStoodElsewhere) {
  view->_soundsSlider->SetValueWithoutNotify(0.3f);
  Construct();
  EXPECT_NEAR(Db(SettingsView::MusicParam), kUntouched, 1e-6);
  EXPECT_NEAR(Db(SettingsView::SoundsParam), 0, 1e-6);
  EXPECT_EQ(view->_musicSlider->Value(), 1);
  EXPECT_EQ(view->_soundsSlider->Value(), 1);
}

TEST_F(SettingsViewTest, DropdownListsNativeNamesInThePackageOrderAndStartsNoChange) {
  locales.SetSelectedLocale("ru");
  Construct();
  EXPECT_EQ(Dropdown().Options(), (std::vector<std::string>{"English", "Русский"}));
  EXPECT_EQ(Dropdown().Value(), 1);
  EXPECT_EQ(Dropdown().captionText->text, "Русский");
  EXPECT_FALSE(view->IsLocaleChanging());
  e.StepFrames(5, kFrame);
  EXPECT_EQ(Selected(), "ru");
}

// Both choices come before the localisation start-up is done: the first is selected, and the
// list then shows it again.
TEST_F(SettingsViewTest, TwoQuickChoicesSelectTheFirst) {
  Construct();
  view->Show();
  Dropdown().SetValue(1);
  EXPECT_TRUE(view->IsLocaleChanging());
  EXPECT_EQ(Selected(), "en");  // the start-up is never done inside the call
  Dropdown().SetValue(0);
  EXPECT_EQ(Dropdown().Value(), 0);
  e.StepFrames(5, kFrame);
  EXPECT_EQ(Selected(), "ru");
  EXPECT_FALSE(view->IsLocaleChanging());
  EXPECT_EQ(Dropdown().Value(), 1);
  EXPECT_EQ(Dropdown().captionText->text, "Русский");
}

// Hiding ends the waiting routine; the next choice after reopening must still apply.
TEST_F(SettingsViewTest, ClosingDuringAPendingChangeLetsTheNextChoiceApply) {
  Construct();
  view->Show();
  Dropdown().SetValue(1);
  view->_hideButton->onClick.Invoke();
  EXPECT_FALSE(root->Find("Settings")->ActiveSelf());
  e.StepFrames(5, kFrame);
  EXPECT_EQ(Selected(), "en");
  EXPECT_FALSE(view->IsLocaleChanging());
  EXPECT_EQ(Dropdown().Value(), 0);  // the list shows the language actually selected

  view->Show();
  Dropdown().SetValue(1);
  e.StepFrames(5, kFrame);
  EXPECT_EQ(Selected(), "ru");
  EXPECT_FALSE(view->IsLocaleChanging());
}

// The run ends while a change waits: the panel goes with the service root, and nothing is left
// behind that a later frame would run.
TEST_F(SettingsViewTest, QuittingDuringAPendingChangeEndsCleanly) {
  Construct();
  view->Show();
  Dropdown().SetValue(1);
  ASSERT_TRUE(view->IsLocaleChanging());
  e.Shutdown();
  EXPECT_EQ(Selected(), "en");
}

TEST_F(SettingsViewTest, RussianRelabelsEveryBoundLabelWhileTheListKeepsNativeNames) {
  Construct();
  view->Show();
  Dropdown().SetValue(1);
  e.StepFrames(5, kFrame);
  ASSERT_EQ(Selected(), "ru");
  const auto labels = view->Owner().GetComponentsInChildren<engine::LocalizedText>(true);
  ASSERT_GE(labels.size(), 8u);
  for (const engine::LocalizedText* label : labels) {
    const engine::LocalizedString& ref = label->StringReference();
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text, locales.Resolve("ru", ref.table, ref.key)) << ref.key;
    EXPECT_NE(label->CurrentText(), locales.Resolve("en", ref.table, ref.key)) << ref.key;
  }
  EXPECT_EQ(view->Owner().Find("MusicLabel/Text")->GetComponent<engine::ui::Text>()->text, "Музыка");
  EXPECT_EQ(Dropdown().Options(), (std::vector<std::string>{"English", "Русский"}));
}

TEST_F(SettingsViewTest, QualityButtonsApplyTheirLevelAndLightOnlyTheirFrame) {
  Construct();
  // Until the first choice the frames are as the scene has them: the default level's.
  EXPECT_FALSE(Lit(view->_low));
  EXPECT_TRUE(Lit(view->_medium));
  EXPECT_FALSE(Lit(view->_high));

  std::vector<int> raised;
  auto sub = view->Graphics()->onQuality.Subscribe([&](int level) { raised.push_back(level); });
  struct Row {
    engine::Ref<CodeBase::GraphicsButton> pressed;
    int level;
    bool low, medium, high;
  } rows[] = {{view->_medium, 1, false, true, false},
              {view->_high, 2, false, false, true},
              {view->_low, 0, true, false, false}};
  for (const Row& r : rows) {
    r.pressed->_button->onClick.Invoke();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), r.level);
    EXPECT_EQ(Lit(view->_low), r.low) << r.level;
    EXPECT_EQ(Lit(view->_medium), r.medium) << r.level;
    EXPECT_EQ(Lit(view->_high), r.high) << r.level;
  }
  EXPECT_EQ(raised, (std::vector<int>{1, 2, 0}));
}

TEST_F(SettingsViewTest, CloseButtonHidesThePanel) {
  Construct();
  view->Show();
  EXPECT_TRUE(view->Owner().ActiveInHierarchy());
  view->_hideButton->onClick.Invoke();
  EXPECT_FALSE(view->Owner().ActiveInHierarchy());
}

// A panel whose service root lacks the audio service still works, and says so once.
TEST_F(SettingsViewTest, WithoutAMixerTheSlidersMoveAndWriteNothing) {
  boot->_audioPooler = nullptr;
  engine::LogCapture log;
  Construct();
  view->_musicSlider->SetValue(0.5f);
  EXPECT_NEAR(Db(SettingsView::MusicParam), kUntouched, 1e-6);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no audio mixer"));
}

}  // namespace
