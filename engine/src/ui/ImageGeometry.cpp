#include "ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "../render/Geometry.h"

namespace engine::ui {

namespace {
constexpr Vec2 kNoLimit{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

// uv with v = 0 at the sprite's top row.
Vec2 UvOf(const Rect& r, Vec2 p) { return {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}; }

void Simple(const Rect& r, Color c, const PointMap& map, DrawCommand& cmd) {
  const Vec2 p[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  const Vec2 q[4] = {map(p[0]), map(p[1]), map(p[2]), map(p[3])};
  geom::AddQuad(cmd, q, c);
}

// The nine patches of a sliced sprite. Patches reaching past `limit` (a local x and y) are cut
// there with their uv cut in proportion, so a fill shows the sliced shape up to its edge: the
// caps keep their size instead of the whole sprite being stretched along the bar.
void Sliced(const SpriteInfo& s, const Rect& r, Vec2 limit, Color c, const PointMap& map, DrawCommand& cmd) {
  float l = s.borderLeft, rt = s.borderRight, b = s.borderBottom, t = s.borderTop;
  // Borders wider than the rectangle shrink in proportion, so the corners never overlap.
  if (l + rt > r.width && l + rt > 0) { float k = r.width / (l + rt); l *= k; rt *= k; }
  if (b + t > r.height && b + t > 0) { float k = r.height / (b + t); b *= k; t *= k; }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  const float us[4] = {0, s.borderLeft / s.size.x, 1 - s.borderRight / s.size.x, 1};
  const float vs[4] = {1, 1 - s.borderBottom / s.size.y, s.borderTop / s.size.y, 0};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const float x1 = std::min(xs[i + 1], limit.x), y1 = std::min(ys[j + 1], limit.y);
      if (x1 <= xs[i] || y1 <= ys[j]) continue;
      // Uncut patches keep their exact corners.
      const float u1 = x1 < xs[i + 1] ? us[i] + (us[i + 1] - us[i]) * ((x1 - xs[i]) / (xs[i + 1] - xs[i])) : us[i + 1];
      const float v1 = y1 < ys[j + 1] ? vs[j] + (vs[j + 1] - vs[j]) * ((y1 - ys[j]) / (ys[j + 1] - ys[j])) : vs[j + 1];
      const Vec2 q[4] = {map({xs[i], ys[j]}), map({xs[i], y1}), map({x1, y1}), map({x1, ys[j]})};
      const Vec2 uv[4] = {{us[i], vs[j]}, {us[i], v1}, {u1, v1}, {u1, vs[j]}};
      geom::AddQuad(cmd, q, c, uv);
    }
}

bool HasSlices(const SpriteInfo* s) {
  return s && s->size.x > 0 && s->size.y > 0 &&
         (s->borderLeft > 0 || s->borderRight > 0 || s->borderBottom > 0 || s->borderTop > 0);
}

void Linear(const Rect& r, float amount, bool vertical, Color c, const PointMap& map, DrawCommand& cmd) {
  Rect part = r;
  if (vertical) part.height = r.height * amount;
  else part.width = r.width * amount;
  const Vec2 p[4] = {{part.x, part.y}, {part.x, part.y + part.height}, {part.x + part.width, part.y + part.height},
                     {part.x + part.width, part.y}};
  const Vec2 q[4] = {map(p[0]), map(p[1]), map(p[2]), map(p[3])};
  const Vec2 uv[4] = {UvOf(r, p[0]), UvOf(r, p[1]), UvOf(r, p[2]), UvOf(r, p[3])};
  geom::AddQuad(cmd, q, c, uv);
}

// A fan from the centre, starting at the bottom middle and sweeping clockwise. Angles are taken
// in the rectangle's normalised square, so a quarter always ends at the middle of the left edge.
void Radial(const Rect& r, float amount, Color c, const PointMap& map, DrawCommand& cmd) {
  const float sweep = amount * 360.0f;
  auto local = [&](Vec2 n) { return Vec2{r.x + (n.x + 1) * 0.5f * r.width, r.y + (n.y + 1) * 0.5f * r.height}; };
  std::vector<Vec2> boundary{{0, -1}};
  const struct { float angle; Vec2 n; } corners[4] = {{45, {-1, -1}}, {135, {-1, 1}}, {225, {1, 1}}, {315, {1, -1}}};
  for (const auto& k : corners)
    if (k.angle < sweep) boundary.push_back(k.n);
  float rad = sweep * std::numbers::pi_v<float> / 180.0f;
  Vec2 d{-std::sin(rad), -std::cos(rad)};
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  Vec2 end{d.x / m, d.y / m};
  if (amount >= 1) end = {0, -1};
  boundary.push_back(end);
  int centre = geom::AddVertex(cmd, map(local({0, 0})), c, UvOf(r, local({0, 0})));
  int prev = -1;
  for (Vec2 n : boundary) {
    Vec2 p = local(n);
    int v = geom::AddVertex(cmd, map(p), c, UvOf(r, p));
    if (prev >= 0) geom::AddTriangle(cmd, centre, prev, v);
    prev = v;
  }
}
}  // namespace

void AppendImageGeometry(const Image& image, const SpriteInfo* info, const Rect& r, Color color, const PointMap& map,
                         DrawCommand& cmd) {
  if (!(r.width > 0) || !(r.height > 0)) return;
  switch (image.type) {
    case ImageType::Simple: Simple(r, color, map, cmd); break;
    case ImageType::Sliced:
      if (info && info->size.x > 0 && info->size.y > 0) Sliced(*info, r, kNoLimit, color, map, cmd);
      else Simple(r, color, map, cmd);
      break;
    case ImageType::Filled: {
      float f = image.FillAmount();
      if (f <= 0) return;
      const bool vertical = image.fillMethod == FillMethod::Vertical;
      if (image.fillMethod == FillMethod::Radial360) Radial(r, f, color, map, cmd);
      else if (HasSlices(info))
        Sliced(*info, r, vertical ? Vec2{kNoLimit.x, r.y + r.height * f} : Vec2{r.x + r.width * f, kNoLimit.y}, color,
               map, cmd);
      else Linear(r, f, vertical, color, map, cmd);
      break;
    }
  }
}

}  // namespace engine::ui
