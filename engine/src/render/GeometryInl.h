/*
 * Samples an ellipse at evenly spaced angles, maps each point through the caller's function and
 * passes the ring to AddFan to be filled.
 */
#pragma once
#include <cmath>
#include <numbers>

namespace engine::geom {

template <class Map>
void AddEllipse(DrawCommand& cmd, Vec2 centre, Vec2 radius, Color c, Map map, int segments) {
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    // With 20 segments the points lie 18 degrees apart.
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back(map(Vec2{centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)}));
  }
  AddFan(cmd, pts, c);
}

}  // namespace engine::geom
