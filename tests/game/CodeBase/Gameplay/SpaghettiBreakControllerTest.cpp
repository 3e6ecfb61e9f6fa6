/*
 * Checks the three states of the breakable spaghetti prop: hidden just after it is switched on,
 * whole, and broken into fading pieces. The fixture builds the prop switched off, wires the
 * controller and then switches it on, which starts the short wait before the whole spaghetti
 * shows. BreakSpaghetti swaps the whole for the pieces and ResetSpaghetti swaps them back, and the
 * tests follow both through active flags, the renderer's enabled flag and the alpha of the pieces.
 */
#include "CodeBase/Gameplay/SpaghettiBreakController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace CodeBase;

namespace {

// The prop: a whole spaghetti, a break effect and three pieces that fade in over 1 s.
struct SpaghettiTest : ::testing::Test {
  SpaghettiTest() {
    material->SetColor("_Color", {1, 1, 1, 1});
    auto& prop = engine::GameObject::Create("Spaghetti");
    // The prop stays off until all references are set, because switching it on starts the
    // controller, which needs them. The pieces are off as well, so no fade begins before a break.
    prop.SetActive(false);
    whole = &engine::GameObject::Create("Whole", &prop).AddComponent<engine::SpriteRenderer>();
    fx = &engine::GameObject::Create("Break", &prop).AddComponent<engine::ParticleEffect>();
    fx->loop = false;
    controller = &prop.AddComponent<SpaghettiBreakController>();
    controller->_fullSpaghetti = whole;
    controller->_breakFX = fx;
    for (int i = 0; i < 3; ++i) {
      auto& piece = engine::GameObject::Create("Piece", &prop);
      piece.SetActive(false);
      auto& r = piece.AddComponent<engine::SpriteRenderer>();
      r.SetSharedMaterial(material);
      pieces.push_back(&r);
      controller->_parts.emplace_back(&piece.AddComponent<AlphaCurveTweener>());
    }
    prop.SetActive(true);
  }
  // The whole is hidden in two separate ways: the opening wait disables its renderer, a break
  // switches its object off. It shows only when both are on.
  bool WholeShown() const { return whole->Owner().ActiveSelf() && whole->IsEnabled(); }
  std::vector<float> Alphas() const {
    std::vector<float> out;
    for (auto* r : pieces) out.push_back(r->GetColor("_Color").a);
    return out;
  }
  std::vector<bool> PiecesShown() const {
    std::vector<bool> out;
    for (auto* r : pieces) out.push_back(r->Owner().ActiveSelf());
    return out;
  }

  engine::Engine e;
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("plain");
  engine::SpriteRenderer* whole = nullptr;
  engine::ParticleEffect* fx = nullptr;
  SpaghettiBreakController* controller = nullptr;
  std::vector<engine::SpriteRenderer*> pieces;
};

}  // namespace

TEST_F(SpaghettiTest, TheWholeSpaghettiIsHiddenForItsFirstTenthOfASecondOfGameTime) {
  EXPECT_FALSE(whole->IsEnabled());
  e.SetTimeScale(0);
  e.StepFrames(10, 0.1);
  EXPECT_FALSE(whole->IsEnabled()) << "the wait stands while time does";
  e.SetTimeScale(1);
  // 0.03125 s is exact in binary. Three frames give 0.09375 s, just short of the tenth of a
  // second, and the fourth gives 0.125 s.
  e.StepFrames(3, 0.03125);
  EXPECT_FALSE(whole->IsEnabled());
  e.Step(0.03125);
  EXPECT_TRUE(whole->IsEnabled());
}

TEST_F(SpaghettiTest, BreakShowsThePiecesFadingAndResetPutsItBackWhole) {
  // This step gets past the opening wait, so the break starts from a visible spaghetti.
  e.Step(0.25);
  controller->BreakSpaghetti();
  EXPECT_FALSE(whole->Owner().ActiveSelf());
  EXPECT_EQ(PiecesShown(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(fx->IsPlaying());
  // The first of the three frames only sets the start, so two frames of 0.25 s count and the alpha
  // is 0.5.
  e.StepFrames(3, 0.25);  // the fades take their start on the next frame
  for (float a : Alphas()) EXPECT_NEAR(a, 0.5f, 1e-5) << "every piece fades from the start";

  controller->ResetSpaghetti();
  EXPECT_TRUE(WholeShown());
  EXPECT_EQ(PiecesShown(), (std::vector<bool>{false, false, false}));
  e.Step(0.25);

  // The next break restarts the fades from the curve's start.
  controller->BreakSpaghetti();
  EXPECT_FALSE(whole->Owner().ActiveSelf());
  EXPECT_EQ(PiecesShown(), (std::vector<bool>{true, true, true}));
  e.Step(0.25);
  e.Step(0.25);
  // Again one frame sets the start and one counts, which gives 0.25. A fade that went on from the
  // 0.5 of the first break would be higher.
  for (float a : Alphas()) EXPECT_NEAR(a, 0.25f, 1e-5);
}

