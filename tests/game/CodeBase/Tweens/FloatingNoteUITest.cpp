/*
 * Follows a floating note through fade-in, travel with tilt, fade-out and scaling, with fixed
 * instead of random draws and steps of 0.05 s. MakeNote sets the note up while inactive, so
 * enabling it starts the first run with these values. The tests sample the timeline, check the
 * turn direction, and check that disabling stops a run while finishing one destroys the object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CodeBase/Tweens/FloatingNoteUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

using namespace engine;
using CodeBase::FloatingNoteUI;

namespace {
// A note with fixed draws: speed 100, straight up, no start tilt.
FloatingNoteUI& MakeNote(GameObject*& obj) {
  auto& rect = ui::RectTransform::Create("Note");
  obj = &rect.Owner();
  obj->SetActive(false);
  auto& note = obj->AddComponent<FloatingNoteUI>();
  note.img = &obj->AddComponent<ui::Image>();
  note.cg = &obj->AddComponent<ui::CanvasGroup>();
  note.rt = &rect;
  // Equal bounds leave the random draw no choice. At speed 100 over 1.4 s of travel the note rises
  // 140.
  note.speedRange = {100, 100};
  note.horizontalAngleRange = {0, 0};
  note.randomStartRotation = 0;
  obj->SetActive(true);  // plays on enable
  return note;
}
}  // namespace

TEST(FloatingNoteUITest, DefaultTimelineAndSelfDestruction) {
  Engine e;
  GameObject* obj = nullptr;
  FloatingNoteUI& note = MakeNote(obj);
  Ref<GameObject> alive(obj);
  EXPECT_EQ(note.cg->Alpha(), 0);
  EXPECT_EQ(obj->LocalScale().x, 0.6f);
  struct Probe {
    int frame;  // at 0.05 s per frame, frame 1 at t = 0
    float alpha, y, tilt, scale;
  };
  // Fade-in 0-0.15, move and tilt 0-1.4 (OutQuad, linear), fade-out 1.05-1.4 (InQuad), scale 1.05-2.45.
  const Probe probes[] = {
      {1, 0, 0, 0, .6f},                              // 0.00
      {3, .8888889f, 140 * .1377551f, 30 / 14.0f, .6f},  // 0.10
      {4, 1, 140 * .2028061f, 30 * 0.15f / 1.4f, .6f},    // 0.15
      {15, 1, 105, 15, .6f},                          // 0.70
      {22, 1, 140 * .9375f, 22.5f, .6f},              // 1.05
      {26, 1 - .3265306f, 140 * .9885204f, 30 * 1.25f / 1.4f, .6f + .5f * 0.2653061f},  // 1.25
      {29, 0, 140, 30, .6f + .5f * .4375f},           // 1.40
      {36, 0, 140, 30, .975f},                        // 1.75
      {49, 0, 140, 30, .6f + .5f * .9987245f},        // 2.40
  };
  // Frame n is at (n - 1) * 0.05 s, and the probes must ascend because time only moves forward.
  // Frame 15 is 0.70, half the move: OutQuad gives 0.75, so y is 105, while the linear tilt is at
  // 15.
  int frame = 0;
  for (const Probe& p : probes) {
    while (frame < p.frame) {
      e.Step(0.05);
      ++frame;
    }
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_TRUE(alive);
    EXPECT_NEAR(note.cg->Alpha(), p.alpha, 1e-4);
    EXPECT_NEAR(note.rt->AnchoredPosition().y, p.y, 1e-3);
    EXPECT_NEAR(note.rt->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(obj->LocalRotation(), p.tilt, 1e-3);
    EXPECT_NEAR(obj->LocalScale().x, p.scale, 1e-4);
  }
  e.Step(0.05);  // 2.45: the sequence ends and the note is gone
  EXPECT_FALSE(alive);
}

TEST(FloatingNoteUITest, TurnFollowsTheDirectionOfTravelAndStraightUpTurnsPositive) {
  // In float, 90 degrees converts to slightly more than a quarter turn, so the cosine lands just
  // below zero and straight up would count as leftward.
  EXPECT_LT(std::cos((90.0f + 0.0f) * 3.14159265f / 180.0f), 0.0f);  // why the sign is not read off d.x
  struct Case {
    float angle;
    bool positive;
  };
  const Case cases[] = {{0, true}, {-25, true}, {-0.0001f, true}, {0.0001f, false}, {25, false}, {-90, true}, {90, false}};
  for (const Case& c : cases) EXPECT_EQ(FloatingNoteUI::TravelsRightOrUp(c.angle), c.positive) << c.angle;

  Engine e;
  GameObject* obj = nullptr;
  FloatingNoteUI& note = MakeNote(obj);
  note.horizontalAngleRange = {20, 20};
  note.randomStartRotation = 0;
  obj->SetLocalRotation(0);
  note.Play();  // leftward: turns by -rotateBy from the start tilt
  for (int i = 0; i < 30; ++i) e.Step(0.05);
  EXPECT_NEAR(obj->LocalRotation(), -30, 1e-3);
  // Full travel is 140 * sin(20 degrees), about 48 to the left.
  EXPECT_LT(note.rt->AnchoredPosition().x, -40);
}

TEST(FloatingNoteUITest, DisableKillsAndEnablePlaysAgainFromWhereItStands) {
  Engine e;
  GameObject* obj = nullptr;
  FloatingNoteUI& note = MakeNote(obj);
  note.fadeOutAt = 3;  // clamped to 1: the fade-out has no length and the scale runs 1.4-2.8
  for (int i = 0; i < 15; ++i) e.Step(0.05);
  // Copied because enabling again gives the note a new sequence.
  Sequence first = note.seq;
  obj->SetActive(false);
  EXPECT_FALSE(first.IsActive());
  // The second run starts from here: 105 after 0.70 s, so it ends at 245.
  float y = note.rt->AnchoredPosition().y;
  obj->SetActive(true);
  EXPECT_TRUE(note.seq.IsActive());
  EXPECT_FLOAT_EQ(note.seq.Duration(), 2.8f);
  // 29 steps reach 1.40 s, where the move ends and the zero-length fade-out has brought alpha to
  // 0.
  for (int i = 0; i < 29; ++i) e.Step(0.05);
  EXPECT_NEAR(note.rt->AnchoredPosition().y, y + 140, 1e-3);
  EXPECT_EQ(note.cg->Alpha(), 0);
}
