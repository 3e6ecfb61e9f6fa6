#include "gallery/Layers.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gallery {

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

// A plain rectangle centred at `centre` (reference pixels, y up) of its root canvas.
RectTransform& Rectangle(const char* name, RectTransform& parent, Vec2 centre, Vec2 size, const char* colour) {
  RectTransform& r = RectTransform::Create(name, parent);
  r.Place({0, 0}, size, centre);
  r.SetPivot({0.5f, 0.5f});
  r.Owner().AddComponent<Image>().color = Color::FromHex(colour);
  return r;
}

RectTransform& RootCanvas(const char* name, int sortingOrder, engine::GameObject* parent = nullptr) {
  RectTransform& r = RectTransform::Create(name, parent);
  r.Owner().AddComponent<Canvas>().sortingOrder = sortingOrder;
  return r;
}

// The number of clicks on the panel's button, shown by its label.
struct ClickCount : engine::Component {
  int value = 0;
};

void Build() {
  // The world: the camera's sky and a green disc 600 px across, centred at (540, 1260).
  engine::GameObject& world = engine::GameObject::Create("World");
  engine::GameObject& camera = engine::GameObject::Create("Camera", &world);
  camera.AddComponent<engine::Camera>().background = Color::FromHex("#BFE3F2");
  engine::GameObject& disc = engine::GameObject::Create("Disc", &world);
  disc.SetLocalPosition({0, 3, 0});
  auto& sprite = disc.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "circle";
  sprite.color = Color::FromHex("#2DBE6C");
  sprite.size = {6, 6};

  // The content canvas: no background, a button across the disc's middle and one lower down.
  RectTransform& ui = RootCanvas("UI", 0);
  Rectangle("Button", ui, {540, 1260}, {400, 160}, "#3DA5FF").Owner().AddComponent<Button>();
  Rectangle("Covered", ui, {540, 560}, {600, 200}, "#8B5CF6").Owner().AddComponent<Button>();

  // A panel of the persistent root, over the lower content button, with a click counter.
  engine::GameObject& services = engine::GameObject::Create("Bootstrap");
  engine::MarkPersistent(&services);
  RectTransform& panel = RootCanvas("Panel", 500, &services);
  RectTransform& card = Rectangle("Card", panel, {540, 560}, {800, 400}, "#FFFFFF");
  RectTransform& close = Rectangle("Close", card, {400, 280}, {300, 120}, "#FF5A7A");
  RectTransform& label = RectTransform::Create("Label", close);
  label.Stretch();
  Text& text = label.Owner().AddComponent<Text>();
  text.text = "0";
  text.raycastTarget = false;
  engine::Ref<Text> shown(&text);
  int* count = &close.Owner().AddComponent<ClickCount>().value;
  close.Owner().AddComponent<Button>().onClick.AddListener([shown, count] {
    if (Text* t = shown.Get()) t->text = std::to_string(++*count);
  });

  // A button along the panel's lower edge, where the curtain lies over it.
  Rectangle("Help", card, {400, 60}, {300, 80}, "#FFC233").Owner().AddComponent<Button>();

  // The curtain over the bottom quarter of the screen, above the panel's lower edge.
  RectTransform& curtain = RootCanvas("LoadingCurtain", 1000);
  RectTransform& cover = RectTransform::Create("Curtain", curtain);
  cover.SetAnchors({0, 0}, {1, 0.25f});
  cover.SetSizeDelta({0, 0});
  cover.Owner().AddComponent<Image>().color = Color::FromHex("#2B2D42");
}

}  // namespace

void RegisterLayers() { engine::Engine::Current().Scenes().Register(kLayersSceneName, [] { Build(); }); }

}  // namespace gallery
