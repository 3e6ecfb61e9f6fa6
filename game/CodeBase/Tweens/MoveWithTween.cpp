/*
 * Snaps a target to a start point, then eases it to an end point, holding one tween so that a new
 * move replaces the last.
 */
#include "CodeBase/Tweens/MoveWithTween.h"

#include "engine/Log.h"

namespace CodeBase {

void MoveWithTween::MoveToTarget(engine::GameObject* target, engine::GameObject* startPoint,
                                 engine::GameObject* endPoint) {
  // Runs before the end point check, so the target is placed at the start even when no move
  // follows.
  if (startPoint && target) target->SetPosition(startPoint->Position());
  if (!endPoint) {
    engine::Log::Warning("? End point is not assigned.");
    return;
  }
  if (!target) return;
  if (_moveTween.IsActive()) _moveTween.Kill();
  // Built now, so the callback carries its own text and needs neither object when it fires.
  std::string line = "? Движение завершено: " + Owner().Name() + " достиг " + endPoint->Name();
  _moveTween = engine::Tweens::Move(*target, endPoint->Position(), moveDuration).SetEase(engine::Ease::InOutSine);
  _moveTween.OnComplete([line] { engine::Log::Debug(line); });
}

void MoveWithTween::OnDestroy() {
  if (_moveTween.IsActive()) _moveTween.Kill();
}

}  // namespace CodeBase
