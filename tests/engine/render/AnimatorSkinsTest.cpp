// The animator poses the skin that is shown, each part about its own rest, and takes animation
// sets from data.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/AnimationSetAsset.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {

struct Skin {
  GameObject* root;
  GameObject* body;
  GameObject* arm;
};

// Skins/<n>/Body/{Head, ArmLeft}, the way the character's skins hang under it.
Skin MakeSkin(GameObject& skins, const std::string& name, float bodyY, float armRest) {
  GameObject& root = GameObject::Create(name, &skins);
  GameObject& body = GameObject::Create("Body", &root);
  body.SetLocalPosition({0, bodyY, 0});
  GameObject::Create("Head", &body);
  GameObject& arm = GameObject::Create("ArmLeft", &body);
  arm.SetLocalRotation(armRest);
  return {&root, &body, &arm};
}

}  // namespace

TEST(AnimatorSkins, OnlyTheShownSkinMovesEachAboutItsOwnRest) {
  Engine e;
  GameObject& character = GameObject::Create("Character");
  GameObject& skins = GameObject::Create("Skins", &character);
  Skin first = MakeSkin(skins, "0", 0.5f, 10);
  Skin second = MakeSkin(skins, "1", 0.7f, -20);
  first.root->SetActive(false);

  auto& anim = character.AddComponent<Animator>();
  auto set = std::make_shared<AnimationSet>();
  AnimationState idle;
  idle.name = "idle";
  idle.armSwing = 30;
  idle.frequency = 1;  // arm = rest + 30 sin(2 pi t)
  idle.bob = 0.1f;
  set->states = {idle};
  anim.SetAnimationSet(set);

  // Frames of 1/8 s; a switch happens between frames and shows from the next one.
  struct Frame {
    int show;  // skin switched on before the frame (the other off), -1: no switch
    float firstArm, secondArm;
  } frames[] = {
      {-1, 10, -20 + 21.2132f},  // t = 0.125: the second skin moves, the first is still
      {-1, 10, -20 + 30},        // t = 0.25
      {0, 10 + 21.2132f, 10},    // t = 0.375: the first moves from its own rest; the second stays put
      {1, 10 + 21.2132f, -20},   // t = 0.5: back to the second, about its rest, not where it was left
      {-1, 10 + 21.2132f, -20 - 21.2132f},  // t = 0.625
  };
  int n = 0;
  for (const Frame& f : frames) {
    ++n;
    if (f.show >= 0) {
      first.root->SetActive(f.show == 0);
      second.root->SetActive(f.show == 1);
    }
    e.Step(0.125);
    EXPECT_NEAR(first.arm->LocalRotation(), f.firstArm, 1e-3) << "frame " << n;
    EXPECT_NEAR(second.arm->LocalRotation(), f.secondArm, 1e-3) << "frame " << n;
    // The shown body bobs above its own rest height.
    const Skin& shown = first.root->ActiveSelf() ? first : second;
    const float rest = &shown == &first ? 0.5f : 0.7f;
    EXPECT_NEAR(shown.body->LocalPosition().y, rest + anim.CurrentPose().bodyOffsetY, 1e-6) << "frame " << n;
  }
  EXPECT_NEAR(anim.StateTime(), 0.625, 1e-6);
  EXPECT_NEAR(first.body->LocalPosition().y, 0.5f + 0.1f * (0.5f + 0.5f * 0.7071068f), 1e-5);

  // A part destroyed with its skin is forgotten; the rest go on.
  Destroy(first.root);
  e.Step(0.125);
  EXPECT_NEAR(second.arm->LocalRotation(), -20 - 30, 1e-3);
}

TEST(AnimatorSkins, AnAnimationSetFromDataDrivesTheAnimator) {
  Engine e;
  AssetLoader loader;
  auto r = loader.LoadTexts({{"Animations/Guitar.json", R"({"kind":"Animation/AnimationSet","states":[
      {"name":"Idle","duration":1,"bob":0,"armSwing":0,"frequency":1},
      {"name":"Strum","trigger":"action","duration":0.5,"bob":0,"armSwing":40,"frequency":1}]})"}});
  ASSERT_TRUE(r.Ok()) << r.errors.front();
  GameObject& character = GameObject::Create("Character");
  Skin skin = MakeSkin(GameObject::Create("Skins", &character), "0", 0, 0);
  auto& anim = character.AddComponent<Animator>();
  anim.SetAnimationSet(r.assets->Get<AnimationSetAsset>("Animations/Guitar")->set);

  e.Step(0.125);
  EXPECT_EQ(anim.CurrentState(), "Idle");
  EXPECT_NEAR(skin.arm->LocalRotation(), 0, 1e-6);
  anim.SetTrigger("action");
  e.Step(0.25);
  EXPECT_EQ(anim.CurrentState(), "Strum");
  EXPECT_NEAR(skin.arm->LocalRotation(), 40, 1e-3);  // 40 sin(2 pi 0.25)
  e.Step(0.25);
  e.Step(0.125);  // the play of 0.5 s is over
  EXPECT_EQ(anim.CurrentState(), "Idle");
}
