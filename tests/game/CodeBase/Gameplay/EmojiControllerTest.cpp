#include "CodeBase/Gameplay/EmojiController.h"

#include <gtest/gtest.h>

#include <vector>

#include "CodeBase/Gameplay/EmojiMeshRendererActivator.h"
#include "CodeBase/Gameplay/FollowComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace CodeBase;
using engine::FaceMesh;

namespace {

class EmojiTest : public ::testing::Test {
 public:
  EmojiTest() {
    controller = &engine::GameObject::Create("Emoji").AddComponent<EmojiController>();
    character = &engine::GameObject::Create("Character");
    faceA = &AddSkin("SkinA", true);
    faceB = &AddSkin("SkinB", false);
  }
  // A skin with its face and activator; only the worn one is active.
  FaceMesh& AddSkin(const char* name, bool worn) {
    auto& skin = engine::GameObject::Create(name, character);
    skin.SetActive(false);
    FaceMesh& face = skin.AddComponent<FaceMesh>();
    skin.AddComponent<EmojiMeshRendererActivator>()._controller = controller;
    skin.SetActive(worn);
    return face;
  }
  // The weights of `shape` on `face` over `frames` frames of kDt.
  std::vector<float> Track(const FaceMesh& face, int shape, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      e.Step(kDt);
      out.push_back(face.GetBlendShapeWeight(shape));
    }
    return out;
  }
  static void ExpectWeights(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01) << "frame " << i;
  }

  // Frames of 1/16 s, which add up exactly: 24 of them are the 1.5 s between blinks.
  static constexpr double kDt = 0.0625;
  engine::Engine e;
  EmojiController* controller = nullptr;
  engine::GameObject* character = nullptr;
  FaceMesh* faceA = nullptr;
  FaceMesh* faceB = nullptr;
};

// One half of a 0.15 s ramp in frames of 1/16 s.
constexpr float kUp1 = 100 * 0.0625f / 0.15f, kUp2 = 100 * 0.125f / 0.15f;
constexpr float kDown1 = 100 - kUp1, kDown2 = 100 - kUp2;
const std::vector<float> kBlinkAfterStart = {kUp2, 100, kDown1, kDown2, 0};

}  // namespace

TEST_F(EmojiTest, TheFaceBlinksEveryIntervalOfGameTime) {
  EXPECT_EQ(controller->MeshRenderer(), faceA) << "the worn skin handed its face over";
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 23), std::vector<float>(23, 0));
  // At 1.5 s: up to 100 over 0.15 s and back over the next 0.15 s.
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 7), {kUp1, kUp2, 100, kDown1, kDown2, 0, 0});
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 17), std::vector<float>(17, 0));
  EXPECT_NEAR(Track(*faceA, FaceMesh::kBlink, 1)[0], kUp1, 0.01) << "the next blink at 3.0 s";

  // Time stopped: the ramp holds its weight and the timer stands.
  e.SetTimeScale(0);
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 40), std::vector<float>(40, kUp1));
  e.SetTimeScale(1);
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 5), kBlinkAfterStart);
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 18), std::vector<float>(18, 0));
  EXPECT_NEAR(Track(*faceA, FaceMesh::kBlink, 1)[0], kUp1, 0.01) << "an interval of running time later";
}

TEST_F(EmojiTest, AnOvershootingFrameGivesOneBlinkAndTheNextAFullIntervalLater) {
  e.StepFrames(22, kDt);  // 1.375 s
  e.Step(0.3125);         // 1.6875 s: past the interval, one blink, the excess dropped
  EXPECT_FLOAT_EQ(faceA->GetBlendShapeWeight(FaceMesh::kBlink), 100) << "a long frame fills the first half at once";
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 3), {kDown1, kDown2, 0});
  ExpectWeights(Track(*faceA, FaceMesh::kBlink, 20), std::vector<float>(20, 0));
  EXPECT_NEAR(Track(*faceA, FaceMesh::kBlink, 1)[0], kUp1, 0.01) << "1.5 s after the long frame";
}

TEST_F(EmojiTest, ExpressionsRampBesideABlink) {
  e.StepFrames(24, kDt);    // the blink starts
  controller->StayHappy();  // its first step runs at once, with this frame's time
  EXPECT_NEAR(faceA->GetBlendShapeWeight(FaceMesh::kHappy), kUp1, 0.01);
  std::vector<float> happy, blink;
  for (int i = 0; i < 5; ++i) {
    e.Step(kDt);
    happy.push_back(faceA->GetBlendShapeWeight(FaceMesh::kHappy));
    blink.push_back(faceA->GetBlendShapeWeight(FaceMesh::kBlink));
  }
  ExpectWeights(happy, kBlinkAfterStart);
  ExpectWeights(blink, kBlinkAfterStart);

  // Each expression drives its own shape.
  controller->StaySad();
  EXPECT_NEAR(faceA->GetBlendShapeWeight(FaceMesh::kSad), kUp1, 0.01);
  ExpectWeights(Track(*faceA, FaceMesh::kSad, 5), kBlinkAfterStart);
  controller->StayAngry();
  EXPECT_NEAR(faceA->GetBlendShapeWeight(FaceMesh::kAngry), kUp1, 0.01);
  ExpectWeights(Track(*faceA, FaceMesh::kAngry, 5), kBlinkAfterStart);
}

