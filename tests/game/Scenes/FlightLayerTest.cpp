// The coins and like icons in flight as the content scenes draw them: above the panels they fly
// out of and across, beneath the modal pop-ups, whose dim covers them like the rest of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/NewFishPanel.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Menu/Forest_Ui_Controller.h"
#include "CodeBase/Menu/GameplayView.h"
#include "Scenes/SceneNames.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace CodeBase;

namespace {

// Where each scene's flights are made: the likes maker's canvas and the coin flights' canvas.
std::vector<engine::GameObject*> FlightParents(engine::Engine& e) {
  std::vector<engine::GameObject*> out;
  auto* gameplay = e.Find("UI/Play")->GetComponent<GameplayView>();
  auto* effects = e.Find("UI/Effects")->GetComponent<SpawnCountersEffectSystem>();
  if (gameplay && gameplay->_likesMaker && gameplay->_likesMaker->_canvas)
    out.push_back(&gameplay->_likesMaker->_canvas->Owner());
  if (effects && effects->canvas) out.push_back(&effects->canvas->Owner());
  return out;
}

// The geometry commands, in drawing order, whose first vertex has `color`.
std::vector<std::size_t> DrawnIn(const engine::DrawList& list, engine::Color color) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const engine::DrawCommand& cmd = list.commands[i];
    if (cmd.kind != engine::DrawCommand::Kind::Geometry || cmd.vertices.empty()) continue;
    const engine::Color c = cmd.vertices.front().color;
    if (c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a) out.push_back(i);
  }
  return out;
}

// Every object under `obj` with one of `names`.
void FindNamed(engine::GameObject& obj, const std::vector<std::string>& names, std::vector<engine::GameObject*>& out) {
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) {
    engine::GameObject& child = obj.Child(i);
    if (std::find(names.begin(), names.end(), child.Name()) != names.end()) out.push_back(&child);
    FindNamed(child, names, out);
  }
}

void Tint(engine::GameObject& obj, engine::Color color) {
  if (auto* image = obj.GetComponent<engine::ui::Image>()) image->color = color;
}

}  // namespace

