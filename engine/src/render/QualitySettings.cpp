#include "engine/render/QualitySettings.h"

#include "engine/Log.h"

namespace engine {

namespace {
int g_level = QualitySettings::kMedium;
}

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  if (index < 0 || index >= static_cast<int>(Names().size())) {
    Log::Warning("SetQualityLevel: no quality level " + std::to_string(index) + "; kept " + std::to_string(g_level));
    return;
  }
  g_level = index;
}

const std::vector<std::string>& QualitySettings::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

float QualitySettings::ParticleDensity() {
  switch (g_level) {
    case kLow: return 0;
    case kHigh: return 1.5f;
    default: return 1;
  }
}

}  // namespace engine
