#pragma once
// Decoders for the two clip formats the game ships: RIFF WAV (PCM or float) and Ogg Vorbis.
// Input is untrusted bytes; every failure comes back as a message, never a crash.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct DecodeResult {
  std::shared_ptr<AudioClip> clip;  // null on failure
  std::string error;                // why, when clip is null
};

DecodeResult DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name);
// Ogg Vorbis: at most `maxSeconds` of the stream are decoded (0: all of it, up to the length
// cap a clip has).
DecodeResult DecodeOgg(std::span<const std::uint8_t> bytes, const std::string& name, double maxSeconds = 0);
// Picks the decoder by the file's signature ("RIFF" or "OggS").
DecodeResult DecodeAudio(std::span<const std::uint8_t> bytes, const std::string& name);
// As DecodeAudio, but a compressed stream only as far as its first `seconds`: enough to know
// that the file opens and its stream is sound where it starts, at a fraction of the cost.
DecodeResult DecodeAudioStart(std::span<const std::uint8_t> bytes, const std::string& name, double seconds);

}  // namespace engine
