#include <gtest/gtest.h>

#include "CodeBase/QTE/Rhythm/RhythmLaneButton.h"
#include "RhythmFixture.h"

using namespace rhythm_test;
using CodeBase::RhythmLaneButton;

namespace {
// A lane button over each hit zone, as the play area has them.
class RhythmLaneButtonTest : public RhythmFixture {
 public:
  RhythmLaneButtonTest() {
    for (int i = 0; i < 4; ++i) {
      auto& button = game->hitZones[static_cast<std::size_t>(i)]->Owner().AddComponent<RhythmLaneButton>();
      button.laneIndex = i;
      button.gameplay = game;
      buttons.push_back(&button);
    }
    Start();
  }
  std::vector<RhythmLaneButton*> buttons;
};
}  // namespace

TEST_F(RhythmLaneButtonTest, EachButtonIsANearlyInvisibleSurfaceThatJudgesWhereThePressLanded) {
  for (RhythmLaneButton* b : buttons) {
    auto* image = b->Owner().GetComponent<engine::ui::Image>();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color.a, 0.001f);
  }
  Place(Spawn(3, 0), kLine + 4);
  outcomes.clear();
  input.Down(LanePoint(3) + engine::Vec2{60, 30});
  Frame();
  input.Up(LanePoint(3));
  Frame();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].hit);
  EXPECT_EQ(outcomes[0].hitInfo.lane, 3);
  EXPECT_EQ(outcomes[0].hitInfo.pointerScreenPos, (LanePoint(3) + engine::Vec2{60, 30}));
}

TEST_F(RhythmLaneButtonTest, ThePressFindsItsLaneByPositionWhateverButtonTookIt) {
  // A button's stored lane plays no part; overlapping zones go to the lower index.
  buttons[1]->laneIndex = 0;
  EXPECT_EQ(game->FindLaneByScreenPoint(LanePoint(1)), 1);
  game->hitZones[2]->SetSizeDelta({600, 96});  // now over lanes 1 to 3 as well
  EXPECT_EQ(game->FindLaneByScreenPoint(LanePoint(1)), 1);
  EXPECT_EQ(game->FindLaneByScreenPoint(LanePoint(3)), 2);
  EXPECT_EQ(game->FindLaneByScreenPoint(LanePoint(0) + engine::Vec2{0, 200}), -1);
  // The zones' edges: min inclusive, max exclusive.
  game->hitZones[2]->SetSizeDelta({180, 96});
  EXPECT_EQ(game->FindLaneByScreenPoint(LanePoint(0) + engine::Vec2{-90, -48}), 0);
  EXPECT_EQ(game->FindLaneByScreenPoint(LanePoint(0) + engine::Vec2{90, 0}), -1);
}

TEST_F(RhythmLaneButtonTest, WithoutAGameThePressIsIgnored) {
  buttons[0]->gameplay = nullptr;
  input.Down(LanePoint(0));
  Frame();
  input.Up(LanePoint(0));
  Frame();
  EXPECT_TRUE(outcomes.empty());
}
