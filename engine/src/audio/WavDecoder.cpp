// A small RIFF WAVE reader: PCM 8/16/24/32-bit, IEEE float 32/64, plain or extensible headers.
#include <cstring>

#include "engine/audio/AudioDecode.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Builds the value byte by byte, lowest first, so neither the host's byte order nor the alignment
// of p matters. The bytes 44 AC 00 00 give 0x44 + 0xAC * 256 = 44100.
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Integer samples are divided by half their range, which gives -1 up to just under 1; float
// samples pass through unscaled. DecodeWav has to check format and bits first: any other float
// size would be read as 64-bit, any other integer size as 32-bit.
float ReadSample(const std::uint8_t* p, std::uint16_t format, std::uint16_t bits) {
  if (format == kFormatFloat) {
    if (bits == 32) {
      float f;
      std::uint32_t u = U32(p);
      std::memcpy(&f, &u, sizeof f);
      return f;
    }
    double d;
    std::uint64_t u = U32(p) | (std::uint64_t{U32(p + 4)} << 32);
    std::memcpy(&d, &u, sizeof d);
    return static_cast<float>(d);
  }
  switch (bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives 127/128.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    case 24: {
      // The three bytes go into the top of the word so that the shift back by 8 extends the sign:
      // 00 00 80 becomes 0x80000000, then -8388608, then -1.
      auto v = static_cast<std::int32_t>((std::uint32_t{p[0]} << 8) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 24));
      return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
  }
}

DecodeResult Fail(const std::string& name, const std::string& why) { return {nullptr, name + ": " + why}; }

}  // namespace

DecodeResult DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name) {
  const std::size_t n = bytes.size();
  const std::uint8_t* b = bytes.data();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
    return Fail(name, "not a RIFF WAVE file");

  bool haveFormat = false;
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t pos = 12;
  while (pos + 8 <= n) {
    const std::uint8_t* chunk = b + pos;
    const std::size_t size = U32(chunk + 4);
    const std::size_t body = pos + 8;
    // The loop condition keeps body at or below n, so this cannot wrap.
    const std::size_t avail = n - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || avail < 16) return Fail(name, "format chunk too short");
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      blockAlign = U16(chunk + 20);
      bits = U16(chunk + 22);
      if (format == kFormatExtensible) {
        if (size < 40 || avail < 40) return Fail(name, "extensible format chunk too short");
        format = U16(chunk + 8 + 24);  // first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b + body;
      dataSize = size < avail ? size : avail;  // a truncated file keeps what it has
      // The first data chunk ends the walk, so the format chunk has to come before it.
      break;
    }
    if (size > avail) break;
    // Chunks are padded to an even length: a size of 5 moves on by 6.
    pos = body + size + (size & 1);
  }
  if (!haveFormat) return Fail(name, "no format chunk");
  if (!data) return Fail(name, "no data chunk");
  if (format != kFormatPcm && format != kFormatFloat) return Fail(name, "unsupported sample format " + std::to_string(format));
  const bool bitsOk = format == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
  if (!bitsOk) return Fail(name, "unsupported sample size of " + std::to_string(bits) + " bits");
  if (channels < 1 || channels > 8) return Fail(name, "unsupported channel count " + std::to_string(channels));
  if (rate < 1000 || rate > 384000) return Fail(name, "unsupported sample rate " + std::to_string(rate));
  const std::size_t bytesPerSample = bits / 8u;
  // With bits and channels already checked, this also makes blockAlign non-zero for the division
  // below. 16-bit stereo needs 2 * 2 = 4.
  if (blockAlign != bytesPerSample * channels) return Fail(name, "block size does not match the format");

  // Rounds down, so a frame cut off at the end is dropped: 10 bytes of 4-byte frames give 2
  // frames.
  const std::size_t frames = dataSize / blockAlign;
  std::vector<float> samples(frames * channels);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = ReadSample(data + i * bytesPerSample, format, bits);
  if (frames == 0) return Fail(name, "no samples");
  return {std::make_shared<AudioClip>(name, channels, static_cast<int>(rate), std::move(samples)), {}};
}

DecodeResult DecodeAudio(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return DecodeWav(bytes, name);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes, name);
  return Fail(name, "neither a WAV nor an Ogg file");
}

// Only Ogg stops early; a WAV is decoded whole whatever seconds says. DecodeOgg appends whole
// blocks until the limit is reached, so the clip can run slightly past it.
DecodeResult DecodeAudioStart(std::span<const std::uint8_t> bytes, const std::string& name, double seconds) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes, name, seconds);
  return DecodeAudio(bytes, name);
}

}  // namespace engine