// With ramps of 2 s and 1.5 s between blinks, each blink stops the one before and starts from 0,
// unless a ramp (here an expression) ended in between and cleared the handle: then the old blink
// runs on beside the new one, and both write the weight each frame.
TEST_F(EmojiTest, AnOverlappingBlinkRestartsUnlessARampEndedInBetween) {
  auto run = [&](bool expression) {
    auto& face = engine::GameObject::Create("Face").AddComponent<FaceMesh>();
    auto& own = engine::GameObject::Create("Emoji").AddComponent<EmojiController>();
    own._blinkingDuration = 1;
    own.SetMeshRenderer(&face);
    e.StepFrames(48, kDt);  // two blinks; the second stopped the first
    EXPECT_NEAR(face.GetBlendShapeWeight(FaceMesh::kBlink), 6.25f, 0.01);
    if (expression) own.StayHappy();
    e.StepFrames(24, kDt);  // the third blink
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
      out.push_back(face.GetBlendShapeWeight(FaceMesh::kBlink));
      e.Step(kDt);
    }
    engine::Destroy(&own.Owner());
    e.Step(kDt);
    return out;
  };
  const std::vector<float> alone = run(false);
  ExpectWeights(alone, {6.25f, 12.5f, 18.75f, 25, 31.25f, 37.5f, 43.75f, 50});
  const std::vector<float> together = run(true);
  EXPECT_NE(together, alone) << "the second blink still writes";
}

TEST_F(EmojiTest, ASkinChangeMovesTheNewFaceFromTheNextStep) {
  e.StepFrames(24, kDt);  // a blink on the first face
  faceA->Owner().SetActive(false);
  faceB->Owner().SetActive(true);  // the shop puts the other skin on
  EXPECT_EQ(controller->MeshRenderer(), faceB);
  e.Step(kDt);
  EXPECT_NEAR(faceB->GetBlendShapeWeight(FaceMesh::kBlink), kUp2, 0.01) << "the running ramp goes on on the new face";
  EXPECT_NEAR(faceA->GetBlendShapeWeight(FaceMesh::kBlink), kUp1, 0.01) << "the old face keeps where it stood";
  e.StepFrames(23, kDt);
  EXPECT_NEAR(faceB->GetBlendShapeWeight(FaceMesh::kBlink), kUp1, 0.01) << "the next blink moves the new face";
  EXPECT_NEAR(faceA->GetBlendShapeWeight(FaceMesh::kBlink), kUp1, 0.01);

  // Taking the skin off hands nothing back.
  faceB->Owner().SetActive(false);
  EXPECT_EQ(controller->MeshRenderer(), faceB);
}

TEST_F(EmojiTest, WithoutAFaceNothingMovesAndNothingFails) {
  faceA->Owner().SetActive(false);
  controller->SetMeshRenderer(nullptr);
  controller->StayAngry();
  e.StepFrames(60, kDt);
  EXPECT_EQ(faceA->GetBlendShapeWeight(FaceMesh::kBlink), 0);
  EXPECT_EQ(faceA->GetBlendShapeWeight(FaceMesh::kAngry), 0);

  // A ramp of no length changes nothing and ends at once.
  controller->SetMeshRenderer(faceA);
  controller->_emojiDuration = 0;
  controller->StaySad();
  e.Step(kDt);
  EXPECT_EQ(faceA->GetBlendShapeWeight(FaceMesh::kSad), 0);
}

TEST(FollowComponentTest, ItFollowsTheTargetWithItsOffsetAndOptionallyItsRotation) {
  engine::Engine e;
  auto& target = engine::GameObject::Create("Target");
  target.SetPosition({10, 20, 0});
  target.SetRotation(30);
  auto& follower = engine::GameObject::Create("Follower");
  follower.SetRotation(5);
  auto& follow = follower.AddComponent<FollowComponent>();
  follow._offset = {1, -2, 0};
  e.Step(0.05);
  EXPECT_EQ(follower.Position(), (engine::Vec3{0, 0, 0})) << "without a target it stays";
  follow._target = &target;
  e.Step(0.05);
  EXPECT_EQ(follower.Position(), (engine::Vec3{11, 18, 0}));
  EXPECT_FLOAT_EQ(follower.Rotation(), 5) << "its own rotation is kept";
  follow._rotation = true;
  target.SetPosition({-4, 0, 0});
  e.Step(0.05);
  EXPECT_EQ(follower.Position(), (engine::Vec3{-3, -2, 0}));
  EXPECT_FLOAT_EQ(follower.Rotation(), 30);
}
