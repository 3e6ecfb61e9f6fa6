/*
 * Turns the object hierarchy into a flat list of draw commands for one window size. World
 * renderers come first, sorted across the whole scene, then each root canvas is walked depth
 * first, so later commands lie over earlier ones. Alpha and the pressed offset travel down the
 * walk as by-value arguments, which confines a change to the object's own subtree. Clip pushes and
 * pops must stay paired around whatever they enclose.
 */
#include "engine/ui/DrawBuilder.h"

#include <algorithm>

#include "../render/Geometry.h"
#include "ImageGeometry.h"
#include "engine/Engine.h"
#include "engine/TransformReadScope.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
constexpr float kPressedDrop = 4;  // reference pixels a pressed button sinks

struct Box {
  Vec2 min, max;
};

// The box is axis-aligned and encloses all four corners, so a rotated mask clips to its bounding
// box, not to its tilted outline.
Box WorldBox(const RectTransform& rt, Vec2 offset) {
  auto c = rt.GetWorldCorners();
  Box b{{c[0].x, c[0].y}, {c[0].x, c[0].y}};
  for (auto& p : c) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return {b.min + offset, b.max + offset};
}

void PushClip(DrawList& out, Vec2 min, Vec2 max) {
  DrawCommand& c = out.commands.emplace_back();
  c.kind = DrawCommand::Kind::ClipPush;
  c.boxMin = min;
  c.boxMax = max;
}

void PopClip(DrawList& out) { out.commands.emplace_back().kind = DrawCommand::Kind::ClipPop; }

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Picks the pressed variant first and then the low-quality variant of whatever was picked, so a
// pressed button on low quality uses the pressed sprite's own substitute. A variant that isn't
// registered leaves the previous choice. `drawn` receives the name finally chosen, or the
// requested name when the registry doesn't know it.
const SpriteInfo* SpriteFor(const std::string& name, bool pressed, std::string& drawn) {
  const SpriteRegistry& reg = SpriteRegistry::Shared();
  drawn = name;
  const SpriteInfo* info = reg.Find(name);
  if (info && pressed && !info->pressed.empty())
    if (const SpriteInfo* p = reg.Find(info->pressed)) drawn = (info = p)->name;
  if (info && QualitySettings::GetQualityLevel() == QualitySettings::kLow && !info->lowQuality.empty())
    if (const SpriteInfo* l = reg.Find(info->lowQuality)) drawn = (info = l)->name;
  return info;
}

void DrawImage(const Image& img, const RectTransform& rt, float alpha, Vec2 offset, bool pressed, DrawList& out) {
  Color c = Faded(img.color, alpha);
  if (c.a <= 0) return;
  std::string drawn;
  const SpriteInfo* info = img.sprite.empty() ? nullptr : SpriteFor(img.sprite, pressed, drawn);
  DrawCommand& cmd = geom::NewGeometry(out, drawn);
  const GameObject& o = rt.Owner();
  PointMap map = [&o, offset](Vec2 p) { return o.TransformPoint(p) + offset; };
  AppendImageGeometry(img, info, rt.GetRect(), c, map, cmd);
  // AppendImageGeometry may add nothing, for instance for a filled image at amount 0, so a command
  // left without indices is taken off the list again.
  if (cmd.indices.empty()) out.commands.pop_back();
}

void DrawText(const Text& t, const RectTransform& rt, float alpha, Vec2 offset, DrawList& out) {
  Color c = Faded(t.color, alpha);
  if (c.a <= 0 || t.text.empty()) return;
  const GameObject& o = rt.Owner();
  Rect r = rt.GetRect();
  Vec2 centre = o.TransformPoint(r.Center()) + offset;
  Vec2 s = o.LossyScale();
  // Mirrored objects have a negative scale; the absolute value keeps boxMin below boxMax. A width
  // of 200 at scale -0.5 gives a half width of 50.
  Vec2 half{r.width * std::abs(s.x) * 0.5f, r.height * std::abs(s.y) * 0.5f};
  DrawCommand& cmd = out.commands.emplace_back();
  cmd.kind = DrawCommand::Kind::Text;
  cmd.text = t.text;
  cmd.fontSize = t.fontSize * std::abs(s.y);
  cmd.bold = t.bold;
  cmd.wrap = t.wrap;
  cmd.align = t.alignment;
  cmd.color = c;
  // The box is the unrotated one around the centre; the angle is passed separately in `rotation`.
  cmd.boxMin = centre - half;
  cmd.boxMax = centre + half;
  cmd.rotation = o.Rotation();
}

