#pragma once
// The sound output on SDL2's audio device. The mixer runs on SDL's audio thread under the
// device lock and never calls game code. If no device opens, the game runs silent and the
// audio clock follows the engine's real time.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace platform {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;  // closes the device; the mixer is detached
  virtual bool IsOpen() const = 0;
  virtual std::string Driver() const = 0;  // the SDL audio driver in use, empty when silent
  virtual int SampleRate() const = 0;
  // For the end of the process: silences the device at once (the mixer is never called again)
  // and detaches the mixer, but leaves the device open, so quitting does not wait while SDL
  // plays out buffers nobody will hear. The process's exit ends the device.
  virtual void ReleaseForExit() = 0;
};

// Opens the default device through the driver SDL picks (SDL_AUDIODRIVER is honoured, e.g.
// "disk" or "dummy"). `fixedStep`: the clock follows the engine's real time rather than the
// samples played, so a fixed-step run stays deterministic. Call after the engine exists, and
// keep the result alive as long as the engine runs. Starts SDL's audio subsystem itself.
std::unique_ptr<AudioOutput> StartAudio(engine::AudioMixer& mixer, bool fixedStep);

}  // namespace platform
