// A canvas with no canvas above it is a root canvas wherever its object sits: fitted to the
// screen, drawn and hit by its own sorting order. A canvas below another one is part of it.
#include <gtest/gtest.h>

#include "ui/UiFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawBuilder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The fixture's content canvas (order 0) with a full-screen image; a service root that is
// moved, scaled and turned, holding a panel canvas (order 10) with a button, a nested canvas
// and a world lamp; a curtain canvas (order 100) over the top half of the screen, from y 960.
class RootCanvasTest : public UiFixture {
 protected:
  RootCanvasTest() {
    Image& content = *Panel("Content", {0, 0}, {1080, 1920}).Owner().GetComponent<Image>();
    content.color = Color::FromHex("#FFFFFF");

    services = &GameObject::Create("Bootstrap");
    services->SetLocalPosition({300, 200, 0});
    services->SetLocalScale({2, 2, 1});
    services->SetLocalRotation(30);
    GameObject::Create("Lamp", services).AddComponent<SpriteRenderer>().sprite = "lamp";
    panel = &RectTransform::Create("Settings", services);
    panelCanvas = &panel->Owner().AddComponent<Canvas>();
    panelCanvas->sortingOrder = 10;
    close = &Panel("Close", {0, 0}, {200, 200}, panel);
    close->Owner().GetComponent<Image>()->color = Color::FromHex("#FF0000");
    close->Owner().AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
    GameObject::Create("Badge", &close->Owner()).AddComponent<SpriteRenderer>().sprite = "badge";
    RectTransform& inner = Panel("Inner", {0, 300}, {100, 100}, panel);
    inner.Owner().AddComponent<Canvas>().sortingOrder = -100;  // part of the panel: no effect
    inner.Owner().GetComponent<Image>()->color = Color::FromHex("#00FF00");

    RectTransform& curtain = RectTransform::Create("LoadingCurtain");
    curtain.Owner().AddComponent<Canvas>().sortingOrder = 100;
    RectTransform& cover = RectTransform::Create("Curtain", curtain);
    cover.SetAnchors({0, 0.5f}, {1, 1});
    cover.SetSizeDelta({0, 0});
    cover.Owner().AddComponent<Image>().color = Color::FromHex("#0000FF");
  }

  // What the geometry commands draw, bottom first: the sprite, else the colour's hex.
  std::vector<std::string> Drawn(Vec2 window = {1080, 1920}) {
    DrawList list;
    BuildDrawList(engine, window, list);
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands) {
      if (c.kind != DrawCommand::Kind::Geometry) continue;
      const Color col = c.vertices.front().color;
      out.push_back(!c.sprite.empty() ? c.sprite
                    : col.r == 1 && col.g == 1 ? "white"
                    : col.r == 1               ? "red"
                    : col.g == 1               ? "green"
                                               : "blue");
    }
    return out;
  }

  GameObject* services = nullptr;
  RectTransform* panel = nullptr;
  Canvas* panelCanvas = nullptr;
  RectTransform* close = nullptr;
  int clicks = 0;
};

TEST_F(RootCanvasTest, FillsTheScreenWhateverItsParentsTransforms) {
  EXPECT_TRUE(panelCanvas->IsRootCanvas());
  EXPECT_TRUE(panel->IsCanvasRoot());
  auto corners = close->GetWorldCorners();
  EXPECT_EQ((Vec2{corners[0].x, corners[0].y}), (Vec2{440, 860}));
  EXPECT_EQ((Vec2{corners[2].x, corners[2].y}), (Vec2{640, 1060}));
  EXPECT_FLOAT_EQ(close->Owner().Rotation(), 0);

  // On a half-size window the canvas scale is 0.5, not the service root's 2.
  Screen::SetSize({540, 960});
  EXPECT_EQ(panel->Owner().LossyScale(), (Vec2{0.5f, 0.5f}));
  corners = close->GetWorldCorners();
  EXPECT_EQ((Vec2{corners[0].x, corners[0].y}), (Vec2{220, 430}));
  EXPECT_EQ((Vec2{corners[2].x, corners[2].y}), (Vec2{320, 530}));

  // Placing an object at a world point of the panel lands it there.
  GameObject& pin = GameObject::Create("Pin", &close->Owner());
  pin.SetPosition({250, 450, 0});
  EXPECT_EQ(pin.Position(), (Vec3{250, 450, 0}));
}

TEST_F(RootCanvasTest, DrawsByItsOwnOrderWithItsNestedCanvasAndWorldObjectsBelow) {
  // The lamp is a world object (no canvas above it); the badge belongs to the panel's canvas.
  const std::vector<std::string> order{"lamp", "white", "red", "badge", "green", "blue"};
  EXPECT_EQ(Drawn(), order);

  panelCanvas->sortingOrder = -1;  // now beneath the content canvas
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"lamp", "red", "badge", "green", "white", "blue"}));
  panelCanvas->sortingOrder = 10;

  services->SetActive(false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"white", "blue"}));
  services->SetActive(true);
  panelCanvas->SetEnabled(false);  // a disabled canvas hides everything below it
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"lamp", "white", "blue"}));
}

TEST_F(RootCanvasTest, IsHitAboveTheContentAndBelowTheCurtain) {
  EXPECT_EQ(PointerInput::Raycast(At(0, -50)), &close->Owner());
  EXPECT_EQ(PointerInput::Raycast(At(0, 300))->Name(), "Curtain");  // the nested canvas is covered
  EXPECT_EQ(PointerInput::Raycast(At(300, -50))->Name(), "Content");
  input.Down(At(0, -50));
  input.Up(At(0, -50));
  Frame();
  EXPECT_EQ(clicks, 1);

  // Below the content canvas, the panel takes nothing where the content lies over it.
  panelCanvas->sortingOrder = -1;
  EXPECT_EQ(PointerInput::Raycast(At(0, -50))->Name(), "Content");
  panelCanvas->sortingOrder = 10;
  panelCanvas->SetEnabled(false);
  EXPECT_EQ(PointerInput::Raycast(At(0, -50))->Name(), "Content");
}

TEST_F(RootCanvasTest, ACanvasBelowAnotherCanvasIsPartOfIt) {
  // Moved under the content canvas, the panel is an ordinary rectangle of it: laid out in the
  // content's rectangle, drawn within it, above the content image as its later child.
  panel->Owner().SetParent(&canvas->Owner());
  panel->Stretch();
  EXPECT_FALSE(panelCanvas->IsRootCanvas());
  EXPECT_EQ(Canvas::RootCanvases(engine).size(), 2u);
  panelCanvas->sortingOrder = -100;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"lamp", "white", "red", "badge", "green", "blue"}));
  auto corners = close->GetWorldCorners();
  EXPECT_EQ((Vec2{corners[0].x, corners[0].y}), (Vec2{440, 860}));
  EXPECT_EQ(PointerInput::Raycast(At(0, -50)), &close->Owner());
}

}  // namespace
