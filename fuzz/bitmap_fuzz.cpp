// The programs' picture loader given arbitrary bytes: the first input byte
// picks a TGA or a BMP file (the programs load both), the rest is the file.
// A picture that loads is drawn as the programs draw theirs. Every block
// that Allegro allocates ends at an inaccessible page (allegro_guard), so a
// decoder that writes past a picture's memory faults at that write: Debian's
// Allegro is not instrumented, and AddressSanitizer alone would notice the
// broken heap only later, if at all.
#include <allegro.h>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "obrazok.h"
#include "subory.h"

namespace {

constexpr const char *SUBORY[] = {"obrazok.tga", "obrazok.bmp"};

void nakresli(BITMAP *obrazok) {
  BITMAP *ciel = create_bitmap(32, 24);
  if (!ciel) return;
  clear_to_color(ciel, makecol(10, 20, 30));
  draw_sprite(ciel, obrazok, -3, 2);
  roztiahniObrazok(obrazok, ciel, 1280, 1024, 0, 0, 32, 24);
  destroy_bitmap(ciel);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startAllegro();
  workInTempFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  Vstup vstup{data, size};
  const char *subor = SUBORY[vstup.bajt() & 1];
  const std::uint8_t *obsah = nullptr;
  const std::size_t dlzka = vstup.vezmi(&obsah, vstup.left);
  writeFile(subor, obsah, dlzka);
  BITMAP *obrazok = nacitajBitmapu(subor);
  if (!obrazok) return 0;
  nakresli(obrazok);
  destroy_bitmap(obrazok);
  return 0;
}
