#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/FaceMesh.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/DrawBuilder.h"

using namespace engine;

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST(Renderer, TwoRenderersSharingAMaterialKeepTheirOwnColours) {
  Engine e;
  auto shared = std::make_shared<Material>("Skin");
  shared->SetColor("_Color", kRed);
  auto& a = GameObject::Create("A").AddComponent<SpriteRenderer>();
  auto& b = GameObject::Create("B").AddComponent<SpriteRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  MaterialPropertyBlock block;
  a.GetPropertyBlock(block);
  block.SetColor("_Color", kBlue);
  block.SetColor("_BaseColor", kBlue);  // the material has none: ignored
  a.SetPropertyBlock(block);

  EXPECT_EQ(a.GetColor("_Color"), kBlue);
  EXPECT_EQ(b.GetColor("_Color"), kRed);
  EXPECT_EQ(shared->GetColor("_Color"), kRed);
  EXPECT_TRUE(a.HasProperty("_Color"));
  EXPECT_FALSE(a.HasProperty("_BaseColor"));
  EXPECT_EQ(a.GetColor("_BaseColor"), kWhite);
  a.GetPropertyBlock(block);
  EXPECT_FALSE(block.HasColor("_BaseColor"));
  // A renderer without material reads white everywhere and takes no writes.
  auto& bare = GameObject::Create("Bare").AddComponent<SpriteRenderer>();
  bare.SetPropertyBlock(block);
  EXPECT_EQ(bare.GetColor("_Color"), kWhite);
  EXPECT_EQ(bare.Tint(), kWhite);

  // What is drawn carries each renderer's own colour; a disabled one draws nothing.
  b.SetEnabled(false);
  DrawList list;
  ui::BuildDrawList(e, {1080, 1920}, list);
  int geometry = 0;
  for (auto& c : list.commands)
    if (c.kind == DrawCommand::Kind::Geometry) {
      ++geometry;
      EXPECT_TRUE(c.vertices[0].color == kBlue || c.vertices[0].color == kWhite);
    }
  EXPECT_EQ(geometry, 2);
}

TEST(Animator, DoubleTriggerIsConsumedOnceAndSpeedSurvivesASetChange) {
  Engine e;
  GameObject& character = GameObject::Create("Character");
  GameObject& body = GameObject::Create("Body", &character);
  GameObject::Create("ArmLeft", &body).SetLocalRotation(10);
  auto& anim = character.AddComponent<Animator>();
  auto set = std::make_shared<AnimationSet>();
  set->states = {{"idle", "", 1}, {"action", "action", 1, 0.1f, 15, 30, 10, 2}};
  anim.SetAnimationSet(set);
  EXPECT_EQ(anim.CurrentState(), "idle");
  int entered = anim.StatesEntered();

  anim.SetTrigger("action");
  anim.SetTrigger("action");
  anim.Advance(0.25);
  EXPECT_EQ(anim.CurrentState(), "action");
  EXPECT_EQ(anim.StatesEntered(), entered + 1);
  anim.Advance(1.0);  // the play ends: back to idle, and the second trigger starts nothing
  anim.Advance(0.25);
  EXPECT_EQ(anim.CurrentState(), "idle");
  EXPECT_EQ(anim.StatesEntered(), entered + 2);

  // Speed is the animator's, not the set's; poses run in game time x speed.
  anim.speed = 2;
  anim.SetAnimationSet(std::make_shared<AnimationSet>(*set));
  EXPECT_FLOAT_EQ(anim.speed, 2);
  e.SetTimeScale(0.5);
  e.Step(0.1);
  e.Step(0.1);
  EXPECT_NEAR(anim.StateTime(), (0.05 + 0.05) * 2, 1e-6);
  // The arm swings about its rest angle.
  anim.SetTrigger("action");
  anim.Advance(0.125);
  EXPECT_NEAR(character.Find("Body/ArmLeft")->LocalRotation(), 10 + anim.CurrentPose().armLeft, 1e-4);
  EXPECT_NE(anim.CurrentPose().armLeft, 0);
}

TEST(ParticleEffect, PlayStopClearAndQuality) {
  Engine e;
  auto make = [&](std::uint64_t seed) -> ParticleEffect& {
    auto& p = GameObject::Create("Sparks").AddComponent<ParticleEffect>();
    p.seed = seed;
    p.Awake();  // reseed, as at creation
    p.rate = 10;
    p.burst = 4;
    p.lifetime = 1;
    return p;
  };
  ParticleEffect& fx = make(7);
  fx.Play();
  EXPECT_EQ(fx.ParticleCount(), 4u);
  fx.Play();  // already playing: nothing
  EXPECT_EQ(fx.ParticleCount(), 4u);
  fx.Simulate(0.5);
  EXPECT_EQ(fx.ParticleCount(), 9u);
  fx.Stop();
  EXPECT_FALSE(fx.IsPlaying());
  fx.Simulate(0.4);
  EXPECT_EQ(fx.ParticleCount(), 9u);  // nothing new; the old ones live on
  fx.Simulate(0.2);
  EXPECT_EQ(fx.ParticleCount(), 5u);  // the burst is gone after its second
  EXPECT_TRUE(fx.IsAlive());
  fx.Clear();
  EXPECT_FALSE(fx.IsAlive());

  // Same seed, same particles.
  ParticleEffect& first = make(7);
  ParticleEffect& twin = make(7);
  ParticleEffect& other = make(8);
  for (ParticleEffect* p : {&first, &twin, &other}) {
    p->Play();
    p->Simulate(0.3);
  }
  auto draw = [&](ParticleEffect& p) {
    DrawList l;
    p.Draw(l, Camera::DefaultProjection());
    return l.commands.empty() ? std::vector<DrawVertex>{} : l.commands[0].vertices;
  };
  auto a = draw(first), b = draw(twin), c = draw(other);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_FALSE(a[0].position == c[0].position);

  // Low emits and draws nothing; out of range is ignored with a warning.
  LogCapture log;
  QualitySettings::SetQualityLevel(3, true);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kMedium);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "quality"));
  QualitySettings::SetQualityLevel(QualitySettings::kLow, true);
  EXPECT_TRUE(draw(first).empty());
  ParticleEffect& low = make(9);
  low.Play();
  low.Simulate(1);
  EXPECT_EQ(low.ParticleCount(), 0u);
}

TEST(FaceMesh, WeightsClampAndShapeTheFace) {
  Engine e;
  auto& face = GameObject::Create("Face").AddComponent<FaceMesh>();
  LogCapture log;
  face.SetBlendShapeWeight(FaceMesh::kHappy, 150);
  face.SetBlendShapeWeight(FaceMesh::kSad, -5);
  face.SetBlendShapeWeight(4, 50);
  EXPECT_EQ(face.GetBlendShapeWeight(FaceMesh::kHappy), 100);
  EXPECT_EQ(face.GetBlendShapeWeight(FaceMesh::kSad), 0);
  EXPECT_EQ(face.GetBlendShapeWeight(4), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "blend shape 4"));

  auto extentY = [&] {
    DrawList l;
    face.Draw(l, {{0, 0}, 100});
    float lo = 1e9f, hi = -1e9f;
    for (auto& v : l.commands[0].vertices) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
    }
    return std::pair{lo, hi};
  };
  auto open = extentY();
  face.SetBlendShapeWeight(FaceMesh::kHappy, 0);
  face.SetBlendShapeWeight(FaceMesh::kSad, 100);
  auto sad = extentY();
  // Happy curls the mouth's ends up, so its lowest point is the middle; sad drops the ends.
  EXPECT_LT(sad.first, open.first);
}

}  // namespace
