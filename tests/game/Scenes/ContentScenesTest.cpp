// Both content scenes stand on the roots `UI` (the interface canvas, with no background) and
// `World` (seen through the camera, drawn beneath it); panels of the persistent service root
// draw between the content and the loading curtain.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "Scenes/CanvasOrder.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

using engine::Color;

TEST(ContentScenes, WorldFillsTheScreenBeneathACanvasWithoutBackground) {
  struct Case {
    const char* scene;
    Color sky;
    std::size_t worldShapes;
  };
  const Case cases[] = {
      {Scenes::kHome, Color::FromHex("#F4EDE4"), 0},
      {Scenes::kForest, Color::FromHex("#BFE3F2"), 2},  // the lake and the pier
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::Engine e;
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    ASSERT_TRUE(e.Scenes().LoadImmediately(c.scene));
    engine::GameObject* ui = e.Find(Scenes::kUiRoot);
    ASSERT_NE(ui, nullptr);
    auto* canvas = ui->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, Scenes::kContentCanvasOrder);
    // Nothing drawn on the interface covers the whole screen: the world shows around its widgets.
    std::size_t uiShapes = 0;
    for (engine::ui::Graphic* g : ui->GetComponentsInChildren<engine::ui::Graphic>()) {
      if (!g->IsEnabled()) continue;
      const auto corners = g->GetRectTransform()->GetWorldCorners();
      // An image of no width or height (an empty bar's fill) draws nothing.
      const bool empty = corners[2].x <= corners[0].x || corners[2].y <= corners[0].y;
      uiShapes += dynamic_cast<engine::ui::Image*>(g) != nullptr && !empty;
      const bool fullScreen = corners[0].x <= 0 && corners[0].y <= 0 && corners[2].x >= 1080 && corners[2].y >= 1920;
      EXPECT_FALSE(fullScreen && g->color.a > 0) << g->Owner().Name() << " hides the world";
    }
    ASSERT_NE(e.Find("World/Camera"), nullptr);
    EXPECT_EQ(engine::Camera::Main(), e.Find("World/Camera")->GetComponent<engine::Camera>());

    engine::DrawList list;
    engine::ui::BuildDrawList(e, {1080, 1920}, list);
    EXPECT_EQ(list.clearColor.r, c.sky.r);
    EXPECT_EQ(list.clearColor.g, c.sky.g);
    EXPECT_EQ(list.clearColor.b, c.sky.b);
    std::size_t shapes = 0;
    for (const engine::DrawCommand& cmd : list.commands) shapes += cmd.kind == engine::DrawCommand::Kind::Geometry;
    EXPECT_EQ(shapes, c.worldShapes + uiShapes);
  }
}

TEST(ContentScenes, TheForestLakeFillsTheBottomOfTheView) {
  engine::Engine e;
  engine::ui::Screen::SetSize({1080, 1920});
  Scenes::RegisterAll();
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kForest));
  engine::DrawList list;
  engine::ui::BuildDrawList(e, {1080, 1920}, list);
  // The world is drawn first, beneath the interface.
  const engine::DrawCommand* lake = nullptr;
  for (const engine::DrawCommand& cmd : list.commands)
    if (!lake && cmd.kind == engine::DrawCommand::Kind::Geometry) lake = &cmd;
  ASSERT_NE(lake, nullptr);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const engine::DrawVertex& v : lake->vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_NEAR(minX, 0, 1e-3);
  EXPECT_NEAR(maxX, 1080, 1e-3);
  EXPECT_NEAR(minY, 0, 1e-3);
  EXPECT_NEAR(maxY, 1920 * 0.35f, 1e-2);
}

// The game as it runs: the home scene, then a panel added under the service root. It is drawn
// above the home scene's canvas and beneath the curtain, and takes presses over the content
// until the curtain comes down over it.
TEST(ContentScenes, AServicePanelDrawsBetweenTheContentAndTheCurtain) {
  {
    engine::LogCapture log;  // the service root's notes on services it runs without
    engine::Engine e;
    engine::PreferenceStore::SetShared(std::make_shared<engine::MemoryPreferenceStore>());
    engine::ui::Screen::SetSize({1080, 1920});
    engine::ui::PointerInput input;
    input.Install(e);
    Scenes::RegisterAll();
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    while (e.Frame().realNow < 2.0) e.Step(1.0 / 60);
    ASSERT_EQ(e.Scenes().ActiveScene(), Scenes::kHome);
    engine::GameObject* curtain = e.Find("LoadingCurtain/Curtain");
    ASSERT_TRUE(curtain && !curtain->ActiveInHierarchy());

    auto square = [](const char* name, engine::GameObject& parent, const char* colour) -> engine::GameObject& {
      auto& rt = engine::ui::RectTransform::Create(name, &parent);
      rt.Place({0.5f, 0.5f}, {400, 400});
      rt.Owner().AddComponent<engine::ui::Image>().color = Color::FromHex(colour);
      return rt.Owner();
    };
    engine::GameObject& content = square("Content", *e.Find(Scenes::kUiRoot), "#FF0000");
    auto& panelRoot = engine::ui::RectTransform::Create("Settings", e.Find("Bootstrap"));
    panelRoot.Owner().AddComponent<engine::ui::Canvas>().sortingOrder = Scenes::kServicePanelCanvasOrder;
    engine::GameObject& panel = square("Card", panelRoot.Owner(), "#00FF00");

    auto drawnReds = [&e] {
      engine::DrawList list;
      engine::ui::BuildDrawList(e, {1080, 1920}, list);
      // Only the two squares and the curtain: the scene's own widgets are drawn on its canvas too.
      std::vector<float> reds;
      for (const engine::DrawCommand& cmd : list.commands) {
        if (cmd.kind != engine::DrawCommand::Kind::Geometry) continue;
        const Color c = cmd.vertices.front().color;
        if (c.g + c.b == 0 || c.r + c.b == 0 || c.r == Color::FromHex("#2B2D42").r) reds.push_back(c.r);
      }
      return reds;
    };
    EXPECT_EQ(drawnReds(), (std::vector<float>{1, 0}));  // the content, then the panel
    EXPECT_EQ(engine::ui::PointerInput::Raycast({540, 960}), &panel);

    // Going to the forest brings the curtain down over both; the panel lives on with the
    // service root, the content goes with its scene.
    engine::Ref<engine::GameObject> contentRef(&content);
    CodeBase::Bootstrap::Instance()->SceneLoader()->LoadForest();
    e.Step(1.0 / 60);
    ASSERT_TRUE(curtain->ActiveInHierarchy());
    const float curtainRed = Color::FromHex("#2B2D42").r;
    EXPECT_EQ(drawnReds(), (std::vector<float>{1, 0, curtainRed}));
    EXPECT_EQ(engine::ui::PointerInput::Raycast({540, 960}), curtain);
    const double until = e.Frame().realNow + 2.0;
    while (e.Frame().realNow < until) e.Step(1.0 / 60);
    EXPECT_EQ(e.Scenes().ActiveScene(), Scenes::kForest);
    EXPECT_FALSE(curtain->ActiveInHierarchy());
    EXPECT_EQ(contentRef.Get(), nullptr);
    EXPECT_EQ(engine::ui::PointerInput::Raycast({540, 960}), &panel);
    input.Uninstall();
    e.Shutdown();
  }
}

}  // namespace
