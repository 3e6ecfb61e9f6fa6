#pragma once
// Keeps a real-time loop to its frame rate with its own sleep, for renderers whose present does
// not wait for the display (the software renderer, a dummy video driver, vsync refused). Frames
// are due on a fixed schedule, so sleeps that wake a little early or late do not drift the
// rate. A frame that starts later than a small slack moves the schedule to itself instead of
// bursting to catch up: where the present does wait for the display, the schedule follows the
// display and the pacer adds next to no sleep.
namespace platform {

class FramePacer {
 public:
  static constexpr double kSlack = 0.002;  // seconds a frame may be late and keep the schedule

  explicit FramePacer(double period) : period_(period) {}
  // Seconds to sleep before the frame that would start at `now`; the frame then starts at
  // `now` plus that.
  double Delay(double now);

 private:
  double period_;
  double next_ = 0;  // when the next frame is due
  bool started_ = false;
};

}  // namespace platform
