#pragma once
// What one frame draws, as plain data: the engine fills it, the desktop front end renders it.
// Coordinates are window pixels with the origin at the bottom-left and y up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct DrawVertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // 0..1 across the sprite; ignored without a sprite
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
  enum class Kind { Geometry, Text, ClipPush, ClipPop };
  Kind kind = Kind::Geometry;
  // Geometry: triangles, tinted per vertex, textured with `sprite` when set.
  std::string sprite;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  // Text: laid out inside `boxMin`..`boxMax` (also the clip rectangle for ClipPush).
  std::string text;
  float fontSize = 36;
  bool bold = false;
  bool wrap = true;
  TextAlign align = TextAlign::MiddleCenter;
  Color color;
  Vec2 boxMin, boxMax;
  float rotation = 0;  // degrees, counter-clockwise about the box centre
};

struct DrawList {
  Vec2 windowSize;              // pixels
  Vec2 canvasMin, canvasMax;    // the letterboxed canvas rectangle
  Color clearColor{0, 0, 0, 1};
  Color letterboxColor{0, 0, 0, 1};
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace engine
