/*
 * Turns a panel's visibility into the active state of the object that owns it.
 */
#include "CodeBase/Menu/UI_Panel.h"

#include "engine/GameObject.h"

namespace CodeBase {

void UI_Panel::Show() { Owner().SetActive(true); }
void UI_Panel::Hide() { Owner().SetActive(false); }

}  // namespace CodeBase
