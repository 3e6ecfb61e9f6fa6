#pragma once
// Materials hold named colours ("_Color", "_BaseColor"). Renderers share them; a per-renderer
// property block recolours one renderer without touching the shared material.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Material") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  bool HasProperty(std::string_view property) const;
  // A property the material lacks reads opaque white; a write to it adds it.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color c);

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
};

class MaterialPropertyBlock {
 public:
  bool HasColor(std::string_view property) const;
  Color GetColor(std::string_view property) const;  // opaque white when unset
  void SetColor(std::string_view property, Color c);
  bool IsEmpty() const { return colors_.empty(); }
  void Clear() { colors_.clear(); }
  const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
