#pragma once
// The character's face: it blinks at a steady rhythm and can briefly look sad, angry or happy.
// Each is a blend shape of the face of the skin worn now, ramped from 0 to full and back in game
// time; the skins hand their face over as they are switched on (EmojiMeshRendererActivator).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/FaceMesh.h"

namespace CodeBase {

class EmojiController : public engine::Component {
 public:
  float _blinkingDuration = 0.15f;  // seconds of each half of a blink, editor range 0.1..1
  float _blinkingInterval = 1.5f;   // seconds between blinks, editor range 1..10
  float _emojiDuration = 0.15f;     // seconds of each half of an expression, editor range 0.1..1

  static constexpr int _sadBlendShape = 0;
  static constexpr int _angryBlendShape = 1;
  static constexpr int _happyBlendShape = 2;
  static constexpr int _blinkingBlendShape = 3;

  // Bound to the challenges' outcomes in the scene.
  void StaySad();
  void StayAngry();
  void StayHappy();

  void SetMeshRenderer(engine::FaceMesh* renderer) { _mRenderer = renderer; }
  engine::FaceMesh* MeshRenderer() const { return _mRenderer.Get(); }

  void Update() override;

 private:
  void Blink();
  // Shape `shape` from 0 to 100 over `duration` and back, written each frame to the face worn then.
  engine::Routine Ramp(int shape, float duration);
  void SetWeight(int shape, float weight);

  engine::Ref<engine::FaceMesh> _mRenderer;
  engine::RoutineHandle _coroutine;  // the blink ramp started last; cleared when any ramp ends
  float _blinkTimer = 0;
};

}  // namespace CodeBase
