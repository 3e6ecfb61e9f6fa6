/*
 * Advances a fixed schedule by one period per call, restarting it from `now` when late.
 */
#include "platform/FramePacer.h"

namespace platform {

double FramePacer::Delay(double now) {
  if (!started_ || now > next_ + kSlack) {
    started_ = true;
    next_ = now + period_;
    return 0;
  }
  const double due = next_;
  next_ += period_;
  return due > now ? due - now : 0;
}

}  // namespace platform
