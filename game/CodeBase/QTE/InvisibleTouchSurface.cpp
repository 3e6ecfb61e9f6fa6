/*
 * Prepares an object to take presses through its image, reusing one already there so repeated
 * calls do not add another.
 */
#include "CodeBase/QTE/InvisibleTouchSurface.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace CodeBase {

void MakeInvisibleTouchSurface(engine::GameObject& obj, float alpha) {
  auto* image = obj.GetComponent<engine::ui::Image>();
  if (!image) image = &obj.AddComponent<engine::ui::Image>();
  image->raycastTarget = true;
  image->color.a = alpha;
}

}  // namespace CodeBase
