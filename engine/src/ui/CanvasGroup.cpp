/*
 * Combines the groups on an object and all its ancestors: alphas multiply, while a single enabled
 * group can forbid interaction or raycasts for everything below it.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : Clamp01(a); }

// Enabled groups of 0.5 and 0.5 give 0.25; with no enabled group the result is 1.
float CanvasGroup::AlphaAt(const GameObject& obj) {
  float a = 1;
  for (const GameObject* o = &obj; o; o = o->Parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->IsEnabled()) a *= g->alpha_;
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->Parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->IsEnabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::RaycastsAllowedAt(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->Parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->IsEnabled() && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace engine::ui