// Both scenes, every modal pop-up: the flights are made in one layer, drawn after every panel a
// flight starts on or crosses and before every pop-up that stops or dims the game.
TEST(FlightLayer, FlightsDrawAbovePanelsAndBeneathModalPopUps) {
  struct Case {
    const char* scene;
    std::vector<const char*> beneath, above;
  };
  const Case cases[] = {
      {Scenes::kHome,
       {"UI/Header", "UI/Play", "UI/Results", "UI/Bloggers", "UI/House", "UI/Map", "UI/Boosters", "UI/Purchases",
        "UI/Challenges"},
       {"UI/BoosterOffer", "UI/LevelUp"}},
      {Scenes::kForest,
       {"UI/Header", "UI/Play", "UI/Results", "UI/Bloggers", "UI/Rods", "UI/Catalogue", "UI/Map", "UI/Boosters",
        "UI/Purchases"},
       {"UI/BoosterOffer", "UI/LevelUp", "UI/NewFish"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::LogCapture quiet;  // a scene built without its data reports what it misses
    engine::Engine e;
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    ASSERT_TRUE(e.Scenes().LoadImmediately(c.scene));
    const std::vector<engine::GameObject*> parents = FlightParents(e);
    ASSERT_EQ(parents.size(), 2u);
    EXPECT_EQ(parents[0], e.Find("UI/Effects")) << "the like icons";
    EXPECT_EQ(parents[1], e.Find("UI/Effects")) << "the coins";
    const int layer = e.Find("UI/Effects")->SiblingIndex();
    for (const char* path : c.beneath) {
      ASSERT_NE(e.Find(path), nullptr) << path;
      EXPECT_LT(e.Find(path)->SiblingIndex(), layer) << path;
    }
    for (const char* path : c.above) {
      ASSERT_NE(e.Find(path), nullptr) << path;
      EXPECT_GT(e.Find(path)->SiblingIndex(), layer) << path;
    }
  }
}

// The forest during a challenge: a fish caught for the first time while like icons and coins are
// in the air. The pop-up stops time and they hang where they are, under its dim; claimed, they
// fly on and pay.
TEST(FlightLayer, TheNewFishPopUpDimsTheFlightsItHolds) {
  engine::Engine e;
  engine::ui::Screen::SetSize({1080, 1920});
  Scenes::RegisterAll();
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const auto* shipped = engine::AssetDatabase::Shared().First<GlobalConfigs>();
  ASSERT_NE(shipped, nullptr);
  testsupport::ServiceRoot root;
  root.configs = *shipped;  // the challenge lasts as long as it does in the game
  engine::LogCapture quiet;
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kForest));
  e.Step(1.0 / 60);
  auto* controller = e.Find("SceneController")->GetComponent<Forest_Ui_Controller>();
  ASSERT_NE(controller, nullptr);
  GameplayView& play = *controller->_gameplayView;
  NewFishPanel& popUp = *controller->_newFishPanel;
  e.Find("UI/Menu/Play")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  e.StepFrames(90, 1.0 / 60);  // the play area fades in and the challenge starts
  ASSERT_TRUE(play.Owner().ActiveSelf());
  const int likesBefore = controller->GameplayLikes()->CounterValue();
  const int coinsBefore = controller->Coins()->CounterValue();

  popUp.ShowPanel(*engine::AssetDatabase::Shared().All<FishData>().front());
  e.StepFrames(78, 1.0 / 60);  // 1.3 s of the pop-up's 1.5 s delay
  controller->GameplayViews()->AddCounter(100);
  std::vector<ConversionRequest> flight;
  flight.emplace_back(1.0f, std::make_shared<Counter>(5), *controller->Coins(),
                      e.Find("UI/Header/Money")->GetComponent<engine::ui::RectTransform>(),
                      e.Find("UI/Header/Coins")->GetComponent<engine::ui::RectTransform>(), shipped->coinsEffect);
  controller->_effectSpawner->ConvertMultiple(std::move(flight));
  for (int i = 0; i < 60 && !popUp.Owner().ActiveSelf(); ++i) e.Step(1.0 / 60);
  ASSERT_TRUE(popUp.Owner().ActiveSelf());
  e.StepFrames(30, 1.0 / 60);

  // Every flight object gets a colour of its own, and so does the pop-up's dim.
  const engine::Color heart{1, 0, 1, 1}, coin{0, 1, 1, 1}, dim{0.25f, 0.5f, 0.75f, 0.5f};
  std::vector<engine::GameObject*> inTheAir;
  FindNamed(*e.Find("UI"), {"LikeIcon", shipped->coinsEffect.name}, inTheAir);
  int hearts = 0, coins = 0;
  for (engine::GameObject* flying : inTheAir) {
    const bool isHeart = flying->Name() == "LikeIcon";
    Tint(*flying, isHeart ? heart : coin);
    ++(isHeart ? hearts : coins);
  }
  ASSERT_GT(hearts, 0) << "like icons in the air";
  ASSERT_GT(coins, 0) << "coins in the air";
  Tint(popUp.Owner(), dim);
  engine::DrawList list;
  engine::ui::BuildDrawList(e, {1080, 1920}, list);
  const std::vector<std::size_t> dims = DrawnIn(list, dim);
  ASSERT_EQ(dims.size(), 1u);
  std::vector<std::size_t> flights = DrawnIn(list, heart);
  const std::vector<std::size_t> coinCommands = DrawnIn(list, coin);
  ASSERT_FALSE(flights.empty());
  ASSERT_FALSE(coinCommands.empty());
  flights.insert(flights.end(), coinCommands.begin(), coinCommands.end());
  for (std::size_t drawn : flights) EXPECT_LT(drawn, dims.front()) << "a flight drawn over the dim";

  popUp.HidePanel();
  e.StepFrames(300, 1.0 / 60);
  inTheAir.clear();
  FindNamed(*e.Find("UI"), {"LikeIcon", shipped->coinsEffect.name}, inTheAir);
  EXPECT_TRUE(inTheAir.empty()) << "every flight landed";
  EXPECT_GE(controller->GameplayLikes()->CounterValue(), likesBefore + hearts);
  EXPECT_EQ(controller->Coins()->CounterValue(), coinsBefore + 5);
}
