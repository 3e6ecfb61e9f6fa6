// Ogg Vorbis through libvorbisfile, reading from memory. The stream is opened as one that cannot
// seek, so the library reads it once from the front and never scans a hostile file for links.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecode.h"

namespace engine {

namespace {

// Five minutes of 48 kHz stereo. A few hundred corrupt bytes can claim hours of audio; the
// decoder stops there instead of filling the memory and taking minutes.
constexpr std::size_t kMaxSamples = 48000u * 2u * 300u;
// Gaps in the stream are skipped, but a stream made of little else is not a clip.
constexpr int kMaxHoles = 64;

struct Memory {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  const std::size_t items = std::min(count, (m->bytes.size() - m->pos) / size);
  std::memcpy(out, m->bytes.data() + m->pos, items * size);
  m->pos += items * size;
  return items;
}

class VorbisFile {
 public:
  VorbisFile() = default;
  ~VorbisFile() {
    if (open_) ov_clear(&file_);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  bool Open(Memory& memory) {
    const ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
    open_ = ov_open_callbacks(&memory, &file_, nullptr, 0, callbacks) == 0;
    return open_;
  }
  OggVorbis_File* Get() { return &file_; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

}  // namespace

DecodeResult DecodeOgg(std::span<const std::uint8_t> bytes, const std::string& name, double maxSeconds) {
  Memory memory{bytes};
  VorbisFile file;
  if (!file.Open(memory)) return {nullptr, name + ": not a readable Ogg Vorbis stream"};
  const vorbis_info* info = ov_info(file.Get(), -1);
  if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000 || info->rate > 384000)
    return {nullptr, name + ": unsupported channel count or sample rate"};
  const int channels = info->channels;
  const long rate = info->rate;
  std::size_t limit = kMaxSamples;
  if (maxSeconds > 0 && maxSeconds * static_cast<double>(rate) * channels < static_cast<double>(kMaxSamples))
    limit = static_cast<std::size_t>(maxSeconds * static_cast<double>(rate)) * static_cast<std::size_t>(channels);

  std::vector<float> samples;
  int holes = 0;
  int section = 0;
  int lastSection = -1;
  while (samples.size() < limit) {
    float** pcm = nullptr;
    const long frames = ov_read_float(file.Get(), &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames == OV_HOLE) {
      if (++holes > kMaxHoles) return {nullptr, name + ": not a readable Ogg Vorbis stream (too many gaps)"};
      continue;
    }
    if (frames < 0) return {nullptr, name + ": not a readable Ogg Vorbis stream (damaged data)"};
    if (section != lastSection) {
      // A chained stream may change its format from one link to the next; a clip keeps one.
      const vorbis_info* linkInfo = ov_info(file.Get(), -1);
      if (!linkInfo || linkInfo->channels != channels || linkInfo->rate != rate)
        return {nullptr, name + ": the stream changes its channel count or sample rate"};
      lastSection = section;
    }
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    if (samples.size() + count > kMaxSamples) return {nullptr, name + ": longer than a clip may be (five minutes)"};
    const std::size_t start = samples.size();
    samples.resize(start + count);
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) {
        const float s = pcm[c][f];
        // NaN and out-of-range values from a damaged packet would reach the mixer as they are.
        samples[start + static_cast<std::size_t>(f) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
            s == s ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
      }
  }
  if (samples.empty()) return {nullptr, name + ": not a readable Ogg Vorbis stream (no samples)"};
  return {std::make_shared<AudioClip>(name, channels, static_cast<int>(rate), std::move(samples)), {}};
}

}  // namespace engine
