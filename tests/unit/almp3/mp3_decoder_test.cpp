/*
 * Tests Mp3Decoder by feeding it 32768-byte blocks: the first block goes to start, 4096 frames are
 * decoded per call, and the next block is fed whenever the state turns hungry. A block shorter
 * than 32768 is flagged as the last. Generated tones check pitch and loud length through listen.
 * Cut files check sample counts at block boundaries, and non-MPEG data must be refused at start. A
 * corrupted middle must end the track early, and a ten-minute stream must keep heap growth,
 * measured by heapInUse, under one block.
 */
#include "mp3_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "heap.h"
#include "tone.h"

namespace {

constexpr std::size_t block = 32768;

// Rate and channels are taken right after start; state is overwritten with the final state once
// decoding stops.
struct Decoded {
  std::vector<std::uint16_t> samples;
  Mp3Decoder::State state;
  long rate;
  int channels;
};

// Streams a file through the decoder the way the player does: the first
// block to start, then a block each time it runs dry; a short block is last.
Decoded decodeAll(const std::vector<unsigned char> &file) {
  Mp3Decoder d;
  std::size_t at = std::min(block, file.size());
  // A file smaller than a block is passed whole and flagged last. A refused start yields no
  // samples, rate 0 and channels 0.
  if (!d.start(file.data(), at, at < block)) return {{}, d.state(), 0, 0};
  Decoded out{{}, d.state(), d.rate(), d.channels()};
  std::vector<std::uint16_t> chunk(4096 * 2);
  for (;;) {
    std::size_t got = d.decode(chunk.data(), 4096);
    // decode returns a frame count, so got * channels values are copied. The chunk has room for
    // 4096 stereo frames.
    out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + got * d.channels());
    if (d.state() == Mp3Decoder::State::decoding) continue;
    // Hungry falls through to feeding. Ended, or any other state, leaves the loop.
    if (d.state() != Mp3Decoder::State::hungry) break;
    // at never passes the file's size. A file ending exactly on a block boundary gets n = 0, so an
    // empty block flagged last is what ends it.
    std::size_t n = std::min(block, file.size() - at);
    d.feed(file.data() + at, n, n < block);
    at += n;
  }
  out.state = d.state();
  return out;
}

// Tones encoded at 32000 and 11025 Hz must still come out at one of these rates.
bool playableRate(long rate) {
  return rate == 22050 || rate == 44100 || rate == 48000;
}

TEST(Mp3Decoder, PlaysTonesAtTheirPitchAndLength) {
  const Tone tones[] = {
      {440, 3.0, 44100, 2, 128}, {1000, 1.5, 22050, 1, 64}, {300, 2.0, 48000, 2, 192},
      {660, 2.0, 32000, 1, 96},  {550, 2.0, 11025, 1, 32},  {800, 0.2, 44100, 2, 128},
  };
  for (const Tone &t : tones) {
    SCOPED_TRACE(testing::Message()
                 << t.rate << " Hz, " << t.channels << " channels, " << t.hz << " Hz tone");
    Decoded d = decodeAll(toneMp3(t));
    EXPECT_EQ(d.state, Mp3Decoder::State::ended);
    EXPECT_TRUE(playableRate(d.rate)) << d.rate;
    EXPECT_EQ(d.channels, t.channels);
    Heard heard = listen(d.samples, d.channels, d.rate);
    // The loud length must be within 30 ms and the pitch within 1% of the tone.
    EXPECT_NEAR(heard.seconds_loud, t.seconds, 0.03);
    EXPECT_NEAR(heard.pitch_hz, t.hz, t.hz * 0.01);
  }
}
}  // namespace

namespace {

// Block boundaries lose nothing: a file cut to whole blocks decodes to what
// its frames hold, and a file that ends on a block boundary is ended by an
// empty last block.
TEST(Mp3Decoder, BlockBoundariesKeepEverySample) {
  std::vector<unsigned char> full = toneMp3({440, 10.0, 44100, 2, 128});
  const std::size_t sizes[] = {2000, block - 1, block, block + 1, 2 * block, 3 * block - 5};
  for (std::size_t size : sizes) {
    SCOPED_TRACE(testing::Message() << size << " bytes");
    ASSERT_LE(size, full.size());
    std::vector<unsigned char> cut(full.begin(), full.begin() + size);
    Decoded d = decodeAll(cut);
    ASSERT_EQ(d.state, Mp3Decoder::State::ended);
    // 1152 samples in 417.96 bytes at 128 kbit/s, less the length tag's
    // frame, the encoder's delay of 1105 samples and the frame cut short.
    double frames = static_cast<double>(d.samples.size() / 2);
    // For 65536 bytes: 65536 / 417.96 ≈ 156.80, minus 1.5 is 155.30, times 1152 ≈ 178906, minus
    // 1105 ≈ 177801 stereo frames. One frame of 1152 either way is allowed.
    double expected = (size / 417.96 - 1.5) * 1152 - 1105;
    EXPECT_NEAR(frames, expected, 1152);
  }
}

// The output is repeatable for a given seed.
std::vector<unsigned char> randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<unsigned char> bytes(n);
  for (auto &b : bytes) b = static_cast<unsigned char>(random());
  return bytes;
}

