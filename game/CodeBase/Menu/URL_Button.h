#pragma once
// A button that opens its link in the system browser. The link is scene data, so it goes only
// to the platform's browser service, which opens nothing but a plain web link.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace CodeBase {

class URL_Button : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _button;
  std::string _url;

  void Start() override;

 private:
  void OpenUrl();
};

}  // namespace CodeBase
