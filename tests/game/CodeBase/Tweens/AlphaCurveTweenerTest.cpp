/*
 * Runs a fade that drives the alpha of one renderer material slot from a curve, stepping the
 * engine by fixed times and reading the resulting colour. Fixture puts two materials on the
 * renderer and activates the object after the fader is configured; Play then starts the tween. The
 * tests cover the curve, looping, clamping, the choice of colour property, bad references and
 * destruction during a fade.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CodeBase/Tweens/AlphaCurveTweener.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using CodeBase::AlphaCurveTweener;

namespace {
// Members initialise in declaration order, so the engine exists before the objects and components
// are created.
struct Fixture {
  Engine e;
  std::shared_ptr<Material> plain = std::make_shared<Material>("plain");  // "_Color" only
  std::shared_ptr<Material> lit = std::make_shared<Material>("lit");      // "_BaseColor" and "_Color"
  GameObject& piece = GameObject::Create("Piece");
  SpriteRenderer& renderer = piece.AddComponent<SpriteRenderer>();
  SpriteRenderer& other = GameObject::Create("Other").AddComponent<SpriteRenderer>();
  AlphaCurveTweener* fader = nullptr;

  explicit Fixture(int slot = 0, void (*setup)(AlphaCurveTweener&) = nullptr) {
    plain->SetColor("_Color", {0.2f, 0.4f, 0.6f, 0.3f});
    lit->SetColor("_BaseColor", {0.9f, 0.8f, 0.7f, 0.5f});
    lit->SetColor("_Color", {0, 0, 0, 1});
    renderer.SetSharedMaterial(plain, 0);
    renderer.SetSharedMaterial(lit, 1);
    // Shares `plain` with the piece, so a fade written into the material instead of the renderer
    // would show up here.
    other.SetSharedMaterial(plain, 0);
    // Inactive while the fader gets its renderer, slot and optional setup, so that activation sees
    // the finished settings.
    piece.SetActive(false);
    fader = &piece.AddComponent<AlphaCurveTweener>();
    fader->meshRenderer = &renderer;
    fader->materialIndex = slot;
    if (setup) setup(*fader);
    piece.SetActive(true);
  }
  float Alpha(const char* property = "_Color", std::size_t slot = 0) const { return renderer.GetColor(property, slot).a; }
};
}  // namespace

TEST(AlphaCurveTweenerTest, FadesTheSlotByTheCurveThroughItsOwnOverrides) {
  Fixture f;
  // Red, green and blue come from the material; its alpha of 0.3 is not kept, since the curve
  // supplies alpha.
  EXPECT_EQ(f.fader->_baseRGB, (Color{0.2f, 0.4f, 0.6f, 1}));
  f.fader->Play();
  // The first step shows time 0, so five steps of 0.25 run from 0 to 1; the sixth checks that the
  // end value holds.
  const float alphas[] = {0, .25f, .5f, .75f, 1, 1};
  for (float a : alphas) {
    f.e.Step(0.25);
    EXPECT_FLOAT_EQ(f.Alpha(), a);
  }
  EXPECT_EQ(f.renderer.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(f.other.GetColor("_Color").a, 0.3f);  // shares the material, keeps its alpha
  EXPECT_EQ(f.plain->GetColor("_Color").a, 0.3f);
  EXPECT_FALSE(f.fader->_tweener.IsActive());
}

TEST(AlphaCurveTweenerTest, PlaysByRepeatCountLoopTypeAndEndlessFlag) {
  struct Case {
    const char* name;
    int repeatCount;
    bool infinite;
    LoopType type;
    bool activeAfter2_9, activeAfter3_1;  // seconds, with one-second plays
    float alphaAt2_5;
  };
  // Time 2.5 is halfway through the third play. A yoyo runs backwards on its second play and
  // forwards on its third, so restart and yoyo both read 0.5; a single play has stayed at 1 since
  // its end.
  const Case cases[] = {
      {"0: one play", 0, false, LoopType::Restart, false, false, 1},
      {"1 plays as 0", 1, false, LoopType::Restart, false, false, 1},
      {"3 with restart: three plays", 3, false, LoopType::Restart, true, false, .5f},
      {"3 with yoyo", 3, false, LoopType::Yoyo, true, false, .5f},
      {"endless whatever the count", 1, true, LoopType::Yoyo, true, true, .5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.fader->repeatCount = c.repeatCount;
    f.fader->infiniteLoop = c.infinite;
    f.fader->loopType = c.type;
    f.fader->Play();
    // Puts the clock at 0; the next 25 steps reach 2.5, four more 2.9 and the last two 3.1, on
    // either side of the end at 3.
    f.e.Step(0.1);
    for (int i = 0; i < 25; ++i) f.e.Step(0.1);
    EXPECT_NEAR(f.Alpha(), c.alphaAt2_5, 1e-4);
    for (int i = 0; i < 4; ++i) f.e.Step(0.1);
    EXPECT_EQ(f.fader->_tweener.IsActive(), c.activeAfter2_9);
    for (int i = 0; i < 2; ++i) f.e.Step(0.1);
    EXPECT_EQ(f.fader->_tweener.IsActive(), c.activeAfter3_1);
  }
}

TEST(AlphaCurveTweenerTest, CurveValuesAreClampedAndPlayRestartsFromTheCurveStart) {
  // The curve's value is -1 + 3t: -1 at the start, 1.25 at 0.75 and 2 at the end.
  Fixture f(0, [](AlphaCurveTweener& a) { a.alphaCurve = AnimationCurve::Linear(0, -1, 1, 2); });
  f.fader->Play();
  f.e.Step(0.25);
  EXPECT_EQ(f.Alpha(), 0);  // -1 clamped
  f.e.StepFrames(3, 0.25);
  EXPECT_FLOAT_EQ(f.Alpha(), 1);  // 1.25 clamped
  f.e.Step(0.25);
  f.fader->Play();
  EXPECT_FLOAT_EQ(f.Alpha(), 1);  // the old alpha stays until the new tween's first update
  f.e.Step(0.25);
  EXPECT_EQ(f.Alpha(), 0);
}

TEST(AlphaCurveTweenerTest, SlotChoiceAndMissingReferences) {
  {
    Fixture f(1);  // "_BaseColor" wins over "_Color"
    EXPECT_EQ(f.fader->_colorPropId, 0);
    EXPECT_EQ(f.fader->_baseRGB, (Color{0.9f, 0.8f, 0.7f, 1}));
    f.fader->Play();
    f.e.StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(f.Alpha("_BaseColor", 1), 0.5f);
    EXPECT_EQ(f.Alpha("_Color", 1), 1);
    auto& added = f.piece.AddComponent<AlphaCurveTweener>();  // takes the renderer beside it
    EXPECT_EQ(added.meshRenderer.Get(), &f.renderer);
  }
  {
    LogCapture log;
    // The renderer has slots 0 and 1, so 2 is out of range; Play warns and starts no tween.
    Fixture f(2);
    f.fader->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AlphaCurveTweener] Неверный materialIndex (2)."));
    EXPECT_FALSE(f.fader->_tweener.IsSet());
    f.fader->meshRenderer = nullptr;
    f.fader->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AlphaCurveTweener] MeshRenderer не назначен."));
    // One warning per failed Play; creating the fader with a bad slot adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  }
  {
    // A slot empty at creation and filled later fades with white as its base colour.
    Fixture f(3);
    EXPECT_EQ(f.fader->_colorPropId, -1);
    f.renderer.SetSharedMaterial(f.plain, 3);
    f.fader->Play();
    f.e.StepFrames(3, 0.25);
    EXPECT_EQ(f.renderer.GetColor("_Color", 3), (Color{1, 1, 1, 0.5f}));
  }
  {
    LogCapture log;
    Fixture f;
    f.fader->Play();
    f.e.Step(0.25);
    // A copy of the handle, because the fader holding the original is destroyed below.
    Tween running = f.fader->_tweener;
    f.fader->materialIndex = 5;
    f.fader->Play();  // the warning leaves the running fade alone
    EXPECT_TRUE(running.IsActive());
    Destroy(&f.piece);  // renderer and fader gone: the fade dies before touching them
    f.e.StepFrames(6, 0.25);
    EXPECT_FALSE(running.IsActive());
  }
}
