#pragma once
// A panel without behaviour; what sits on it is scene layout.
#include "CodeBase/Menu/UI_Panel.h"

namespace CodeBase {

class OtherButtons : public UI_Panel {
 public:
  void Construct() override {}
};

}  // namespace CodeBase
