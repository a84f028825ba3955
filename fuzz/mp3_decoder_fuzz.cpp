// The MP3 decoder given arbitrary bytes: a first block, then refills of the
// same size whenever it runs dry, the short one last, as the music files feed
// it. Decoded sound is drawn off until the decoder ends or fails.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "mp3_decoder.h"

namespace {

constexpr std::size_t SNIMKY = 1152;  // one MPEG layer III frame per call
constexpr int NAJVIAC_KOL = 100000;   // against a decoder that never settles

void check(bool ok) {
  if (!ok) __builtin_trap();
}

// The decoder keeps its promises: a known format, and a short decode only
// once it has stopped decoding.
void skontroluj(const Mp3Decoder &d, std::size_t vydal) {
  check(d.channels() == 1 || d.channels() == 2);
  check(d.rate() == 22050 || d.rate() == 44100 || d.rate() == 48000);
  check(vydal <= SNIMKY);
  check(vydal == SNIMKY || d.state() != Mp3Decoder::State::decoding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  Vstup vstup{data, size};
  const std::size_t blok = velkostBloku(vstup);
  const std::uint8_t *cast = nullptr;
  std::size_t n = vstup.vezmi(&cast, blok);
  Mp3Decoder d;
  if (!d.start(cast, n, vstup.left == 0)) return 0;
  std::vector<std::uint16_t> zvuk(SNIMKY * 2);
  for (int kolo = 0; kolo < NAJVIAC_KOL; ++kolo) {
    skontroluj(d, d.decode(zvuk.data(), SNIMKY));
    if (d.state() == Mp3Decoder::State::hungry) {
      n = vstup.vezmi(&cast, blok);
      d.feed(cast, n, n < blok || vstup.left == 0);
    } else if (d.state() != Mp3Decoder::State::decoding) {
      break;
    }
  }
  return 0;
}