// Only the first 16 header bytes are set. The 88200 body bytes are small values from 0 to 6.
std::vector<unsigned char> wavFile() {
  std::vector<unsigned char> wav(44 + 44100 * 2, 0);
  std::memcpy(wav.data(), "RIFF\0\0\0\0WAVEfmt ", 16);
  std::mt19937 random(3);
  for (std::size_t i = 44; i < wav.size(); ++i) wav[i] = static_cast<unsigned char>(random() % 7);
  return wav;
}

TEST(Mp3Decoder, RefusesBlocksWithoutMpegAudio) {
  std::vector<unsigned char> mp3 = toneMp3({440, 1.0, 44100, 2, 128});
  std::string text(5000, 'x');
  const struct {
    const char *name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"zeros", std::vector<unsigned char>(block, 0)},
      {"text", std::vector<unsigned char>(text.begin(), text.end())},
      {"random bytes", randomBytes(block, 1)},
      {"more random bytes", randomBytes(block, 2)},
      {"wave file", wavFile()},
      {"one frame header", std::vector<unsigned char>(mp3.begin() + 418, mp3.begin() + 422)},
  };
  for (const auto &c : cases) {
    Mp3Decoder d;
    EXPECT_FALSE(d.start(c.bytes.data(), c.bytes.size(), c.bytes.size() < block)) << c.name;
  }
}

// Random bytes overwrite the middle half of an 8-second tone. The decoder must stop rather than
// keep asking for data, and what it produces before stopping must still be near 440 Hz. It must
// also produce under 6 seconds of frames.
TEST(Mp3Decoder, GarbageInTheMiddleEndsTheTrackEarly) {
  std::vector<unsigned char> file = toneMp3({440, 8.0, 44100, 2, 128});
  std::vector<unsigned char> junk = randomBytes(file.size() / 2, 4);
  std::copy(junk.begin(), junk.end(), file.begin() + file.size() / 4);
  Decoded d = decodeAll(file);
  EXPECT_NE(d.state, Mp3Decoder::State::hungry);
  Heard heard = listen(d.samples, 2, 44100);
  EXPECT_NEAR(heard.pitch_hz, 440, 440 * 0.05);
  EXPECT_LT(d.samples.size() / 2, 6 * 44100u);
}
}  // namespace

namespace {

// Ten minutes of music through the decoder: what it holds stays the size of
// a block or two, however long the track.
TEST(Mp3Decoder, LongTrackStreamsInFlatMemory) {
  // A 10-second piece is repeated 60 times, with blocks built on demand so the whole stream is
  // never held. Positions wrap modulo the piece size, so joins between repeats fall at arbitrary
  // places inside blocks.
  std::vector<unsigned char> piece = toneMp3({440, 10.0, 44100, 2, 128});
  const int pieces = 60;
  std::size_t at = 0, total = piece.size() * pieces;
  auto next = [&](std::vector<unsigned char> &out) {
    out.resize(std::min(block, total - at));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = piece[(at + i) % piece.size()];
    at += out.size();
  };
  std::vector<unsigned char> in;
  next(in);
  Mp3Decoder d;
  ASSERT_TRUE(d.start(in.data(), in.size(), false));
  std::vector<std::uint16_t> out(8192);
  std::size_t heap_after_first_minute = 0, frames = 0;
  while (d.state() == Mp3Decoder::State::decoding || d.state() == Mp3Decoder::State::hungry) {
    if (d.state() == Mp3Decoder::State::hungry) {
      next(in);
      d.feed(in.data(), in.size(), in.size() < block);
    }
    frames += d.decode(out.data(), 4096);
    // The baseline is taken once, after a minute of frames, so that allocations made while
    // starting are excluded.
    if (heap_after_first_minute == 0 && frames > 60 * 44100) heap_after_first_minute = heapInUse();
  }
  EXPECT_EQ(d.state(), Mp3Decoder::State::ended);
  EXPECT_GT(frames, 9.9 * 60 * 44100);
  // Over the remaining nine minutes the heap may grow by less than one block.
  EXPECT_LT(heapInUse(), heap_after_first_minute + block);
}
}  // namespace
