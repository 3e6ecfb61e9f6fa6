/*
 * Raises the event on a press, then drops further presses until the delayed ActivateTap reopens
 * the gate.
 */
#include "CodeBase/QTE/UI_Pointer.h"

namespace CodeBase {

void UI_Pointer::OnPointerDown(const engine::ui::PointerEventData& eventData) {
  if (!_canTap) return;
  onPointerUp.Raise(eventData);
  _canTap = false;
  Invoke(&UI_Pointer::ActivateTap, "ActivateTap", _cooldown);
}

void UI_Pointer::ActivateTap() { _canTap = true; }

}  // namespace CodeBase
