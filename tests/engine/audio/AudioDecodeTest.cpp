/*
 * Feeds in-memory WAV bytes and Ogg files from the test data directory to the decoder, and checks
 * either the clip or the error text that comes back. The Put helpers append little-endian fields
 * to a byte vector, and Wav stacks them into a complete RIFF file, so a test can state one odd
 * field and keep the rest well formed. Damaged input is made by editing such bytes afterwards,
 * which relies on the fixed offsets of Wav's layout. A result's clip is tested before it is
 * dereferenced, since a refused file yields only an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioDecode.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first whatever the host's byte order: 0xFFFE is stored as FE FF.
void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Copies exactly four characters without a terminator, so shorter names need padding, as in "fmt "
// with its trailing space.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A WAV file from a format chunk's fields and raw sample bytes; extra chunks go before the data.
Bytes Wav(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits, const Bytes& data,
          bool extensible = false, const Bytes& extraChunk = {}) {
  Bytes fmt;
  Put16(fmt, extensible ? 0xFFFE : format);
  Put16(fmt, channels);
  Put32(fmt, rate);
  // Bytes per second, multiplied out before the division: 44100 * 2 * 16 / 8 = 176400.
  Put32(fmt, rate * channels * bits / 8);
  Put16(fmt, channels * bits / 8);
  Put16(fmt, bits);
  if (extensible) {
    // The extension's size: 2 bytes of valid bits, 4 of channel mask and 16 of GUID. The real
    // format code is the GUID's first two bytes, and the chunk grows from 16 to 40 bytes.
    Put16(fmt, 22);
    Put16(fmt, bits);
    Put32(fmt, 0);
    Put16(fmt, format);
    fmt.resize(fmt.size() + 14, 0);  // rest of the sub-format GUID
  }
  Bytes body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  Put32(body, static_cast<std::uint32_t>(fmt.size()));
  body.insert(body.end(), fmt.begin(), fmt.end());
  body.insert(body.end(), extraChunk.begin(), extraChunk.end());
  PutTag(body, "data");
  Put32(body, static_cast<std::uint32_t>(data.size()));
  body.insert(body.end(), data.begin(), data.end());
  Bytes file;
  PutTag(file, "RIFF");
  // The RIFF size counts from "WAVE" onwards, leaving out the 8 bytes of tag and size before it.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// A file that cannot be opened gives an empty vector, not an error here.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(AudioDecodeTest, WavSampleFormats) {
  float half = 0.5f;
  std::uint32_t halfBits;
  std::memcpy(&halfBits, &half, 4);
  Bytes f32;
  Put32(f32, halfBits);
  // Setting the sign bit turns 0.5 into -0.5.
  Put32(f32, halfBits | 0x80000000u);
  Bytes oddChunk;  // an unknown chunk of odd size is skipped with its pad byte
  PutTag(oddChunk, "LIST");
  // The size says 3 though 4 bytes follow, so a reader that steps by the size alone would look for
  // the next tag one byte early and miss "data".
  Put32(oddChunk, 3);
  oddChunk.insert(oddChunk.end(), {1, 2, 3, 0});
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    float first, second;
  } cases[] = {
      {"8-bit", Wav(1, 1, 8000, 8, {192, 64}), 1, 0.5f, -0.5f},
      {"16-bit", Wav(1, 2, 44100, 16, {0x00, 0x40, 0x00, 0xC0}), 2, 0.5f, -0.5f},
      {"24-bit", Wav(1, 1, 48000, 24, {0, 0, 0x40, 0, 0, 0xC0}), 1, 0.5f, -0.5f},
      {"32-bit", Wav(1, 1, 48000, 32, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}), 1, 0.5f, -0.5f},
      {"float", Wav(3, 1, 48000, 32, f32), 1, 0.5f, -0.5f},
      {"extensible", Wav(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}, true), 1, 0.5f, -0.5f},
      {"odd chunk", Wav(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}, false, oddChunk), 1, 0.5f, -0.5f},
  };
  for (const Case& c : cases) {
    DecodeResult r = DecodeAudio(c.file, "clip");
    ASSERT_TRUE(r.clip) << c.what << ": " << r.error;
    EXPECT_EQ(r.clip->Channels(), c.channels) << c.what;
    // Samples are counted across channels: the stereo case holds one frame, the mono cases two.
    ASSERT_EQ(r.clip->Samples().size(), 2u) << c.what;
    EXPECT_FLOAT_EQ(r.clip->Samples()[0], c.first) << c.what;
    EXPECT_FLOAT_EQ(r.clip->Samples()[1], c.second) << c.what;
  }
}

TEST(AudioDecodeTest, MalformedFilesAreRefusedWithAReason) {
  Bytes good = Wav(1, 1, 8000, 16, {0, 0x40, 0, 0xC0});
  // The format fields occupy bytes 20 to 35, so cutting at 30 leaves 10 of the 16 promised.
  Bytes truncated(good.begin(), good.begin() + 30);
  Bytes noData = good;
  // With a plain 16-byte format chunk and no extra chunk, the data tag sits at offset 36 and its
  // size at 40.
  std::memcpy(noData.data() + 36, "junk", 4);
  Bytes shortData = good;  // the data chunk claims more than the file holds: what is there is kept
  // Changes the low size byte from 4 to 255; the 4 bytes really there still make two 16-bit mono
  // frames.
  shortData[40] = 0xFF;
  struct Case {
    const char* what;
    Bytes file;
    const char* reason;
  } cases[] = {
      {"empty", {}, "neither"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "neither"},
      {"truncated", truncated, "format chunk"},
      {"no data", noData, "no data chunk"},
      {"adpcm", Wav(2, 1, 8000, 4, {0, 0}), "sample format"},
      {"12-bit", Wav(1, 1, 8000, 12, {0, 0}), "12 bits"},
      {"no channels", Wav(1, 0, 8000, 16, {0, 0}), "channel count"},
      {"rate 0", Wav(1, 1, 0, 16, {0, 0}), "sample rate"},
      {"no samples", Wav(1, 1, 8000, 16, {}), "no samples"},
      {"broken ogg", {'O', 'g', 'g', 'S', 0, 0, 0, 0}, "Ogg Vorbis"},
  };
  for (const Case& c : cases) {
    DecodeResult r = DecodeAudio(c.file, "bad.wav");
    EXPECT_FALSE(r.clip) << c.what;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find("bad.wav"), std::string::npos) << c.what;
  }
  DecodeResult r = DecodeWav(shortData, "short.wav");
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_EQ(r.clip->Frames(), 2u);
}

TEST(AudioDecodeTest, OggVorbisDecodesToTheEncodedTone) {
  DecodeResult r = DecodeAudio(ReadFile(BLOGGER_TEST_DATA_DIR "/audio/tone.ogg"), "tone.ogg");
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_EQ(r.clip->Channels(), 1);
  EXPECT_EQ(r.clip->SampleRate(), 22050);
  EXPECT_NEAR(r.clip->Length(), 0.5, 0.01);
  // Vorbis is lossy, so loudness is compared instead of single samples: a sine of amplitude 0.5
  // has an RMS of about 0.354.
  double sumSquares = 0;
  for (float s : r.clip->Samples()) sumSquares += double(s) * s;
  const double rms = std::sqrt(sumSquares / double(r.clip->Samples().size()));
  EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.05);  // a sine of amplitude 0.5
}

TEST(AudioDecodeTest, DamagedOggStreamsAreRefusedNeverCrash) {
  // A committed fuzz find: a few hundred mutated bytes of an Ogg Vorbis file.
  DecodeResult fuzzed = DecodeAudio(ReadFile(BLOGGER_TEST_DATA_DIR "/audio/fuzzed.ogg"), "fuzzed.ogg");
  EXPECT_FALSE(fuzzed.clip);
  EXPECT_NE(fuzzed.error.find("fuzzed.ogg: not a readable Ogg Vorbis stream"), std::string::npos) << fuzzed.error;

  // Mutants of the tone, each truncated or with bytes changed (the signature kept): every one
  // decodes to samples within full scale or is refused with the clip's name; none crashes.
  const Bytes tone = ReadFile(BLOGGER_TEST_DATA_DIR "/audio/tone.ogg");
  // Also guards the arithmetic below, where size() - 4 is a divisor and would wrap for an empty
  // file.
  ASSERT_GT(tone.size(), 100u);
  // A fixed seed gives the same 200 mutants on every run, so a reported index can be reproduced.
  std::uint32_t state = 12345;
  auto next = [&] { return state = state * 1664525u + 1013904223u; };
  int refused = 0;
  for (int i = 0; i < 200; ++i) {
    Bytes mutant = tone;
    // Every fourth mutant is cut to between 4 bytes and one less than the full size, then gets
    // byte changes like the others.
    if (i % 4 == 0) mutant.resize(4 + next() % (tone.size() - 4));
    const int changes = 1 + static_cast<int>(next() % 16);
    // A mutant cut to just its signature has nothing left to change, and the modulo would divide
    // by zero.
    for (int k = 0; k < changes && mutant.size() > 4; ++k)
      mutant[4 + next() % (mutant.size() - 4)] = static_cast<std::uint8_t>(next() >> 24);
    DecodeResult r = DecodeAudio(mutant, "mutant.ogg");
    if (!r.clip) {
      ++refused;
      EXPECT_NE(r.error.find("mutant.ogg"), std::string::npos) << r.error;
      continue;
    }
    // Written as a positive range test so that NaN fails it too.
    for (float s : r.clip->Samples()) ASSERT_TRUE(s >= -1.0f && s <= 1.0f) << "mutant " << i;
  }
  EXPECT_GT(refused, 0);
}

TEST(AudioDecodeTest, TheStartOfAStreamDecodesAlone) {
  const Bytes tone = ReadFile(BLOGGER_TEST_DATA_DIR "/audio/tone.ogg");
  DecodeResult start = DecodeAudioStart(tone, "tone.ogg", 0.1);
  ASSERT_TRUE(start.clip) << start.error;
  // The decoder may run somewhat past the requested 0.1 s, hence a lower bound and a loose upper
  // one.
  EXPECT_GE(start.clip->Length(), 0.1);
  EXPECT_LT(start.clip->Length(), 0.4);  // not all of the half second
}
