/*
 * Lets a button look pressed and fire its click only while both its own flag and the canvas groups
 * above it allow interaction.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(Owner()); }

void Button::OnPointerDown(const PointerEventData&) { SetPressed(IsInteractable()); }

void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) {
  // Tested again, since either may have changed after the press.
  if (IsInteractable() && IsActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine::ui
