// Pictures whose headers claim more than the file or a screen holds are
// refused by the one picture loader before Allegro allocates them; pictures
// of every size up to the bound still load.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "nacitanie.h"
#include "picture_files.h"
#include "temp_folder.h"

namespace {

using Bajty = std::string;

Bajty citaj(const std::string &cesta) {
  std::ifstream in(cesta, std::ios::binary);
  return Bajty(std::istreambuf_iterator<char>(in), {});
}

// A picture as the programs' own pictures are written (save_bitmap).
Bajty ulozeny(const std::string &priecinok, const char *pripona, int w, int h) {
  const std::string cesta = priecinok + "/ulozeny." + pripona;
  BITMAP *b = create_bitmap_ex(24, w, h);
  clear_to_color(b, makecol24(10, 120, 230));
  save_bitmap(cesta.c_str(), b, nullptr);
  destroy_bitmap(b);
  return citaj(cesta);
}

// A 24-bit TGA header, uncompressed (2) or run-length encoded (10).
Bajty tgaHlavicka(int typ, unsigned w, unsigned h) {
  return picture_files::tgaHlavicka(typ, 24, int(w), int(h));
}

// Rows of one colour, each in run-length packets of 128 pixels and one
// that ends at the row's end.
Bajty rleTga(unsigned w, unsigned h, unsigned riadkov) {
  Bajty b = tgaHlavicka(10, w, h);
  for (unsigned y = 0; y < riadkov; ++y)
    for (unsigned x = 0; x < w; x += 128)
      b += Bajty{char(0x80 | (std::min(w - x, 128u) - 1)), 30, 60, 90};
  return b;
}

// A Windows BMP header of 24 bits a pixel, no pixels.
Bajty bmpHlavicka(std::uint32_t w, std::uint32_t h) {
  return picture_files::bmpSubor(24, 0, int(w), int(h), "");
}

struct Pripad {
  const char *popis;
  const char *pripona;
  std::function<Bajty(const std::string &)> bajty;
  int w, h;  // 0 when the picture must be refused
};

const Pripad pripady[] = {
    {"a small TGA", "tga", [](auto &p) { return ulozeny(p, "tga", 7, 5); }, 7, 5},
    {"a small BMP", "bmp", [](auto &p) { return ulozeny(p, "bmp", 7, 5); }, 7, 5},
    {"a TGA as wide as the bound", "tga", [](auto &p) { return ulozeny(p, "tga", 5120, 1); }, 5120,
     1},
    {"a BMP as tall as the bound", "bmp", [](auto &p) { return ulozeny(p, "bmp", 1, 4096); }, 1,
     4096},
    {"a TGA one pixel wider", "tga", [](auto &p) { return ulozeny(p, "tga", 5121, 1); }, 0, 0},
    {"a TGA one pixel taller", "tga", [](auto &p) { return ulozeny(p, "tga", 1, 4097); }, 0, 0},
    {"a BMP one pixel wider", "bmp", [](auto &p) { return ulozeny(p, "bmp", 5121, 1); }, 0, 0},
    {"a TGA header of 20000x20000 alone", "tga",
     [](auto &) { return tgaHlavicka(2, 20000, 20000); }, 0, 0},
    {"a TGA header of 100x100 alone", "tga", [](auto &) { return tgaHlavicka(2, 100, 100); }, 0, 0},
    {"a TGA less its last byte", "tga",
     [](auto &p) {
       Bajty b = ulozeny(p, "tga", 7, 5);
       return b.substr(0, b.size() - 1);
     },
     0, 0},
    {"a BMP less its last row", "bmp",
     [](auto &p) {
       Bajty b = ulozeny(p, "bmp", 7, 5);
       return b.substr(0, b.size() - 24);
     },
     0, 0},
    {"a BMP header of 20000x20000 alone", "bmp", [](auto &) { return bmpHlavicka(20000, 20000); },
     0, 0},
    {"a run-length TGA", "tga", [](auto &) { return rleTga(320, 200, 200); }, 320, 200},
    {"a run-length TGA that claims 5000x4000", "tga", [](auto &) { return rleTga(5000, 4000, 13); },
     0, 0},
    {"a TGA shorter than its header", "tga", [](auto &) { return Bajty(10, '\0'); }, 0, 0},
};

}  // namespace

TEST(NacitajBitmapu, LoadsPicturesUpToTheBoundAndRefusesHeadersThatClaimMore) {
  TempFolder priecinok("hlavicka_test");
  int cislo = 0;
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.popis);
    const std::string cesta =
        (priecinok.path() / ("obrazok" + std::to_string(cislo++) + "." + p.pripona)).string();
    const Nacitany n = nacitajSubor(cesta, p.bajty(priecinok.path().string()));
    if (p.w == 0) {
      EXPECT_TRUE(odmietnuty(n));
    } else {
      ASSERT_NE(n.bitmapa, nullptr);
      EXPECT_EQ(n.bitmapa->w, p.w);
      EXPECT_EQ(n.bitmapa->h, p.h);
      EXPECT_EQ(n.vypis, "");
    }
  }
}
