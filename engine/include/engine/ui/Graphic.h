#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class RectTransform;

// Something drawn in a RectTransform: an image or a text. Its colour's alpha and the canvas
// groups' alpha change only how it looks, never whether it takes a press.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* GetRectTransform() const;
  RectTransform* Rect() const { return GetRectTransform(); }
  // Colour with the alpha of every enabled canvas group above multiplied in.
  Color EffectiveColor() const;
};

}  // namespace engine::ui
