// The MP3 stream layer given arbitrary bytes through its own calls: a first
// block, a start on Allegro's silent sound driver, then a refill of the same
// size whenever the player hands out its buffer, and polls, in the order the
// music files use them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "almp3.h"
#include "fuzz_support.h"

namespace {

constexpr int KOLA = 64;

// Fills the player's buffer from the input, as a music file reads its next
// block: -1 for a whole block, else the bytes given, which end the track.
void dolej(ALMP3_MP3STREAM *s, void *buffer, Vstup &vstup, std::size_t blok) {
  const std::uint8_t *cast = nullptr;
  const std::size_t n = vstup.vezmi(&cast, blok);
  std::memcpy(buffer, cast, n);
  almp3_free_mp3stream_buffer(s, n == blok ? -1 : static_cast<int>(n));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startAllegro();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  Vstup vstup{data, size};
  const std::size_t blok = velkostBloku(vstup);
  const int dlzkaBufferu = 64 * (1 + vstup.bajt());
  const std::uint8_t *prvy = nullptr;
  const std::size_t n = vstup.vezmi(&prvy, blok);
  ALMP3_MP3STREAM *s = almp3_create_mp3stream(const_cast<std::uint8_t *>(prvy), static_cast<int>(n),
                                              vstup.left == 0);
  if (!s) return 0;
  almp3_play_mp3stream(s, dlzkaBufferu, 255, 128);
  for (int kolo = 0; kolo < KOLA; ++kolo) {
    if (void *buffer = almp3_get_mp3stream_buffer(s)) dolej(s, buffer, vstup, blok);
    if (almp3_poll_mp3stream(s) != ALMP3_OK) break;
  }
  almp3_destroy_mp3stream(s);
  return 0;
}
