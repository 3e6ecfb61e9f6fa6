/*
 * Drives sliders, dropdowns and a scroll view through their setters and through simulated pointer
 * input, and records what their listeners receive. Pointer input is given as Down, Move and Up at
 * screen points, and Frame() then steps the engine, so its effects are checked after that call.
 * Setters take effect at once and are checked without a frame. The recorded lists are compared
 * whole, which also catches an event too many or in the wrong order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, SliderClampsAtEachSetAndRaisesOnRealChangesOnly) {
  using Op = std::function<void(Slider&)>;
  // The operations run in order on a new slider, whose range is 0 to 1 until changed; events holds
  // each value the listener should receive.
  struct Case {
    const char* name;
    std::vector<Op> ops;
    float value;
    std::vector<float> events;
  };
  // Each helper captures its number by value, because the operation runs long after the helper has
  // returned.
  auto max = [](float v) { return Op([v](Slider& s) { s.SetMaxValue(v); }); };
  auto min = [](float v) { return Op([v](Slider& s) { s.SetMinValue(v); }); };
  auto set = [](float v) { return Op([v](Slider& s) { s.SetValue(v); }); };
  auto silent = [](float v) { return Op([v](Slider& s) { s.SetValueWithoutNotify(v); }); };
  auto whole = Op([](Slider& s) { s.SetWholeNumbers(true); });
  // Clamping happens at the moment of the set and the requested value is forgotten: 5 is cut to 1
  // by the first maximum, and raising that to 10 later does not bring 5 back. A new limit that
  // moves the value raises an event like a set does: 0.5 becomes 0.8 under a minimum of 0.8. A
  // silent set still stores its value, so setting 0.3 afterwards is no change.
  const std::vector<Case> cases = {
      {"max then value", {max(10), set(5)}, 5, {5}},
      {"value then max keeps the old clamp", {set(5), max(10)}, 1, {1}},
      {"same value twice", {set(0.5f), set(0.5f)}, 0.5f, {0.5f}},
      {"the held value raises nothing", {set(0)}, 0, {}},
      {"a new minimum re-clamps", {set(0.5f), min(0.8f)}, 0.8f, {0.5f, 0.8f}},
      {"a new maximum re-clamps", {set(0.9f), max(0.5f)}, 0.5f, {0.9f, 0.5f}},
      {"without notify", {silent(0.3f), set(0.3f)}, 0.3f, {}},
      {"whole numbers round halves to even", {max(10), whole, set(2.5f), set(3.5f)}, 4, {2, 4}},
      {"NaN goes to the minimum", {set(0.5f), set(std::numeric_limits<float>::quiet_NaN())}, 0, {0.5f, 0}},
  };
  for (const Case& c : cases) {
    auto& slider = Panel(c.name, {0, 0}, {100, 20}).Owner().AddComponent<Slider>();
    std::vector<float> events;
    slider.onValueChanged.AddListener([&](float v) { events.push_back(v); });
    for (const Op& op : c.ops) op(slider);
    EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.name;
    EXPECT_EQ(events, c.events) << c.name;
    // The slider outlives this iteration, but its listener holds a reference to the local events
    // vector, so it has to be removed first.
    slider.onValueChanged.RemoveAllListeners();
  }
}

TEST_F(WidgetTest, SliderFollowsPressAndDragAndMovesItsFillAndHandle) {
  RectTransform& root = Panel("Slider", {0, 0}, {1000, 40});
  auto& slider = root.Owner().AddComponent<Slider>();
  RectTransform& fill = Panel("Fill", {0, 0}, {0, 0}, &root);
  fill.Stretch();
  RectTransform& handle = Panel("Handle", {0, 0}, {40, 40}, &root);
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetMaxValue(100);
  std::vector<float> events;
  slider.onValueChanged.AddListener([&](float v) { events.push_back(v); });

  // The slider spans x -500 to 500, so the press lies (-250 + 500) / 1000 = 0.25 of the way along:
  // 25 of 100.
  input.Down(At(-250, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 25);
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.25f);
  // Both moves are handled in the same frame, yet each raises its own event: 75, then 100. The 15
  // px of vertical movement does not count on a horizontal slider.
  input.Move(At(250, 15));
  input.Move(At(900, 0));  // past the end: clamped
  input.Up(At(900, 0));
  Frame();
  EXPECT_EQ(events, (std::vector<float>{25, 75, 100}));

  slider.SetDirection(SliderDirection::TopToBottom);
  // The value is still 100, and from top to bottom the maximum lies at the lower edge, where the
  // anchor is 0. Changing the direction moves the handle without a frame.
  EXPECT_FLOAT_EQ(handle.AnchorMin().y, 0);
  // Right to left: a press a quarter from the left is three quarters of the way.
  slider.SetDirection(SliderDirection::RightToLeft);
  input.Down(At(-250, 0));
  input.Up(At(-250, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 75);
  // The fill now grows from the right edge, so its left anchor is 1 - 0.75.
  EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1);
  slider.interactable = false;
  input.Down(At(-250, 0));
  input.Up(At(-250, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 75);
}

TEST_F(WidgetTest, DropdownRaisesOnRealChangesOnly) {
  RectTransform& rt = Panel("Dropdown", {0, 0}, {400, 96});
  auto& dd = rt.Owner().AddComponent<Dropdown>();
  RectTransform& label = Panel("Label", {0, 0}, {400, 96}, &rt, false);
  auto& caption = label.Owner().AddComponent<Text>();
  dd.captionText = &caption;
  std::vector<int> events;
  dd.onValueChanged.AddListener([&](int v) { events.push_back(v); });

  // The first option becomes the caption without an event: the recorded list starts with the later
  // SetValue(1).
  dd.AddOptions({"English", "Русский", "Deutsch"});
  EXPECT_EQ(caption.text, "English");
  dd.SetValue(1);
  dd.SetValue(1);
  dd.SetValue(7);   // clamped to 2: a change
  dd.SetValue(9);   // clamped to 2 again: none
  dd.SetValue(-3);  // clamped to 0
  // Raises nothing but still updates the caption, as the check below shows.
  dd.SetValueWithoutNotify(1);
  EXPECT_EQ(events, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(caption.text, "Русский");
  // Clearing goes back to value 0 and an empty caption, also without an event.
  dd.ClearOptions();
  EXPECT_EQ(dd.Value(), 0);
  EXPECT_EQ(caption.text, "");
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(WidgetTest, DropdownOpensAListOnClickAndChoosesFromIt) {
  RectTransform& rt = Panel("Dropdown", {0, 0}, {400, 100});
  auto& dd = rt.Owner().AddComponent<Dropdown>();
  dd.itemHeight = 100;
  dd.AddOptions({"a", "b", "c"});
  std::vector<int> events;
  dd.onValueChanged.AddListener([&](int v) { events.push_back(v); });
  auto tap = [&](Vec2 p) {
    input.Down(p);
    input.Up(p);
    Frame();
  };
  tap(At(0, 0));
  ASSERT_TRUE(dd.IsExpanded());
  // Items hang below the dropdown, 100 px each: the third is centred 300 px below its centre.
  tap(At(0, -300));
  EXPECT_FALSE(dd.IsExpanded());
  EXPECT_EQ(dd.Value(), 2);
  // Opened again, a press elsewhere closes it and changes nothing; choosing the held one neither.
  tap(At(0, 0));
  // 700 px above the centre is still on the screen but outside both the dropdown and its list.
  tap(At(0, 700));
  EXPECT_FALSE(dd.IsExpanded());
  tap(At(0, 0));
  tap(At(0, -300));
  EXPECT_EQ(events, (std::vector<int>{2}));
  // Hidden with the dropdown.
  tap(At(0, 0));
  // Hiding closes the list at once, with no frame in between.
  rt.Owner().SetActive(false);
  EXPECT_FALSE(dd.IsExpanded());
}

// A canvas on an object below a plain root (a persistent service root's panel): the list opens
// on that canvas, above its content, and still chooses.
TEST_F(WidgetTest, DropdownOnACanvasBelowAPlainRootOpensOnThatCanvas) {
  // The holder has no canvas, so the panel below it is a root canvas of its own, separate from the
  // fixture's.
  auto& holder = engine::GameObject::Create("Holder");
  RectTransform& panel = RectTransform::Create("Panel", &holder);
  panel.Owner().AddComponent<Canvas>().sortingOrder = 5;
  RectTransform& rt = Panel("Dropdown", {0, 0}, {400, 100}, &panel);
  auto& dd = rt.Owner().AddComponent<Dropdown>();
  dd.itemHeight = 100;
  dd.AddOptions({"a", "b"});
  input.Down(At(0, 0));
  input.Up(At(0, 0));
  Frame();
  ASSERT_TRUE(dd.IsExpanded());
  EXPECT_NE(panel.Owner().Find("Dropdown List"), nullptr);
  input.Down(At(0, -200));  // the second item, 200 px below the dropdown's centre
  input.Up(At(0, -200));
  Frame();
  EXPECT_EQ(dd.Value(), 1);
}

}  // namespace

namespace {

class ScrollTest : public UiFixture {};

TEST_F(ScrollTest, DragScrollsWithinBoundsAndTheMaskClipsHitsAndDrawing) {
  RectTransform& view = Panel("View", {0, 0}, {400, 300});
  view.Owner().AddComponent<RectMask>();
  auto& scroll = view.Owner().AddComponent<ScrollRect>();
  RectTransform& content = RectTransform::Create("Content", view);
  // With anchors and pivot at the top edge, the content's y position equals the distance scrolled.
  // Ten items of 100 px in a view of 300 px leave a range of 0 to 700.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  auto& column = content.Owner().AddComponent<VerticalLayoutGroup>();
  column.fitToContent = true;
  // The items are created with width 0 and get the view's 400 px from the layout.
  column.controlChildWidth = true;
  scroll.content = &content;
  std::vector<int> clicks;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 10; ++i) {
    RectTransform& item = Panel("Item" + std::to_string(i), {0, 0}, {0, 100}, &content);
    item.Owner().AddComponent<Button>().onClick.AddListener([&clicks, i] { clicks.push_back(i); });
    items.push_back(&item);
  }
  auto tap = [&](Vec2 p) {
    input.Down(p);
    input.Up(p);
    Frame();
  };
  tap(At(0, 100));
  EXPECT_EQ(clicks, (std::vector<int>{0}));
  EXPECT_EQ(items[5]->GetRect().width, 400);
  // Item 5 lies below the viewport: masked out, nothing is hit there.
  EXPECT_EQ(PointerInput::Raycast(At(0, -400)), nullptr);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

  input.Down(At(0, 0));
  input.Move(At(0, 50));
  input.Move(At(0, 200));
  input.Up(At(0, 200));
  Frame();
  EXPECT_EQ(clicks.size(), 1u);  // a drag is no click
  // The content follows the pointer by the whole 200 px, including the first short move.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 200);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 200.0f / 700, 1e-5);
  tap(At(0, 100));  // item 2 is there now
  EXPECT_EQ(clicks.back(), 2);

  // A drag of 2040 px, far more than the 500 px still left to scroll.
  input.Down(At(0, 0));
  input.Move(At(0, 3000 - 960));
  input.Up(At(0, 3000 - 960));
  Frame();
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 700);  // the last item rests on the bottom edge
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);

  DrawList list;
  BuildDrawList(engine, {1080, 1920}, list);
  // Guards the indexing of command 1 below.
  ASSERT_GE(list.commands.size(), 3u);
  EXPECT_EQ(list.commands[1].kind, DrawCommand::Kind::ClipPush);  // inside the canvas clip
  EXPECT_EQ(list.commands[1].boxMin, At(-200, -150));
  EXPECT_EQ(list.commands[1].boxMax, At(200, 150));
}

}  // namespace
