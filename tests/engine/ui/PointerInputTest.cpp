#include <gtest/gtest.h>

#include <functional>

#include "ui/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Log = std::vector<std::string>;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPointerDown(const PointerEventData&) override {
    log_.push_back(name_ + ".down");
    if (onDown) onDown();
  }
  void OnPointerUp(const PointerEventData&) override { log_.push_back(name_ + ".up"); }
  void OnPointerClick(const PointerEventData&) override { log_.push_back(name_ + ".click"); }
  std::function<void()> onDown;

 protected:
  Log& log_;
  std::string name_;
};

class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  using Recorder::Recorder;
  void OnBeginDrag(const PointerEventData&) override { log_.push_back(name_ + ".beginDrag"); }
  void OnDrag(const PointerEventData& e) override {
    log_.push_back(name_ + ".drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(const PointerEventData&) override { log_.push_back(name_ + ".endDrag"); }
  Vec2 lastDelta;
};

// A at the centre, B 600 px below it; each case adds what it needs, then plays its gesture in
// one frame.
class PointerRouting : public UiFixture {
 protected:
  PointerRouting()
      : a(Panel("A", {0, 0}, {400, 400})), b(Panel("B", {0, -600}, {400, 400})) {
    recA = &a.Owner().AddComponent<DragRecorder>(log, "A");
    recB = &b.Owner().AddComponent<Recorder>(log, "B");
  }
  void Play(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) input.Enqueue(e);
    Frame();
  }
  RectTransform& a;
  RectTransform& b;
  DragRecorder* recA = nullptr;
  Recorder* recB = nullptr;
  Log log;
};

PointerEvent Down(Vec2 p, int id = 0) { return {PointerEventType::Down, p, id}; }
PointerEvent Move(Vec2 p, int id = 0) { return {PointerEventType::Move, p, id}; }
PointerEvent Up(Vec2 p, int id = 0) { return {PointerEventType::Up, p, id}; }