// Multiplies in the groups of this object only, since the ancestors' share already arrives in
// `alpha`. Own graphics come before the children, so children are drawn over their parent.
void DrawNode(GameObject& o, float alpha, Vec2 offset, float scale, DrawList& out) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->IsEnabled()) alpha *= g->Alpha();
  auto* rt = o.GetComponent<RectTransform>();
  auto* mask = o.GetComponent<RectMask>();
  bool clip = rt && mask && mask->IsEnabled();
  if (clip) {
    // Taken before the pressed offset is applied, so the mask of a pressed object stays in place
    // while its contents sink.
    Box b = WorldBox(*rt, offset);
    PushClip(out, b.min, b.max);
  }
  bool pressed = false;
  for (Selectable* s : o.GetComponents<Selectable>())
    if (s->IsEnabled() && s->IsPressed() && s->IsInteractable()) pressed = true;
  // Changes the local copy, so this object and its children sink together and its siblings don't
  // move. At a canvas scale of 1.5 the drop is 6.
  if (pressed) offset.y -= kPressedDrop * scale;
  if (rt)
    for (auto& comp : o.Components()) {
      if (comp->IsDestroyed() || !comp->IsEnabled()) continue;
      if (auto* img = dynamic_cast<Image*>(comp.get())) DrawImage(*img, *rt, alpha, offset, pressed, out);
      else if (auto* text = dynamic_cast<Text*>(comp.get())) DrawText(*text, *rt, alpha, offset, out);
    }
  for (auto& comp : o.Components())
    if (auto* r = dynamic_cast<Renderer*>(comp.get()); r && !r->IsDestroyed() && r->IsEnabled())
      r->Draw(out, DrawProjection{offset, 1});
  for (std::size_t i = 0; i < o.ChildCount(); ++i) DrawNode(o.Child(i), alpha, offset, scale, out);
  // Closes the clip only after the children are drawn. There is no return between push and pop,
  // and an added one would leave the clip open for all that follows.
  if (clip) PopClip(out);
}

// The live renderers of world objects: everything not on or below a canvas.
void CollectWorld(const GameObject& o, std::vector<Renderer*>& out) {
  if (o.IsDestroyed() || !o.ActiveSelf() || o.GetComponent<Canvas>()) return;
  for (Renderer* r : o.GetComponents<Renderer>()) out.push_back(r);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectWorld(o.Child(i), out);
}

void DrawWorld(Engine& engine, DrawList& out) {
  std::vector<Renderer*> renderers;
  for (auto& root : engine.Roots()) CollectWorld(*root, renderers);
  // The sort is stable, so renderers with equal sortingOrder keep their hierarchy order.
  std::stable_sort(renderers.begin(), renderers.end(), [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
  Camera* cam = Camera::Main();
  DrawProjection proj = cam ? cam->Projection() : Camera::DefaultProjection();
  for (Renderer* r : renderers)
    if (r->IsEnabled()) r->Draw(out, proj);
}
}  // namespace

void BuildDrawList(Engine& engine, Vec2 windowSize, DrawList& out) {
  // Must come before CanvasArea is read, so that the letterbox belongs to this window size.
  Screen::SetSize(windowSize);
  Letterbox lb = Screen::CanvasArea();
  out.Clear();
  out.windowSize = windowSize;
  out.canvasMin = lb.area.Min();
  out.canvasMax = lb.area.Max();
  Camera* cam = Camera::Main();
  out.clearColor = cam ? cam->background : Color::FromHex("#F4EDE4");
  out.letterboxColor = {0, 0, 0, 1};

  // Drawing only reads the hierarchy: every transform and rectangle is resolved once.
  TransformReadScope reading;
  // This outer clip confines both the world and the canvases to the canvas area, leaving the
  // letterbox bars uncovered.
  PushClip(out, out.canvasMin, out.canvasMax);
  DrawWorld(engine, out);
  for (Canvas* canvas : Canvas::RootCanvases(engine)) DrawNode(canvas->Owner(), 1, {}, lb.scale, out);
  PopClip(out);
}

}  // namespace engine::ui
