/*
 * Keeps the quality level in the current engine's run context and derives the particle density
 * from it. Names sets the valid range, and an index outside it leaves the level as it was.
 */
#include "engine/render/QualitySettings.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine {

int QualitySettings::GetQualityLevel() { return Engine::CurrentContext("QualitySettings::GetQualityLevel").qualityLevel; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  int& level = Engine::CurrentContext("QualitySettings::SetQualityLevel").qualityLevel;
  if (index < 0 || index >= static_cast<int>(Names().size())) {
    Log::Warning("SetQualityLevel: no quality level " + std::to_string(index) + "; kept " + std::to_string(level));
    return;
  }
  level = index;
}

const std::vector<std::string>& QualitySettings::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

// ParticleEffect multiplies its burst and rate by this: a burst of 10 becomes 15 at High and
// nothing at Low.
float QualitySettings::ParticleDensity() {
  switch (GetQualityLevel()) {
    case kLow: return 0;
    case kHigh: return 1.5f;
    default: return 1;
  }
}

}  // namespace engine
