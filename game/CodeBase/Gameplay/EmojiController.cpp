/*
 * Drives the face by ramp routines that raise one blend shape and lower it again. Update times the
 * blinks, while expressions start on request and run alongside them on other shapes.
 */
#include "CodeBase/Gameplay/EmojiController.h"

#include <algorithm>

#include "engine/Engine.h"

namespace CodeBase {

namespace {
float GameDelta() { return static_cast<float>(engine::Engine::Current().Frame().gameDelta); }
}  // namespace

void EmojiController::Update() {
  _blinkTimer += GameDelta();
  if (_blinkTimer >= _blinkingInterval) {
    Blink();
    _blinkTimer = 0;  // the excess is dropped, so blinks are at least an interval apart
  }
}

void EmojiController::Blink() {
  _coroutine.Stop();
  _coroutine = StartRoutine(Ramp(_blinkingBlendShape, _blinkingDuration));
}

// The handle is not kept, so a blink that starts meanwhile does not stop the expression.
void EmojiController::StaySad() { StartRoutine(Ramp(_sadBlendShape, _emojiDuration)); }
void EmojiController::StayAngry() { StartRoutine(Ramp(_angryBlendShape, _emojiDuration)); }
void EmojiController::StayHappy() { StartRoutine(Ramp(_happyBlendShape, _emojiDuration)); }

void EmojiController::SetWeight(int shape, float weight) {
  if (engine::FaceMesh* face = _mRenderer.Get()) face->SetBlendShapeWeight(shape, weight);
}

engine::Routine EmojiController::Ramp(int shape, float duration) {
  float t = 0;
  while (t < duration) {
    t += GameDelta();
    // The clamp makes the last step land on exactly 100: with a duration of 0.15 and frames of 0.1
    // s the weights are about 67, then 100. A duration of 0 skips both loops, so nothing is
    // divided by it.
    SetWeight(shape, 100 * std::clamp(t / duration, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  t = 0;
  while (t < duration) {
    t += GameDelta();
    SetWeight(shape, 100 - 100 * std::clamp(t / duration, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  _coroutine = {};
}

}  // namespace CodeBase
