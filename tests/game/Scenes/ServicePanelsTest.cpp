// The settings and credits panels of the shipped start-up scene, reached by real presses on the
// corner buttons of both content scenes: one panel for the whole run, above the content scenes.
#include <gtest/gtest.h>

#include <string>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "CodeBase/Menu/GraphicsButton.h"
#include "CodeBase/Menu/SettingsView.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ServicePanels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "fakes/FakeBrowserService.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Starts each test where a player would stand: the shipped start-up scene has run and led to home,
// and the curtain is gone. Preferences stay in memory and links go to a fake browser, so a test
// leaves nothing on the machine.
class ServicePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PreferenceStore::SetShared(store);
    std::vector<std::string> errors;
    ASSERT_TRUE(locales.LoadDirectory(std::string(BLOGGER_ASSETS_DIR) + "/locales", &errors));
    // The language is chosen here so that the texts do not depend on the machine's own.
    locales.SetSelectedLocale("en");
    engine::Localization::SetShared(&locales);
    engine::ui::Screen::SetSize({1080, 1920});
    input.Install(e);
    Scenes::RegisterAll();
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    RunUntilScene(Scenes::kHome);
  }
  void TearDown() override {
    input.Uninstall();
    // The quality level is shared by the whole process and a test here raises it to High, so it is
    // set back for the tests that follow.
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kMedium);
    // The shared pointer refers to a member of this fixture, so it is cleared before that member
    // is destroyed.
    engine::Localization::SetShared(nullptr);
    engine::PreferenceStore::SetShared(nullptr);
  }

  void RunUntilScene(const char* scene) {
    // Waits for the scene and for the curtain to lift, as a curtain still drawn could take the
    // presses meant for the buttons. The limit of 240 frames, or four seconds, ends the wait if
    // the scene does not come.
    for (int i = 0; i < 240 && !(e.Scenes().ActiveScene() == scene && !Curtain()); ++i) e.Step(kFrame);
    ASSERT_EQ(e.Scenes().ActiveScene(), scene);
  }
  bool Curtain() const {
    engine::GameObject* curtain = e.Find("LoadingCurtain/Curtain");
    return curtain && curtain->ActiveInHierarchy();
  }

  // A press and a release on the object's centre, as a player's tap; false if something else
  // would take the press there.
  bool Click(const std::string& path) {
    engine::GameObject* obj = e.Find(path);
    // A missing or hidden object gives false without any input being sent, so a failed click
    // leaves the game as it was.
    if (!obj || !obj->ActiveInHierarchy()) return false;
    const auto corners = obj->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    if (engine::ui::PointerInput::PressOwnerAt(centre) != obj) return false;
    input.Down(centre);
    // The press and the release each get their own frame, so the game sees the button held down
    // before it is let go.
    e.Step(kFrame);
    input.Up(centre);
    e.Step(kFrame);
    return true;
  }
  bool Active(const std::string& path) const {
    engine::GameObject* obj = e.Find(path);
    return obj && obj->ActiveInHierarchy();
  }
  CodeBase::SettingsView& Settings() { return *CodeBase::Bootstrap::Instance()->SettingsView(); }
  bool Lit(const engine::Ref<CodeBase::GraphicsButton>& b) { return b->_selectedFrame->IsEnabled(); }

  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  engine::Localization locales;
  engine::Engine e;
  testsupport::FakeBrowserService browser;
  // Declared after the browser it points to, so it is destroyed first and the services do not
  // outlive their target.
  engine::ScopedServices services{{.browser = &browser}};
  engine::ui::PointerInput input;
};

// The panel opened in the forest shows what was set at home: it is the same panel.
TEST_F(ServicePanelsTest, SettingsOpenFromBothScenesAndKeepTheirState) {
  EXPECT_FALSE(Active("Bootstrap/Settings"));
  ASSERT_TRUE(Click("UI/Corner/Settings"));
  ASSERT_TRUE(Active("Bootstrap/Settings"));
  // The panel is drawn above the scene: its card takes the press over the corner buttons.
  EXPECT_FALSE(Click("UI/Corner/Credits"));
  // Sets the slider by value, not by a drag. One half is exact in a float, so the plain equality
  // check further down holds.
  Settings()._musicSlider->SetValue(0.5f);
  ASSERT_TRUE(Click("Bootstrap/Settings/High"));
  ASSERT_TRUE(Click("Bootstrap/Settings/Close"));
  EXPECT_FALSE(Active("Bootstrap/Settings"));

  // Changes scene through the bootstrap's own loader, as the game does, so the test also shows
  // that the panel outlives the home scene.
  CodeBase::Bootstrap::Instance()->SceneLoader()->LoadForest();
  RunUntilScene(Scenes::kForest);
  ASSERT_TRUE(Click("UI/Corner/Settings"));
  ASSERT_TRUE(Active("Bootstrap/Settings"));
  EXPECT_EQ(Settings()._musicSlider->Value(), 0.5f);
  // The sounds slider was not touched and still reads full, so moving one slider did not move the
  // other.
  EXPECT_EQ(Settings()._soundsSlider->Value(), 1.0f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::kHigh);
  // The frames are read one by one: the chosen level has to be lit and the other two dark, not
  // just the stored level right.
  EXPECT_FALSE(Lit(Settings()._low));
  EXPECT_FALSE(Lit(Settings()._medium));
  EXPECT_TRUE(Lit(Settings()._high));
}

TEST_F(ServicePanelsTest, CreditsOpenTheirLinkOnceAndClose) {
  ASSERT_TRUE(Click("UI/Corner/Credits"));
  ASSERT_TRUE(Active("Bootstrap/Credits"));
  ASSERT_TRUE(Click("Bootstrap/Credits/Link"));
  // Comparing the whole list checks the address and the number of openings together; a second
  // opening would make it two entries long.
  EXPECT_EQ(browser.opened, (std::vector<std::string>{Scenes::kCreditsLink}));
  ASSERT_TRUE(Click("Bootstrap/Credits/Close"));
  EXPECT_FALSE(Active("Bootstrap/Credits"));
  // The corner button takes a press again, so the closed panel no longer covers it.
  EXPECT_TRUE(Click("UI/Corner/Credits"));
}

}  // namespace
