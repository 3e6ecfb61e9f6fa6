#pragma once
// Tweens of UI rectangles, graphics, canvas groups and renderer material colours. Each is guarded
// by the component it writes, so it dies before touching a destroyed one.
#include <string>

#include "engine/tween/Tweens.h"

namespace engine {
class Renderer;
namespace ui {
class RectTransform;
class Graphic;
class CanvasGroup;
}  // namespace ui

class UiTweens {
 public:
  static Tween AnchorPos(ui::RectTransform& rect, Vec2 end, float duration);
  static Tween AnchorPosX(ui::RectTransform& rect, float x, float duration);
  static Tween SizeDelta(ui::RectTransform& rect, Vec2 end, float duration);
  // Images and texts: the whole colour, or its alpha alone.
  static Tween Color(ui::Graphic& graphic, engine::Color end, float duration);
  static Tween Fade(ui::Graphic& graphic, float alpha, float duration);
  static Tween Fade(ui::CanvasGroup& group, float alpha, float duration);
  // Through the renderer's own override block of `slot`; the shared material never changes.
  static Tween MaterialColor(Renderer& renderer, std::string property, engine::Color end, float duration,
                             std::size_t slot = 0);
  static Tween MaterialFade(Renderer& renderer, std::string property, float alpha, float duration,
                            std::size_t slot = 0);
};

}  // namespace engine
