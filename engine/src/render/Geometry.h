#pragma once
// Triangle helpers shared by the UI and room drawing. Points are screen pixels.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::geom {

DrawCommand& NewGeometry(DrawList& out, std::string sprite = {});
int AddVertex(DrawCommand& cmd, Vec2 p, Color c, Vec2 uv = {});
void AddTriangle(DrawCommand& cmd, int a, int b, int c);
// Four points in order around the quad (bottom-left, top-left, top-right, bottom-right).
void AddQuad(DrawCommand& cmd, const Vec2 (&p)[4], Color c, const Vec2 (&uv)[4]);
void AddQuad(DrawCommand& cmd, const Vec2 (&p)[4], Color c);
// A filled polygon, fanned from its first point; convex shapes only.
void AddFan(DrawCommand& cmd, const std::vector<Vec2>& points, Color c);
// An ellipse from `segments` points, after `map` turns local points into screen points.
template <class Map>
void AddEllipse(DrawCommand& cmd, Vec2 centre, Vec2 radius, Color c, Map map, int segments = 20);
// A polyline `width` wide (screen pixels), as one quad per segment.
void AddPolyline(DrawCommand& cmd, const std::vector<Vec2>& points, float width, Color c);

}  // namespace engine::geom

#include "GeometryInl.h"
