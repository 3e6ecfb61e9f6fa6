// The booster offers run down the right edge of the screen, where the side panels have their
// close buttons. The game as it runs, in both content scenes, with an offer on show: every side
// panel's close button takes the press, and during a challenge the offer is still there to be
// taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

engine::Vec2 Centre(const engine::GameObject& obj) {
  const auto c = obj.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Runs frames of 1/60 s for `seconds`.
void RunFor(engine::Engine& e, double seconds) {
  const double until = e.Frame().realNow + seconds;
  while (e.Frame().realNow < until) e.Step(1.0 / 60);
}

// With the scene's first offer on show, each panel in turn is opened and its buttons pressed where
// the player sees them.
void ExpectButtonsTakeThePress(engine::Engine& e, const std::vector<std::string>& panels,
                               const std::vector<std::string>& buttons) {
  engine::GameObject* offer = e.Find("UI/Boosters/Offers/0");
  ASSERT_TRUE(offer && offer->ActiveInHierarchy()) << "an offer is on show";
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(buttons[i]);
    engine::GameObject* panel = e.Find(panels[i]);
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    engine::GameObject* button = e.Find(buttons[i]);
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    engine::GameObject* owner = engine::ui::PointerInput::PressOwnerAt(Centre(*button));
    EXPECT_EQ(owner, button) << "pressed: " << (owner ? owner->Name() : "nothing");
    panel->SetActive(false);
  }
  // During a challenge the offer is above the play panel's tap area.
  e.Find("UI/Play")->SetActive(true);
  EXPECT_EQ(engine::ui::PointerInput::PressOwnerAt(Centre(*offer)), offer);
  e.Find("UI/Play")->SetActive(false);
}

TEST(BoosterStrip, OffersCoverNoPanelsButtonAndStayTakeableDuringPlay) {
  engine::LogCapture log;  // the service root's notes on services it runs without
  engine::Engine e;
  engine::PreferenceStore::SetShared(std::make_shared<engine::MemoryPreferenceStore>());
  engine::ui::Screen::SetSize({1080, 1920});
  engine::ui::PointerInput input;
  input.Install(e);
  Scenes::RegisterAll();
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
  RunFor(e, 13);  // the home scene and its first offer, 10 s in
  ASSERT_EQ(e.Scenes().ActiveScene(), Scenes::kHome);
  {
    SCOPED_TRACE("home");
    ExpectButtonsTakeThePress(e,
                              {"UI/Bloggers", "UI/House", "UI/Purchases", "UI/Map", "UI/Challenges"},
                              {"UI/Bloggers/Close", "UI/House/Close", "UI/Purchases/Close", "UI/Map/Close",
                               "UI/Challenges/Close"});
  }
  CodeBase::Bootstrap::Instance()->SceneLoader()->LoadForest();
  RunFor(e, 14);
  ASSERT_EQ(e.Scenes().ActiveScene(), Scenes::kForest);
  {
    SCOPED_TRACE("forest");
    ExpectButtonsTakeThePress(e, {"UI/Bloggers", "UI/Rods", "UI/Purchases", "UI/Map", "UI/Catalogue"},
                              {"UI/Bloggers/Close", "UI/Rods/Close", "UI/Purchases/Close", "UI/Map/Close",
                               "UI/Catalogue/Close"});
  }
  input.Uninstall();
  e.Shutdown();
}

}  // namespace
