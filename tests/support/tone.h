// Test tracks: MP3 files encoded from a generated sine tone, and measures of
// the unsigned 16-bit sound that comes back out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Tone {
  double hz = 440;
  double seconds = 1;
  int rate = 44100;
  int channels = 2;
  int kbps = 128;
};

// The tone as a complete MP3 file (with its length tag, so decoders can
// trim the encoder's padding).
std::vector<unsigned char> toneMp3(const Tone &tone);

void writeFile(const std::string &path, const std::vector<unsigned char> &bytes);

// What a stretch of unsigned 16-bit sound holds, from its first channel.
struct Heard {
  double seconds_loud = 0;  // from the first to the last loud sample
  double pitch_hz = 0;      // by upward zero crossings inside that stretch
};

Heard listen(const std::vector<std::uint16_t> &samples, int channels, int rate);
