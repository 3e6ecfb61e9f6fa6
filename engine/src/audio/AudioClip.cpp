/*
 * Holds a clip's samples, given at once or fetched from a source on first need. Ready() runs the
 * source once, moves its samples in and sets decoded_ last with release order, so a thread that
 * sees the flag also sees the samples or the error.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  decoded_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, Source source)
    : name_(std::move(name)), source_(std::move(source)), deferred_(true) {}

const AudioClip& AudioClip::Ready() const {
  if (decoded_.load(std::memory_order_acquire)) return *this;
  std::call_once(once_, [this] {
    auto* self = const_cast<AudioClip*>(this);
    std::string error;
    std::shared_ptr<AudioClip> decoded = source_ ? source_(error) : nullptr;
    if (decoded && decoded.get() != this && decoded->Decode()) {
      self->channels_ = decoded->channels_;
      self->sampleRate_ = decoded->sampleRate_;
      self->samples_ = std::move(decoded->samples_);
    } else {
      error_ = error.empty() ? name_ + ": no samples" : error;
    }
    // The source and what it holds are not needed again.
    self->source_ = {};
    // Set on failure too, so a failed source is not run again.
    decoded_.store(true, std::memory_order_release);
  });
  return *this;
}

}  // namespace engine
