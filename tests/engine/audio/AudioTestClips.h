#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testsupport {

// A clip whose every frame holds the same left and right value: the output shows its gain plainly.
inline std::shared_ptr<engine::AudioClip> Dc(std::size_t frames, float left, float right, int rate = 48000) {
  std::vector<float> s(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    s[2 * i] = left;
    s[2 * i + 1] = right;
  }
  return std::make_shared<engine::AudioClip>("dc", 2, rate, std::move(s));
}

// Mono clip counting up by `step` each frame, so a frame's value tells which sample it was.
inline std::shared_ptr<engine::AudioClip> Ramp(std::size_t frames, float step, int rate = 48000) {
  std::vector<float> s(frames);
  for (std::size_t i = 0; i < frames; ++i) s[i] = step * static_cast<float>(i + 1);
  return std::make_shared<engine::AudioClip>("ramp", 1, rate, std::move(s));
}

}  // namespace testsupport
