/*
 * Runs a countdown as a routine that redraws the panel after each second and ends by hiding it and
 * raising an event. Construct should come before StartTimer: it supplies the length, and until
 * then that is 0, so a started countdown ends without waiting.
 */
#include "CodeBase/Gameplay/TimerView.h"

#include <algorithm>
#include <string>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Log.h"

namespace CodeBase {

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

engine::Color Lerp(engine::Color a, engine::Color b, float s) {
  return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s, a.a + (b.a - a.a) * s};
}

}  // namespace

void TimerView::Construct() {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  if (!configs) {
    engine::Log::Error("TimerView: no balancing data; the challenge time stays " + std::to_string(_maxTime));
    return;
  }
  _maxTime = configs->chellengeTime;
}

void TimerView::StartTimer() {
  // Two countdowns on one panel would raise onTime twice.
  _timerTick.Stop();
  DrawTime(static_cast<float>(_maxTime));
  _timerTick = StartRoutine(TimerTick(_maxTime));
}

void TimerView::Reset() { _timerTick.Stop(); }

// Works on its own copy of the length. From 3 it draws 2, 1 and 0, a second apart.
engine::Routine TimerView::TimerTick(int time) {
  while (time > 0) {
    co_await engine::WaitSeconds(1, engine::TimeDomain::Game);
    time -= 1;
    DrawTime(static_cast<float>(time));
  }
  Hide();
  onTime.Raise();
}

// The two halves meet at yellow. A share of 0.75 is midway between green and yellow, 0.25 midway
// between yellow and red.
engine::Color TimerView::ClockColor(float f) {
  if (f >= 0.5f) return Lerp(kGreen, kYellow, std::clamp((1 - f) * 2, 0.0f, 1.0f));
  return Lerp(kYellow, kRed, std::clamp((0.5f - f) * 2, 0.0f, 1.0f));
}

// The percentage is cut, not rounded: 20 of 30 seconds left shows 66%. A missing text or clock is
// logged once per object name, and the other is still drawn.
void TimerView::DrawTime(float time) {
  // Without a play time there is nothing left to show.
  const float f = _maxTime > 0 ? std::clamp(time / static_cast<float>(_maxTime), 0.0f, 1.0f) : 0.0f;
  if (engine::ui::Text* text = _timerText.Get())
    text->text = std::to_string(static_cast<int>(f * 100.0f)) + "%";
  else
    engine::Log::WarningOnce("TimerView-no-text-" + Owner().Name(), "TimerView '" + Owner().Name() + "': no _timerText");
  if (engine::ui::Image* clock = _clockFill.Get()) {
    clock->SetFillAmount(f);
    clock->color = ClockColor(f);
  } else {
    engine::Log::WarningOnce("TimerView-no-clock-" + Owner().Name(), "TimerView '" + Owner().Name() + "': no _clockFill");
  }
}

}  // namespace CodeBase
