// Pictures whose headers claim more than the file or a screen holds are
// refused by the one picture loader before Allegro allocates them; pictures
// of every size up to the bound still load.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "subory.h"
#include "temp_folder.h"

namespace {

using Bajty = std::string;

Bajty citaj(const std::string &cesta) {
  std::ifstream in(cesta, std::ios::binary);
  return Bajty(std::istreambuf_iterator<char>(in), {});
}

void pridaj16(Bajty &b, unsigned v) {
  b += char(v & 0xff);
  b += char(v >> 8);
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
  Bajty b = {0, 0, char(typ), 0, 0, 0, 0, 0, 0, 0, 0, 0};
  pridaj16(b, w);
  pridaj16(b, h);
  return b + char(24) + char(0);
}

// Whole run-length packets of 128 pixels of one colour.
Bajty rleTga(unsigned w, unsigned h, unsigned pixelov) {
  Bajty b = tgaHlavicka(10, w, h);
  for (unsigned hotove = 0; hotove < pixelov; hotove += 128) b += Bajty{char(0xff), 30, 60, 90};
  return b;
}

// A Windows BMP header of 24 bits a pixel, no pixels.
Bajty bmpHlavicka(std::uint32_t w, std::uint32_t h) {
  Bajty b = "BM";
  for (std::uint32_t v : {54u + 0u, 0u, 54u, 40u, w, h})
    pridaj16(b, v & 0xffff), pridaj16(b, v >> 16);
  pridaj16(b, 1);
  pridaj16(b, 24);
  return b + Bajty(24, '\0');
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
    {"a run-length TGA", "tga", [](auto &) { return rleTga(320, 200, 320 * 200); }, 320, 200},
    {"a run-length TGA that claims 5000x4000", "tga",
     [](auto &) { return rleTga(5000, 4000, 320 * 200); }, 0, 0},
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
    std::ofstream(cesta, std::ios::binary) << p.bajty(priecinok.path().string());
    testing::internal::CaptureStdout();
    std::unique_ptr<BITMAP, decltype(&destroy_bitmap)> b(nacitajBitmapu(cesta.c_str()),
                                                         destroy_bitmap);
    const std::string vypis = testing::internal::GetCapturedStdout();
    if (p.w == 0) {
      EXPECT_EQ(b, nullptr);
      EXPECT_EQ(vypis, "Obrazok " + cesta + " sa neda nacitat\n");
    } else {
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->w, p.w);
      EXPECT_EQ(b->h, p.h);
      EXPECT_EQ(vypis, "");
    }
  }
}
