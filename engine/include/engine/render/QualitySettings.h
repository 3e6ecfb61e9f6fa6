#pragma once
#include <string>
#include <vector>

namespace engine {

// Graphics quality: 0 Low (no particles, no shadows), 1 Medium (default), 2 High (denser
// particles, smooth edges). The level is the current engine's.
class QualitySettings {
 public:
  static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
  static int GetQualityLevel();
  // Out of range: ignored with a warning. Changes here are cheap, so the flag changes nothing.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static const std::vector<std::string>& Names();
  static bool ParticlesEnabled() { return GetQualityLevel() > kLow; }
  static bool ShadowsEnabled() { return GetQualityLevel() > kLow; }
  static float ParticleDensity();  // 0, 1 or 1.5
};

}  // namespace engine
