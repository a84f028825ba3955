/*
 * Converts float samples into a mono 16-bit PCM WAV held in memory, then passes the bytes to
 * writeBytes; put appends little-endian integers and tag appends four-character chunk names.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "output.h"
#include "synth.h"

namespace {

void put(std::vector<unsigned char>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void tag(std::vector<unsigned char>& out, const char* t) {
  out.insert(out.end(), t, t + 4);
}

}  // namespace

bool writeWav(const std::vector<float>& samples, const std::string& relative) {
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  tag(out, "RIFF");
  // 36 counts "WAVE", the 24-byte fmt chunk and the 8-byte data chunk header.
  put(out, 36 + data, 4);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, kRate, 4);
  put(out, kRate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  tag(out, "data");
  put(out, data, 4);
  for (float s : samples) {
    // Clamping first keeps the product within int16 range; 0.5 gives 16383.5, which rounds to
    // 16384.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put(out, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
  }
  return writeBytes(relative, out);
}
