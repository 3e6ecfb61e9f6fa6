#pragma once
// Debug-only auto-player of the swipe arrows: every check it looks for one arrow near the hit
// zone's centre and answers it with a synthetic gesture in its direction, judged like any other.
// An arrow the gesture did not take is removed without points. No code creates or enables it.
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Cheats {

class SwipeCheat : public engine::Component {
 public:
  // References
  engine::Ref<CodeBase::SwipeArrowsGameplay> gameplay;
  // Timing / Polling
  float checkInterval = 0.02f;
  // Synthetic swipe
  float syntheticSwipeHalfLengthPx = 60;
  float syntheticSwipeDuration = 0.05f;
  // Hit logic
  float perfectChance = 0.5f;
  float perfectFractionOfHalfWindow = 0.3f;
  float goodFractionOfHalfWindow = 0.75f;
  float extraTolerancePx = 0;

  void Update() override;

 private:
  float _nextCheckTime = 0;
};

}  // namespace Cheats
