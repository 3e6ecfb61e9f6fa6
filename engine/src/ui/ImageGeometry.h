#pragma once
// Triangles of an image in its local rectangle; `map` turns local points into screen points.
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine::ui {

using PointMap = std::function<Vec2(Vec2)>;

// `info` may be null (plain rectangle or unknown sprite: drawn Simple).
void AppendImageGeometry(const Image& image, const SpriteInfo* info, const Rect& r, Color color, const PointMap& map,
                         DrawCommand& cmd);

}  // namespace engine::ui