TEST_F(PointerRouting, GesturesGoToThePressOwner) {
  const Vec2 pa = At(0, 0), pb = At(0, -600);
  struct Case {
    const char* name;
    std::vector<PointerEvent> events;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"tap A", {Down(pa), Up(pa)}, {"A.down", "A.up", "A.click"}},
      {"press B, release over A", {Down(pb), Up(pa)}, {"B.down", "B.up"}},
      {"press A, release over B: the jump is a drag", {Down(pa), Up(pb)}, {"A.down", "A.beginDrag", "A.drag", "A.up", "A.endDrag"}},
      {"jitter under the threshold still clicks", {Down(pa), Move(pa + Vec2{6, 6}), Up(pa + Vec2{6, 7})}, {"A.down", "A.up", "A.click"}},
      {"drag: up, then end drag, no click",
       {Down(pa), Move(pa + Vec2{10, 0}), Move(pa + Vec2{30, 0}), Up(pa + Vec2{30, 0})},
       {"A.down", "A.beginDrag", "A.drag", "A.drag", "A.up", "A.endDrag"}},
      {"B has no drag handler: no drag, release off B gives no click", {Down(pb), Move(pb + Vec2{0, 250}), Up(pb + Vec2{0, 250})}, {"B.down", "B.up"}},
      {"two fingers are independent", {Down(pa, 0), Down(pb, 3), Up(pb, 3), Up(pa, 0)}, {"A.down", "B.down", "B.up", "B.click", "A.up", "A.click"}},
      {"nothing there", {Down(At(0, 500)), Up(At(0, 500))}, {}},
      {"move and up without a press", {Move(pa), Up(pa)}, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    Play(c.events);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(PointerRouting, PressOwnerIsTheNearestHandlerUpFromTheHit) {
  // A label and an icon inside A: the label is hit and A owns the press.
  RectTransform& label = Panel("Label", {0, 0}, {200, 100}, &a, false);
  label.Owner().AddComponent<Text>().text = "Play";
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
  EXPECT_EQ(PointerInput::Raycast(At(0, 0)), &label.Owner());
  EXPECT_EQ(PointerInput::PressOwnerAt(At(0, 0)), &a.Owner());

  // A plain image over A, not a child of it: the press is absorbed, never falling through.
  log.clear();
  Panel("Cover", {0, 0}, {100, 100});
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(PointerInput::PressOwnerAt(At(0, 0)), nullptr);
  // Beside the cover A still takes it.
  Play({Down(At(150, 0)), Up(At(150, 0))});
  EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerRouting, AlphaNeverChangesHitTesting) {
  a.Owner().GetComponent<Image>()->color.a = 0.001f;
  auto& group = a.Owner().AddComponent<CanvasGroup>();
  group.SetAlpha(0);
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
  // Without raycastTarget the image is not hit at all.
  log.clear();
  group.SetEnabled(false);
  a.Owner().GetComponent<Image>()->raycastTarget = false;
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, BlockingGroupAbsorbsPressesOverItsRectangle) {
  // A curtain over everything: a group with no image of its own.
  RectTransform& curtain = RectTransform::Create("Curtain", *canvas);
  curtain.Stretch();
  auto& group = curtain.Owner().AddComponent<CanvasGroup>();
  Play({Down(At(0, 0)), Up(At(0, 0)), Down(At(0, -600)), Up(At(0, -600))});
  EXPECT_TRUE(log.empty());

  // Its children are above it and still take presses.
  RectTransform& ok = Panel("Ok", {0, 0}, {100, 100}, &curtain);
  ok.Owner().AddComponent<Recorder>(log, "Ok");
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(log, (Log{"Ok.down", "Ok.up", "Ok.click"}));

  // Not blocking: nothing at or below it is hit, so A beneath gets the press.
  log.clear();
  group.blocksRaycasts = false;
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerRouting, NonInteractableButtonGivesNoClickAndAbsorbsThePress) {
  RectTransform& button = Panel("Button", {0, 0}, {200, 200});
  auto& btn = button.Owner().AddComponent<Button>();
  int clicks = 0;
  btn.onClick.AddListener([&] { ++clicks; });
  btn.interactable = false;
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty());

  btn.interactable = true;
  auto& group = a.Owner().AddComponent<CanvasGroup>();  // groups AND down; the button is not under A
  group.interactable = false;
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(clicks, 1);
  button.Owner().SetParent(&a.Owner());
  EXPECT_FALSE(btn.IsInteractable());
  Play({Down(At(0, 0)), Up(At(0, 0))});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, EachEventSeesTheHierarchyAsItIsThen) {
  // A panel over B hides itself when pressed: the up and the next press that frame miss it.
  RectTransform& panel = Panel("Panel", {0, -600}, {400, 400});
  auto& rec = panel.Owner().AddComponent<Recorder>(log, "Panel");
  rec.onDown = [&] { panel.Owner().SetActive(false); };
  Play({Down(At(0, -600)), Up(At(0, -600)), Down(At(0, -600)), Up(At(0, -600))});
  EXPECT_EQ(log, (Log{"Panel.down", "B.down", "B.up", "B.click"}));

  // The press owner destroyed while held: no up, no click.
  log.clear();
  Play({Down(At(0, 0))});
  Destroy(&a.Owner());
  Play({Up(At(0, 0))});
  EXPECT_EQ(log, (Log{"A.down"}));
}

TEST_F(PointerRouting, NothingOutsideTheCanvasIsHit) {
  Screen::SetSize({2000, 1000});
  a.SetSizeDelta({5000, 5000});  // reaches far into the bars
  EXPECT_NE(PointerInput::Raycast({1000, 500}), nullptr);
  EXPECT_EQ(PointerInput::Raycast({100, 500}), nullptr);
  EXPECT_EQ(PointerInput::Raycast({1900, 500}), nullptr);
}

TEST_F(PointerRouting, ButtonClicksOnlyWhenReleasedOverItself) {
  RectTransform& button = Panel("Button", {0, 300}, {200, 100});
  auto& btn = button.Owner().AddComponent<Button>();
  int clicks = 0;
  btn.onClick.AddListener([&] { ++clicks; });
  auto bound = btn.onClick.Subscribe([&] { clicks += 10; });  // scene-bound, survives RemoveAllListeners
  input.Down(At(0, 300));
  Frame();
  EXPECT_TRUE(btn.IsPressed());
  input.Up(At(0, 0));
  Frame();
  EXPECT_FALSE(btn.IsPressed());
  EXPECT_EQ(clicks, 0);
  btn.onClick.RemoveAllListeners();
  Play({Down(At(0, 300)), Up(At(0, 300))});
  EXPECT_EQ(clicks, 10);
}

TEST_F(PointerRouting, AClickHandlerMayDestroyItsOwnButton) {
  RectTransform& button = Panel("Button", {0, 300}, {200, 100});
  auto& btn = button.Owner().AddComponent<Button>();
  auto* second = &button.Owner().AddComponent<Recorder>(log, "Second");
  int clicks = 0;
  btn.onClick.AddListener([&] {
    ++clicks;
    Destroy(&button.Owner());
  });
  btn.onClick.AddListener([&] { ++clicks; });  // same raise: still called
  Play({Down(At(0, 300)), Up(At(0, 300)), Down(At(0, 300)), Up(At(0, 300))});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(log, (Log{"Second.down", "Second.up"}));  // the later component is no longer live
  EXPECT_EQ(PointerInput::Raycast(At(0, 300)), nullptr);
  (void)second;
}

}  // namespace
