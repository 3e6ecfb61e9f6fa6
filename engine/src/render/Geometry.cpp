/*
 * Builds indexed triangles inside a draw list. A caller opens a command with NewGeometry, and the
 * quad, fan and polyline helpers then append to it through AddVertex and AddTriangle. Indices
 * count from the start of the command's own vertices, so several shapes can share one command.
 */
#include "Geometry.h"

#include <cmath>

namespace engine::geom {

DrawCommand& NewGeometry(DrawList& out, std::string sprite) {
  DrawCommand& cmd = out.commands.emplace_back();
  cmd.kind = DrawCommand::Kind::Geometry;
  cmd.sprite = std::move(sprite);
  return cmd;
}

int AddVertex(DrawCommand& cmd, Vec2 p, Color c, Vec2 uv) {
  cmd.vertices.push_back({p, c, uv});
  return static_cast<int>(cmd.vertices.size()) - 1;
}

void AddTriangle(DrawCommand& cmd, int a, int b, int c) {
  cmd.indices.push_back(a);
  cmd.indices.push_back(b);
  cmd.indices.push_back(c);
}

void AddQuad(DrawCommand& cmd, const Vec2 (&p)[4], Color c, const Vec2 (&uv)[4]) {
  int base = AddVertex(cmd, p[0], c, uv[0]);
  for (int i = 1; i < 4; ++i) AddVertex(cmd, p[i], c, uv[i]);
  // With base 4 the triangles are 4,5,6 and 4,6,7, which share the diagonal from the first point
  // to the third.
  AddTriangle(cmd, base, base + 1, base + 2);
  AddTriangle(cmd, base, base + 2, base + 3);
}

void AddQuad(DrawCommand& cmd, const Vec2 (&p)[4], Color c) {
  // v grows downwards: the bottom corners get 1 and the top corners 0.
  static const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  AddQuad(cmd, p, c, uv);
}

void AddFan(DrawCommand& cmd, const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3) return;
  int base = static_cast<int>(cmd.vertices.size());
  for (Vec2 p : points) AddVertex(cmd, p, c);
  // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4), counted from base.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) AddTriangle(cmd, base, base + i, base + i + 1);
}

void AddPolyline(DrawCommand& cmd, const std::vector<Vec2>& points, float width, Color c) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 a = points[i], b = points[i + 1];
    Vec2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A repeated point has no direction, and 1 / len would divide by zero.
    if (len == 0) continue;
    // Extended by half the width at both ends so joints have no gaps.
    Vec2 u = d * (1.0f / len);
    Vec2 n{-u.y * width * 0.5f, u.x * width * 0.5f};
    Vec2 e = u * (width * 0.5f);
    a = a - e;
    b = b + e;
    const Vec2 q[4] = {a - n, a + n, b + n, b - n};
    AddQuad(cmd, q, c);
  }
}

}  // namespace engine::geom
