/*
 * Swaps a whole prop for its pieces and back by switching their objects on and off, and starts the
 * effect and the fades on a break.
 */
#include "CodeBase/Gameplay/SpaghettiBreakController.h"

#include "engine/GameObject.h"

namespace CodeBase {

void SpaghettiBreakController::Awake() {
  // Hides the renderer, not the object. A break within the delay switches the object off, so the
  // late re-enabling cannot bring the whole prop back among its pieces.
  if (engine::Renderer* whole = _fullSpaghetti.Get()) whole->SetEnabled(false);
  Invoke(&SpaghettiBreakController::EnableMeshRenderer, "EnableMeshRenderer", 0.1);
}

void SpaghettiBreakController::EnableMeshRenderer() {
  if (engine::Renderer* whole = _fullSpaghetti.Get()) whole->SetEnabled(true);
}

void SpaghettiBreakController::BreakSpaghetti() {
  SetPartsActive(true);
  if (engine::ParticleEffect* fx = _breakFX.Get()) fx->Play();
}

void SpaghettiBreakController::ResetSpaghetti() { SetPartsActive(false); }

void SpaghettiBreakController::SetPartsActive(bool broken) {
  if (engine::Renderer* whole = _fullSpaghetti.Get()) whole->Owner().SetActive(!broken);
  for (const auto& part : _parts)
    if (AlphaCurveTweener* p = part.Get()) p->Owner().SetActive(broken);
  if (!broken) return;
  // Every piece is shown before any fade starts.
  for (const auto& part : _parts)
    if (AlphaCurveTweener* p = part.Get()) p->Play();
}

}  // namespace CodeBase
