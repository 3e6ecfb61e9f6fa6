#pragma once
// The graphics quality shared by the settings panel's quality buttons: selecting a level applies
// it to the platform at once and then tells every button, so exactly one frame is lit.
#include "engine/Event.h"

namespace CodeBase {

class GraphicsController {
 public:
  // Raised with the level after each change of the quality level.
  engine::Event<int> onQuality;

  // Selects the platform's quality level with that index, applying the expensive changes.
  void SetQuality(int qualityLevel);
};

}  // namespace CodeBase
