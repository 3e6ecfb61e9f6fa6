#pragma once
// The challenge timer: counts the balancing data's challenge time down in whole seconds of game
// time, drawing the remaining share as "N%" and as a clock that empties and turns from green
// through yellow to red. At zero it hides itself, then raises onTime. Game time stands still at
// time scale 0, and so does the countdown.
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class TimerView : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::ui::Image> _clockFill;

  // Reads the play time from the balancing data.
  void Construct() override;
  // Draws the full time and starts the countdown; a countdown still running is stopped first.
  void StartTimer();
  // Stops the countdown where it is; text, clock and visibility stay as they are.
  void Reset();
  bool IsCounting() const { return _timerTick.IsRunning(); }
  int MaxTime() const { return _maxTime; }

  // The clock's colour for a remaining share f in [0, 1].
  static engine::Color ClockColor(float f);

  engine::Event<> onTime;

 private:
  void DrawTime(float time);
  engine::Routine TimerTick(int time);

  int _maxTime = 0;
  engine::RoutineHandle _timerTick;
};

}  // namespace CodeBase
