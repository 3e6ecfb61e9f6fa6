/*
 * Gives graphics their effective colour, with the alpha of the canvas groups above them, and lets
 * images set their fill amount and native size.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor() const {
  Color c = color;
  c.a *= CanvasGroup::AlphaAt(Owner());
  return c;
}

// NaN is stored as 0, which draws nothing for a filled image.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

// Leaves the size alone when the sprite isn't registered or the object has no RectTransform.
void Image::SetNativeSize() {
  const SpriteInfo* info = SpriteRegistry::Shared().Find(sprite);
  if (RectTransform* r = GetRectTransform(); info && r) r->SetSizeDelta(info->size);
}

}  // namespace engine::ui
