/*
 * Passes a chosen level to the platform and then to onQuality, even when that level is already
 * current.
 */
#include "CodeBase/Menu/GraphicsController.h"

#include "engine/render/QualitySettings.h"

namespace CodeBase {

void GraphicsController::SetQuality(int qualityLevel) {
  engine::QualitySettings::SetQualityLevel(qualityLevel, true);
  onQuality.Raise(qualityLevel);
}

}  // namespace CodeBase
