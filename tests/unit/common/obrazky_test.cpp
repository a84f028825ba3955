// Every kind of picture that a painting program writes loads through the
// programs' picture loader with its pixels, and small files whose colour map
// or run-length data Allegro's decoders would write outside their buffers
// are refused before Allegro reads them. The program links allegro_guard, so
// a write past any block of Allegro's faults where it happens.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "allegro_guard.h"
#include "nacitanie.h"
#include "picture_files.h"
#include "temp_folder.h"

namespace {

using namespace picture_files;
using Bajty = std::string;

// A file of its own for every case: the loader names a file once a run.
std::string cestaV(const TempFolder &priecinok, const std::string &meno, const char *pripona) {
  return (priecinok.path() / (meno + "." + pripona)).string();
}

// A case's name, letters and digits, for the test's name and its report.
std::string menoPripadu(const char *meno) {
  std::string m;
  for (const char *z = meno; *z; ++z)
    if (isalnum(static_cast<unsigned char>(*z))) m += *z;
  return m;
}

}  // namespace

namespace picture_files {
void PrintTo(const Vzorka &v, std::ostream *os) {
  *os << v.meno << " (" << v.bajty.size() << " bytes)";
}
}  // namespace picture_files

namespace {

class KazdyDruh : public testing::TestWithParam<Vzorka> {};

TEST_P(KazdyDruh, LoadsAtItsSizeWithItsPixels) {
  TempFolder priecinok("obrazky_test");
  const Vzorka &v = GetParam();
  const Nacitany n = nacitajSubor(cestaV(priecinok, menoPripadu(v.meno), v.pripona), v.bajty);
  ASSERT_NE(n.bitmapa, nullptr) << n.vypis;
  EXPECT_EQ(n.vypis, "");
  ASSERT_EQ(n.bitmapa->w, SIRKA);
  ASSERT_EQ(n.bitmapa->h, VYSKA);
  // A colour passes through 5 or 6 bits on its way to depth 16.
  for (int y = 0; y < VYSKA; ++y) {
    for (int x = 0; x < SIRKA; ++x) {
      const int c = getpixel(n.bitmapa.get(), x, y);
      const Farba f = v.farba(x, y);
      EXPECT_LE(std::abs(getr(c) - f.r) + std::abs(getg(c) - f.g) + std::abs(getb(c) - f.b), 24)
          << "at (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NacitajBitmapu, KazdyDruh, testing::ValuesIn(vsetkyDruhy()),
                         [](const auto &info) { return menoPripadu(info.param.meno); });

// A pixel of `bity` bits: one byte of an index or grey, else a colour.
Bajty pixel(int bity) {
  return Bajty(bity / 8, '\x50');
}

// A run-length TGA w x h whose first packet is a run of 128 pixels: past the
// row's end in any picture narrower than that, and in one row, past the
// picture's memory. The smallest is 22 bytes.
Bajty tgaBehDlhsiAkoRiadok(int typ, int bity, int w, int h) {
  const int farieb = typ == 9 ? 4 : 0;
  return tgaHlavicka(typ, bity, w, h, farieb) + Bajty(3 * farieb, '\x40') + char(0xff) +
         pixel(bity);
}

// A TGA of `farieb` colour-map entries of 24 bits.
Bajty tgaSPaletou(int typ, int bity, int farieb) {
  return tgaHlavicka(typ, bity, 4, 4, farieb) + Bajty(3 * farieb, '\x40') +
         Bajty(16 * (bity / 8), '\x01');
}

Bajty druh(const char *meno) {
  for (const Vzorka &v : vsetkyDruhy())
    if (std::string(v.meno) == meno) return v.bajty;
  ADD_FAILURE() << "no kind " << meno;
  return {};
}

Bajty sTypom(const char *meno, int typ) {
  Bajty b = druh(meno);
  b[2] = char(typ);
  return b;
}

Bajty bezKonca(const char *meno, std::size_t bajtov) {
  Bajty b = druh(meno);
  return b.substr(0, b.size() - bajtov);
}

// A BMP of 4 x 4 pixels whose pixel data is `data`: RLE8 at 8 bits unless
// said otherwise.
Bajty bmp4x4(const Bajty &data, int bity = 8, int kompresia = 1) {
  return bmpSubor(bity, kompresia, 4, 4, data);
}

// A Windows BMP header with every field as given, 54 bytes, no pixels.
Bajty bmpHlavicka(std::uint32_t w, std::uint32_t h, int bity) {
  Bajty b = bmpSubor(24, 0, 1, 1, "");
  auto zapis = [&b](std::size_t kde, std::uint32_t v, int bajtov) {
    for (int i = 0; i < bajtov; ++i) b[kde + i] = char(v >> (8 * i));
  };
  zapis(18, w, 4);
  zapis(22, h, 4);
  zapis(28, std::uint32_t(bity), 2);
  return b;
}

struct Chybny {
  const char *meno;
  const char *pripona;
  Bajty bajty;
};

std::vector<Chybny> chybne() {
  const Bajty koniec = {'\0', '\1'};
  return {
      // Colour maps past the 256 entries Allegro keeps on the stack.
      {"TrueColourTgaWithAMapOf1000", "tga", tgaSPaletou(2, 24, 1000)},
      {"ColourMappedTgaWithAMapOf300", "tga", tgaSPaletou(1, 8, 300)},
      {"ColourMappedTgaWithAMapOf15BitEntries", "tga",
       [] {
         Bajty b = tgaSPaletou(1, 8, 4);
         b[7] = 15;
         return b;
       }()},
      // Run-length packets past the row's end, at every depth.
      {"RunLengthColourMappedTgaPastItsRow", "tga", tgaBehDlhsiAkoRiadok(9, 8, 4, 4)},
      {"RunLengthGreyTgaPastItsRow", "tga", tgaBehDlhsiAkoRiadok(11, 8, 4, 4)},
      {"RunLength16BitTgaPastItsRow", "tga", tgaBehDlhsiAkoRiadok(10, 16, 4, 4)},
      {"RunLength24BitTgaPastItsRow", "tga", tgaBehDlhsiAkoRiadok(10, 24, 4, 1)},
      {"RunLength32BitTgaPastItsRow", "tga", tgaBehDlhsiAkoRiadok(10, 32, 4, 4)},
      {"RunLengthTgaWhosePacketsSpanRows", "tga",
       [] {
         Bajty b = tgaHlavicka(10, 24, 320, 200);
         for (int i = 0; i < 500; ++i) b += Bajty{char(0xff), 30, 60, 90};
         return b;
       }()},
      {"RunLengthTgaThatEndsBeforeItsLastRow", "tga", bezKonca("run-length 24-bit TGA", 4)},
      // Headers Allegro does not refuse.
      {"TgaOfImageType122", "tga", sTypom("run-length 24-bit TGA", 122)},
      {"RunLengthTga0Wide", "tga", tgaBehDlhsiAkoRiadok(10, 24, 0, 4)},
      {"Tga0Wide", "tga", tgaHlavicka(2, 24, 0, 4)},
      {"Tga0Tall", "tga", tgaHlavicka(2, 24, 4, 0) + pixel(24)},
      // RLE8 and RLE4 codes that point outside the picture.
      {"Rle8RunPastItsRow", "bmp", bmp4x4(Bajty{char(200), 1} + koniec)},
      {"Rle8AbsoluteRunPastItsRow", "bmp", bmp4x4(Bajty{0, 6, 1, 2, 3, 4, 5, 6} + koniec)},
      {"Rle4RunPastItsRow", "bmp", bmp4x4(Bajty{char(200), 0x12} + koniec, 4, 2)},
      {"Rle4AbsoluteRunPastItsRow", "bmp", bmp4x4(Bajty{0, 6, 0x12, 0x34, 0x56, 0} + koniec, 4, 2)},
      {"Rle8DeltaPastItsRow", "bmp", bmp4x4(Bajty{0, 2, 10, 0, 1, 1} + koniec)},
      {"Rle8DeltaBelowThePicture", "bmp", bmp4x4(Bajty{0, 2, 0, 10, 1, 1} + koniec)},
      {"Rle8ThatEndsBeforeItsLastRow", "bmp", bmp4x4(Bajty{4, 1, 0, 0})},
      {"Rle8At24Bits", "bmp", bmp4x4(Bajty{4, 1, 0, 0} + koniec, 24, 1)},
      // Fields of the header that Allegro reads otherwise or not at all.
      {"BmpClaiming4294967295By2147483647AtDepth65535", "bmp",
       bmpHlavicka(4294967295u, 2147483647u, 65535)},
      {"BmpOf2Bits", "bmp", bmpHlavicka(1, 1, 2) + Bajty(4, '\0')},
  };
}

void PrintTo(const Chybny &c, std::ostream *os) {
  *os << c.meno << " (" << c.bajty.size() << " bytes)";
}

class Chybne : public testing::TestWithParam<Chybny> {};

TEST_P(Chybne, AreRefusedAndNamed) {
  TempFolder priecinok("obrazky_test");
  const Chybny &c = GetParam();
  EXPECT_TRUE(odmietnuty(nacitajSubor(cestaV(priecinok, c.meno, c.pripona), c.bajty)));
}

INSTANTIATE_TEST_SUITE_P(NacitajBitmapu, Chybne, testing::ValuesIn(chybne()),
                         [](const auto &info) { return std::string(info.param.meno); });

// Without the guard the table above would pass on a loader that lets these
// files through whenever Allegro's writes happen to land in slack memory.
TEST(AllegroGuard, AWritePastABitmapsMemoryFaultsWhereItHappens) {
  const std::size_t predtym = allegroGuardedBytes();
  BITMAP *b = create_bitmap_ex(8, 4, 4);
  ASSERT_NE(b, nullptr);
  EXPECT_GE(allegroGuardedBytes(), predtym + 16);
  EXPECT_DEATH(
      {
        for (int i = 0; i < 64; ++i) b->line[3][4 + i] = 1;
      },
      "");
  destroy_bitmap(b);
}

}  // namespace
