#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A UTF-8 label laid out by the front end inside the rectangle.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36;  // reference pixels
  bool bold = false;
  bool wrap = true;
  TextAlign alignment = TextAlign::MiddleCenter;
};

}  // namespace engine::ui
