#pragma once
// Sprite names to files under assets/sprites/, with their size and nine-slice borders, from the
// sprites.json beside them.
#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine::ui {

struct SpriteInfo {
  std::string name;
  std::string file;     // absolute once loaded from a directory
  Vec2 size{};          // pixels
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // nine-slice, pixels
  std::string pressed;     // sprite a pressed button shows instead, if any
  std::string lowQuality;  // sprite drawn at low quality instead (no shadow), if any
};

class SpriteRegistry {
 public:
  // The current engine's registry.
  static SpriteRegistry& Shared();

  // Reads `dir`/sprites.json. A malformed file or entry is an error naming file and field;
  // then nothing of that file is registered and the result is false.
  bool LoadDirectory(const std::string& dir);
  void Register(SpriteInfo info);
  const SpriteInfo* Find(std::string_view name) const;
  const std::map<std::string, SpriteInfo, std::less<>>& All() const { return sprites_; }
  void Clear() { sprites_.clear(); }

 private:
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
};

}  // namespace engine::ui
