/*
 * Builds tweens for UI and renderer properties by handing Tweens::To a getter, a setter, an end
 * value and a duration. The lambdas outlive the call that makes them, so they capture a pointer to
 * the target and copies of the other arguments, not references to parameters. Setters that change
 * one component read the rest back at each write, which lets separate tweens drive the other
 * components at the same time.
 */
#include "engine/tween/UiTweens.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Reads the slot's current block first, so that writing it back changes this one property and
// keeps the other overrides stored there.
void WriteMaterialColor(Renderer* r, const std::string& property, std::size_t slot, engine::Color c) {
  MaterialPropertyBlock block;
  r->GetPropertyBlock(block, slot);
  block.SetColor(property, c);
  r->SetPropertyBlock(block, slot);
}
}  // namespace

Tween UiTweens::AnchorPos(ui::RectTransform& rect, Vec2 end, float duration) {
  ui::RectTransform* r = &rect;
  return Tweens::To<Vec2>(r, [r] { return r->AnchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); }, end,
                          duration);
}

// Y is read again at every write. A value captured at the start would undo any vertical movement
// made while this tween runs.
Tween UiTweens::AnchorPosX(ui::RectTransform& rect, float x, float duration) {
  ui::RectTransform* r = &rect;
  return Tweens::To<float>(
      r, [r] { return r->AnchoredPosition().x; },
      [r](float v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); }, x, duration);
}

Tween UiTweens::SizeDelta(ui::RectTransform& rect, Vec2 end, float duration) {
  ui::RectTransform* r = &rect;
  return Tweens::To<Vec2>(r, [r] { return r->SizeDelta(); }, [r](Vec2 v) { r->SetSizeDelta(v); }, end, duration);
}

Tween UiTweens::Color(ui::Graphic& graphic, engine::Color end, float duration) {
  ui::Graphic* g = &graphic;
  return Tweens::To<engine::Color>(g, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, end,
                                   duration);
}

// Writes only the alpha channel, so it can run beside code that changes red, green or blue; Color
// above replaces all four channels.
Tween UiTweens::Fade(ui::Graphic& graphic, float alpha, float duration) {
  ui::Graphic* g = &graphic;
  return Tweens::To<float>(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

Tween UiTweens::Fade(ui::CanvasGroup& group, float alpha, float duration) {
  ui::CanvasGroup* g = &group;
  return Tweens::To<float>(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::MaterialColor(Renderer& renderer, std::string property, engine::Color end, float duration,
                              std::size_t slot) {
  Renderer* r = &renderer;
  return Tweens::To<engine::Color>(
      r, [r, property, slot] { return r->GetColor(property, slot); },
      [r, property, slot](engine::Color c) { WriteMaterialColor(r, property, slot, c); }, end, duration);
}

Tween UiTweens::MaterialFade(Renderer& renderer, std::string property, float alpha, float duration,
                             std::size_t slot) {
  Renderer* r = &renderer;
  return Tweens::To<float>(
      r, [r, property, slot] { return r->GetColor(property, slot).a; },
      [r, property, slot](float a) {
        // The colour is fetched anew for each write, so a change to its other channels during the
        // fade is kept.
        engine::Color c = r->GetColor(property, slot);
        c.a = a;
        WriteMaterialColor(r, property, slot, c);
      },
      alpha, duration);
}

}  // namespace engine
