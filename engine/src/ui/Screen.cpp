#include "engine/ui/Screen.h"

#include "engine/Engine.h"
#include "engine/RunContext.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {


void Screen::SetSize(Vec2 windowSize) {
  // A minimised window reports no area; the canvas keeps the last real one rather than
  // collapsing every rectangle to a point.
  if (!(windowSize.x > 0) || !(windowSize.y > 0)) return;
  Engine& engine = Engine::Current("Screen::SetSize");
  engine.Context().screenSize = windowSize;
  for (Canvas* canvas : Canvas::RootCanvases(engine, true)) canvas->Sync();
}

Vec2 Screen::Size() { return Engine::CurrentContext("Screen::Size").screenSize; }

Letterbox Screen::ComputeLetterbox(Vec2 windowSize) {
  Letterbox lb;
  if (!(windowSize.x > 0) || !(windowSize.y > 0)) return lb;
  float width = windowSize.x, height = windowSize.y;
  // Portrait 9:16: whichever side is short for that shape decides the size.
  if (width * kReferenceResolution.y > height * kReferenceResolution.x) width = height * kReferenceResolution.x / kReferenceResolution.y;
  else height = width * kReferenceResolution.y / kReferenceResolution.x;
  lb.area = {(windowSize.x - width) * 0.5f, (windowSize.y - height) * 0.5f, width, height};
  lb.scale = width / kReferenceResolution.x;
  return lb;
}

}  // namespace engine::ui
