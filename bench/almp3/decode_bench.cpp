// Decoding one minute of a 128 kbit/s stereo track, fed in 32768-byte blocks
// as the launcher streams it. Goal: under 1.2 s of CPU (2% of one core).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "console.h"
#include "mp3_decoder.h"
#include "tone.h"

namespace {

constexpr std::size_t block = 32768;

const std::vector<unsigned char> &oneMinute() {
  static const std::vector<unsigned char> mp3 = toneMp3({440, 60.0, 44100, 2, 128});
  return mp3;
}

std::size_t decodeAll(const std::vector<unsigned char> &file, std::vector<std::uint16_t> &pcm) {
  Mp3Decoder d;
  std::size_t at = std::min(block, file.size()), frames = 0;
  if (!d.start(file.data(), at, at < block)) return 0;
  for (;;) {
    frames += d.decode(pcm.data(), pcm.size() / 2);
    if (d.state() == Mp3Decoder::State::decoding) continue;
    if (d.state() != Mp3Decoder::State::hungry) return frames;
    std::size_t n = std::min(block, file.size() - at);
    d.feed(file.data() + at, n, n < block);
    at += n;
  }
}

void DecodeOneMinute(benchmark::State &state) {
  const auto &file = oneMinute();
  std::vector<std::uint16_t> pcm(16384 * 2);
  for (auto _ : state) benchmark::DoNotOptimize(decodeAll(file, pcm));
  state.counters["music_seconds"] = 60;
}
BENCHMARK(DecodeOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
