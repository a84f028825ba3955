// The text layer given arbitrary font bytes: the first two input bytes pick
// the pixel size and the background mode, the rest is the font file. A font
// that loads is measured and drawn, clipped at every edge, into bitmaps of
// every colour depth.
#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "alfont.h"
#include "fuzz_support.h"

namespace {

constexpr const char *SUBOR = "font.ttf";
constexpr int HLBKY[] = {8, 15, 16, 24, 32};

struct Bod {
  int x, y;
};

// Every character from 1 to 255: glyphs the font may or may not have.
struct VsetkyZnaky {
  char text[256];
  VsetkyZnaky() {
    for (int z = 1; z < 256; ++z) text[z - 1] = static_cast<char>(z);
    text[255] = '\0';
  }
};

void drawEverywhere(ALFONT_FONT *f, const char *text, int hlbka) {
  BITMAP *bmp = create_bitmap_ex(hlbka, 48, 24);
  if (!bmp) return;
  clear_to_color(bmp, makecol_depth(hlbka, 10, 20, 30));
  const int farba = makecol_depth(hlbka, 250, 200, 100);
  const int h = alfont_text_height(f);
  const int dlzka = alfont_text_length(f, text);
  const Bod miesta[] = {{0, 0}, {-7, -3}, {40, 20}, {-dlzka, -h}, {3, h - 1}};
  for (Bod p : miesta) alfont_textout_aa(bmp, f, text, p.x, p.y, farba);
  alfont_textout_centre_aa(bmp, f, "Ag", 24, 2, farba);
  alfont_textprintf_aa(bmp, f, 1, 1, farba, "%d", h);
  destroy_bitmap(bmp);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startAllegro();
  workInTempFolder();
  if (alfont_init() != 0) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const VsetkyZnaky znaky;
  Vstup vstup{data, size};
  const int velkost = 1 + vstup.bajt() % 64;
  const std::uint8_t rezim = vstup.bajt();
  const std::uint8_t *pismo = nullptr;
  const std::size_t dlzka = vstup.vezmi(&pismo, vstup.left);
  writeFile(SUBOR, pismo, dlzka);
  ALFONT_FONT *f = alfont_load_font(SUBOR);
  if (!f) return 0;
  alfont_set_font_size(f, velkost);
  alfont_text_mode(rezim & 1 ? -1 : rezim);
  for (int hlbka : HLBKY) drawEverywhere(f, znaky.text, hlbka);
  alfont_destroy_font(f);
  return 0;
}
