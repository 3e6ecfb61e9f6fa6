#include <gtest/gtest.h>

#include "CodeBase/QTE/Swipes/SwipeInputForwarder.h"
#include "CodeBase/QTE/Swipes/SwipeZoneInput.h"
#include "SwipeFixture.h"

using namespace swipe_test;
using CodeBase::SwipeInputForwarder;
using CodeBase::SwipeZoneInput;

namespace {
// The recorder over the whole screen, a forwarder on the left quarter drawn above it.
class SwipeInputTest : public SwipeFixture {
 public:
  explicit SwipeInputTest(bool ownEvents = true) {
    // Built inactive, so the components wake with their fields set.
    auto& holder = engine::ui::RectTransform::Create("Input", *canvas);
    holder.Stretch();
    holder.Owner().SetActive(false);
    auto& surface = engine::ui::RectTransform::Create("Swipe", holder);
    surface.Stretch();
    zone = &surface.Owner().AddComponent<SwipeZoneInput>();
    zone->handleOwnPointerEvents = ownEvents;
    zone->gameplay = game;
    auto& side = engine::ui::RectTransform::Create("Side", holder);
    side.Place({0, 0.5f}, {270, 1920});
    forwarder = &side.Owner().AddComponent<SwipeInputForwarder>();
    forwarder->target = zone;
    holder.Owner().SetActive(true);
    Start();
  }
  SwipeZoneInput* zone = nullptr;
  SwipeInputForwarder* forwarder = nullptr;
};
class SwipeInputOwnOffTest : public SwipeInputTest {
 public:
  SwipeInputOwnOffTest() : SwipeInputTest(false) {}
};
}  // namespace

TEST_F(SwipeInputTest, SurfacesAreNearlyInvisibleTouchTargets) {
  for (engine::GameObject* obj : {&zone->Owner(), &forwarder->Owner()}) {
    auto* image = obj->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color.a, 0.001f);
    EXPECT_EQ(image->color.r, 1);
  }
  EXPECT_EQ(engine::ui::PointerInput::PressOwnerAt({100, 400}), &forwarder->Owner());
  EXPECT_EQ(engine::ui::PointerInput::PressOwnerAt({700, 400}), &zone->Owner());
}

TEST_F(SwipeInputTest, APressOnAForwarderAndAReleaseOverTheRecorderAreOneGesture) {
  Spawn(Dir::Right, 0);
  outcomes.clear();
  input.Down({100, 400});
  Frame(0.1);
  EXPECT_TRUE(zone->Armed());
  input.Up({260, 430});  // over the recorder, 0.1 s later: 162.8 px to the right
  Frame(0.1);
  EXPECT_FALSE(zone->Armed());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
  EXPECT_EQ(outcomes[0].hitInfo.pointerScreenPos, (engine::Vec2{260, 430}));
}

TEST_F(SwipeInputTest, TheRecorderKeepsOneGestureFromPressToRelease) {
  // Its own surface, released anywhere; the press time is real time, so a gesture held long is
  // too long even while game time stands still.
  Pause();
  input.Down({500, 400});
  Frame(0.6);
  input.Up({620, 430});
  Frame(0.1);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].missInfo.reason, "OutOfWindow");
  // A second release after one press does nothing.
  zone->EndSwipe({620, 430}, 99);
  EXPECT_EQ(outcomes.size(), 1u);
  // A second press restarts the gesture: the release ends it from there.
  Spawn(Dir::Up, 0);
  outcomes.clear();
  zone->BeginSwipe({500, 400}, 10);
  zone->BeginSwipe({700, 300}, 11);
  zone->EndSwipe({710, 450}, 11.2f);  // 150 px up from the second press within 0.2 s
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
}

TEST_F(SwipeInputOwnOffTest, WithOwnEventsOffTheSurfaceIsNotSetUpButForwardersFeedIt) {
  EXPECT_FALSE(zone->Owner().GetComponent<engine::ui::Image>());
  EXPECT_NE(engine::ui::PointerInput::PressOwnerAt({700, 400}), &zone->Owner());
  // Even with an image of its own it ignores its presses.
  auto& image = zone->Owner().AddComponent<engine::ui::Image>();
  image.color.a = 0.001f;
  input.Down({700, 400});
  Frame(0.1);
  EXPECT_FALSE(zone->Armed());
  input.Up({900, 400});
  Frame(0.1);
  EXPECT_TRUE(outcomes.empty());
  Spawn(Dir::Left, 0);
  outcomes.clear();
  input.Down({200, 400});
  Frame(0.1);
  input.Up({60, 400});
  Frame(0.1);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
}

TEST_F(SwipeInputTest, MissingTargetsIgnoreTheirEvents) {
  zone->gameplay = nullptr;
  input.Down({500, 400});
  Frame(0.1);
  input.Up({700, 400});
  Frame(0.1);
  EXPECT_FALSE(zone->Armed());
  forwarder->target = nullptr;
  input.Down({100, 400});
  Frame(0.1);
  input.Up({300, 400});
  Frame(0.1);
  EXPECT_TRUE(outcomes.empty());
}
