// The captured sound: reading ALSA's WAV capture, loudness and pitch.
#include "harness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <fstream>
#include <iterator>

namespace harness {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The first byte is the least significant: bytes {0x44, 0xAC} give 0xAC44 = 44100.
unsigned littleEndian(const unsigned char* bytes, int count) {
  unsigned value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// Fills rate, channels and bits from the chunks before "data"; returns the
// offset of the samples, or 0 when the header is not complete yet.
std::size_t parseHeader(const std::string& file, Audio& audio, int& bits) {
  // Returning 0 means "not ready", because a real sample offset is at least 12 + 8 = 20.
  auto bytes = reinterpret_cast<const unsigned char*>(file.data());
  if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0)
    return 0;
  std::size_t at = 12;
  while (at + 8 <= file.size()) {
    std::string id = file.substr(at, 4);
    std::size_t size = littleEndian(bytes + at + 4, 4);
    // The data chunk is accepted only after a fmt chunk has set a positive channel count. Its own
    // size field is not used, and readWav reads samples to the end of the file.
    if (id == "data") return audio.channels > 0 ? at + 8 : 0;
    // fmt is read only when its first 16 bytes are present: channels at +10, rate at +12 and bits
    // per sample at +22.
    if (id == "fmt " && at + 24 <= file.size()) {
      audio.channels = static_cast<int>(littleEndian(bytes + at + 10, 2));
      audio.sampleRate = static_cast<int>(littleEndian(bytes + at + 12, 4));
      bits = static_cast<int>(littleEndian(bytes + at + 22, 2));
    }
    // Chunks are padded to an even length, so a 5-byte chunk moves the offset by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return 0;
}

// The samples of [from, to) seconds as frame indices clamped to the audio.
std::pair<std::size_t, std::size_t> frames(const Audio& audio, double from, double to) {
  // At 44100 Hz, a range from 0.5 s to 0.25 s gives first 22050 and last max(22050, 11025) =
  // 22050, which is empty.
  std::size_t count =
      audio.channels ? audio.samples.size() / static_cast<std::size_t>(audio.channels) : 0;
  auto index = [&](double t) {
    double frame = std::floor(std::max(0.0, t) * audio.sampleRate);
    return std::min(count, static_cast<std::size_t>(frame));
  };
  return {index(from), std::max(index(from), index(to))};
}

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // This is the bit-reversal reordering, which needs n to be a power of two; dominantFrequency
  // makes sure it is. Butterflies of doubling length follow.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

}  // namespace

// Counts frames, not samples: 88200 stereo samples at 44100 Hz make 1 s.
double Audio::seconds() const {
  if (sampleRate <= 0 || channels <= 0) return 0;
  return static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / sampleRate;
}

Audio readWav(const std::filesystem::path& path) {
  Audio audio;
  std::ifstream in(path, std::ios::binary);
  if (!in) return audio;
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int bits = 0;
  std::size_t at = parseHeader(file, audio, bits);
  // Only 8- and 16-bit samples are read; any other width or an incomplete header gives an empty
  // Audio.
  if (at == 0 || (bits != 8 && bits != 16)) return Audio{};
  auto bytes = reinterpret_cast<const unsigned char*>(file.data());
  std::size_t width = static_cast<std::size_t>(bits / 8);
  std::size_t frame = width * static_cast<std::size_t>(audio.channels);
  // A 16-bit stereo frame is 4 bytes, so 10 bytes after the offset keep 8.
  std::size_t end =
      at + (file.size() - at) / frame * frame;  // a frame still being written is left out
  // The samples stay interleaved, one per channel within each frame.
  for (; at < end; at += width) {
    double unsignedValue = littleEndian(bytes + at, static_cast<int>(width));
    double middle = bits == 16 ? 32768.0 : 128.0;
    audio.samples.push_back(static_cast<float>((unsignedValue - middle) / middle));
  }
  return audio;
}

double rms(const Audio& audio, double from, double to) {
  auto [first, last] = frames(audio, from, to);
  std::size_t channels = static_cast<std::size_t>(audio.channels);
  // An empty range returns 0 before the division.
  if (first == last) return 0;
  double sum = 0;
  for (std::size_t i = first * channels; i < last * channels; ++i)
    sum += static_cast<double>(audio.samples[i]) * audio.samples[i];
  // Every channel's samples are averaged together into one value.
  return std::sqrt(sum / static_cast<double>((last - first) * channels));
}

double dominantFrequency(const Audio& audio, double from, double to) {
  auto [first, last] = frames(audio, from, to);
  std::size_t n = 1;
  while (n * 2 <= last - first) n *= 2;
  // n is the largest power of two within the range, so 1000 frames give 512. Fewer than 64 frames
  // leave n below 64 and return 0.
  if (n < 64) return 0;
  std::size_t channels = static_cast<std::size_t>(audio.channels);
  std::vector<std::complex<double>> signal(n);
  for (std::size_t i = 0; i < n; ++i) {
    double mixed = 0;
    // The channels are summed rather than averaged; the scale does not move the peak.
    for (std::size_t c = 0; c < channels; ++c) mixed += audio.samples[(first + i) * channels + c];
    // The Hann window tapers both ends of the slice toward zero before the transform.
    double hann = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(n));
    signal[i] = mixed * hann;
  }
  fft(signal);
  std::size_t peak = 1;
  // Bin 0 is skipped and the peak stays between 1 and n/2 − 1, so peak − 1 and peak + 1 are valid
  // indices.
  for (std::size_t k = 1; k < n / 2; ++k)
    if (std::abs(signal[k]) > std::abs(signal[peak])) peak = k;
  // A parabola through the peak and its neighbours places it between bins.
  double a = std::abs(signal[peak - 1]), b = std::abs(signal[peak]), c = std::abs(signal[peak + 1]);
  // A larger left neighbour pulls the peak left: a = 2, b = 4, c = 1 give 0.5·1/(−5) = −0.1.
  double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
  // Bin to hertz: peak 10 with n = 1024 at 44100 Hz gives 10·44100/1024 ≈ 430.7 Hz.
  return (static_cast<double>(peak) + shift) * audio.sampleRate / static_cast<double>(n);
}

}  // namespace harness
