// Ogg Vorbis through stb_vorbis, compiled here once. Its own warnings are not ours to fix.
#include <cstdlib>
#include <limits>

#include "engine/audio/AudioDecode.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

DecodeResult DecodeOgg(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {nullptr, name + ": file too large"};
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
  if (frames <= 0 || !pcm) {
    std::free(pcm);
    return {nullptr, name + ": not a readable Ogg Vorbis stream"};
  }
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
    std::free(pcm);
    return {nullptr, name + ": unsupported channel count or sample rate"};
  }
  std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(pcm[i]) / 32768.0f;
  std::free(pcm);
  return {std::make_shared<AudioClip>(name, channels, rate, std::move(samples)), {}};
}

}  // namespace engine
