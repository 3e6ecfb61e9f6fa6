#pragma once
// Every screen is a panel, shown exactly while its scene object is active. Hiding it ends every
// routine that runs on it; showing it again resumes none.
//
// The contract of every panel:
// - a Show override calls UI_Panel::Show first, then does its own work;
// - a Hide override calls UI_Panel::Hide first, then raises the panel's onHide;
// - a panel that needs model objects adds a Construct overload with arguments. Declaring it
//   hides the parameterless Construct() in C++, so the panel brings it back with
//   `using UI_Panel::Construct;` next to its overload.
#include "CodeBase/Menu/IConstructed.h"
#include "CodeBase/Menu/IShowHide.h"
#include "engine/Component.h"

namespace CodeBase {

class UI_Panel : public engine::Component, public IShowHide, public IConstructed {
 public:
  // Switch the scene object on or off; nothing else, no check of the current state.
  void Show() override;
  void Hide() override;
  void Construct() override = 0;

 protected:
  UI_Panel() = default;
};

}  // namespace CodeBase
