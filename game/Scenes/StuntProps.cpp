/*
 * Builds two kinds of stunt dressing under a challenge's props object: a spaghetti that breaks
 * into fading pieces, and a success and failure pair of particle bursts. Both use one helper for
 * their particles and return a controller holding pointers to the objects made for it. The
 * spaghetti's root stays inactive until its controller is fully filled in.
 */
#include "Scenes/StuntProps.h"

#include <memory>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

namespace {
constexpr int kPropOrder = 30;  // in front of the character
// An odd count keeps a piece in the middle, with `spread` running evenly from -2 to 2.
constexpr int kPieces = 5;
constexpr float kPieceFade = 0.8f;

// A one-shot effect: with no loop and a rate of 0, the 16 burst particles are all it emits.
engine::ParticleEffect& Burst(engine::GameObject& parent, const char* name, engine::Vec2 position, const char* colour,
                              std::uint64_t seed) {
  auto& obj = engine::GameObject::Create(name, &parent);
  obj.SetLocalPosition({position.x, position.y, 0});
  auto& fx = obj.AddComponent<engine::ParticleEffect>();
  fx.seed = seed;
  fx.loop = false;
  fx.duration = 0.1;
  fx.rate = 0;
  fx.burst = 16;
  fx.lifetime = 0.6f;
  fx.speedMin = 1.5f;
  fx.speedMax = 3;
  fx.spreadDegrees = 80;
  fx.gravity = 4;
  fx.sizeStart = 0.18f;
  fx.sizeEnd = 0;
  fx.colorStart = engine::Color::FromHex(colour);
  fx.colorEnd = engine::Color::FromHex(colour);
  // Start and end colours differ only in alpha, so the sparks fade out without changing hue.
  fx.colorEnd.a = 0;
  // Gives 32, above the whole spaghetti at 30 and the pieces at 31.
  fx.sortingOrder = kPropOrder + 2;
  return fx;
}
}  // namespace

CodeBase::SpaghettiBreakController& BuildSpaghettiProp(engine::GameObject& props, engine::Vec2 position) {
  auto& root = engine::GameObject::Create("Spaghetti", &props);
  root.SetLocalPosition({position.x, position.y, 0});
  // Configured before its hooks run: it hides the whole spaghetti when it wakes.
  root.SetActive(false);

  auto& whole = engine::GameObject::Create("Whole", &root).AddComponent<engine::SpriteRenderer>();
  whole.sprite = "spaghetti_whole";
  whole.size = {3.2f, 0.4f};
  whole.sortingOrder = kPropOrder;

  engine::ParticleEffect& crumbs = Burst(root, "Break", {0, 0}, "#F2C46D", 11);

  auto& controller = root.AddComponent<CodeBase::SpaghettiBreakController>();
  controller._fullSpaghetti = &whole;
  controller._breakFX = &crumbs;

  // Each piece fades by its own override of one shared material.
  auto material = std::make_shared<engine::Material>("SpaghettiPiece");
  material->SetColor("_Color", {1, 1, 1, 1});
  auto& pieces = engine::GameObject::Create("Pieces", &root);
  for (int n = 0; n < kPieces; ++n) {
    auto& piece = engine::GameObject::Create(std::to_string(n), &pieces);
    // The integer division comes first: 5 / 2 is 2, so piece 0 gets -2 and sits at x -1.44, y
    // 0.08, turned by -18; piece 1 gets -1 and sits at x -0.72, y -0.08, turned by -9. The step of
    // 0.72 leaves 0.08 between pieces 0.64 wide.
    const float spread = static_cast<float>(n - kPieces / 2);
    piece.SetLocalPosition({spread * 0.72f, 0.08f * (n % 2 == 0 ? 1.0f : -1.0f), 0});
    piece.SetLocalRotation(spread * 9);
    // Pieces start hidden, so waking the root does not show them beside the whole spaghetti.
    piece.SetActive(false);
    auto& picture = piece.AddComponent<engine::SpriteRenderer>();
    picture.sprite = "spaghetti_piece";
    picture.size = {0.64f, 0.4f};
    picture.sortingOrder = kPropOrder + 1;
    picture.SetSharedMaterial(material);
    auto& fade = piece.AddComponent<CodeBase::AlphaCurveTweener>();
    fade.meshRenderer = &picture;
    fade.alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    fade.duration = kPieceFade;
    controller._parts.emplace_back(&fade);
  }
  // Must stay last: the controller wakes here and needs the whole spaghetti, the burst and all
  // five parts in place.
  root.SetActive(true);
  return controller;
}

CodeBase::FX_Controller& BuildStuntEffects(engine::GameObject& props, CodeBase::BaseScoringSlider& slider,
                                           CodeBase::SoundType success, CodeBase::SoundType fail,
                                           engine::Vec2 position) {
  auto& root = engine::GameObject::Create("Effects", &props);
  auto& fx = root.AddComponent<CodeBase::FX_Controller>();
  fx._successSound = success;
  fx._failSound = fail;
  fx._succesFx = &Burst(root, "Success", position, "#2DBE6C", 21);
  fx._failFx = &Burst(root, "Fail", position, "#E5484D", 22);
  // The controller holds on to the caller's slider, which must therefore outlive it.
  fx._scoringSlider = &slider;
  return fx;
}

}  // namespace Scenes
