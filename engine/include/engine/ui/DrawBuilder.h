#pragma once
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Engine;
}

namespace engine::ui {

// Fills `out` with one frame: the world renderers through the camera onto the canvas rectangle
// (clipped to it), then every root canvas by sorting order, each depth-first with siblings
// by index. Sets the screen size to `windowSize` first.
void BuildDrawList(Engine& engine, Vec2 windowSize, DrawList& out);

}  // namespace engine::ui
