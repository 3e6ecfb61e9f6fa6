#pragma once
// What the mixer needs from an output device: the lock its audio thread mixes under.
// The desktop layer implements it on SDL; without a device the mixer runs on its own.
namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

}  // namespace engine
