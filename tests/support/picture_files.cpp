#include "picture_files.h"

#include <cstdint>
#include <functional>

namespace picture_files {
namespace {

// The picture as indices into its colours: a run of three and two lone
// pixels, a row of one colour, and a row with no two alike in a row.
constexpr int VZOR[VYSKA][SIRKA] = {{0, 0, 0, 1, 2}, {3, 3, 3, 3, 3}, {1, 2, 1, 2, 0}};
// Components in steps of 8 survive every conversion to 15 and 16 bits.
constexpr Farba FARBY[4] = {{16, 32, 48}, {200, 40, 8}, {8, 160, 240}, {248, 248, 248}};
constexpr int SIVE[4] = {16, 96, 176, 248};

Farba farebny(int x, int y) {
  return FARBY[VZOR[y][x]];
}
Farba sivy(int x, int y) {
  const int s = SIVE[VZOR[y][x]];
  return {s, s, s};
}
// One bit a pixel keeps the lower bit of every index.
Farba dvojfarebny(int x, int y) {
  return FARBY[VZOR[y][x] % 2];
}

void pridaj16(std::string &b, unsigned v) {
  b += char(v & 0xff);
  b += char(v >> 8 & 0xff);
}
void pridaj32(std::string &b, std::uint32_t v) {
  pridaj16(b, v & 0xffff);
  pridaj16(b, v >> 16);
}

// A pixel of the picture in the bytes a TGA or BMP stores it in: an index
// (or grey level), 5-5-5 bits, or blue, green, red (and alpha).
using Pixel = std::function<std::string(int x, int y)>;

Pixel tgaPixel(int bity, bool siva) {
  return [bity, siva](int x, int y) {
    const int i = VZOR[y][x];
    if (bity == 8) return std::string(1, char(siva ? SIVE[i] : i));
    const Farba f = FARBY[i];
    std::string b;
    if (bity == 16) {
      pridaj16(b, unsigned(f.r >> 3 << 10 | f.g >> 3 << 5 | f.b >> 3));
      return b;
    }
    b = {char(f.b), char(f.g), char(f.r)};
    if (bity == 32) b += char(0xff);
    return b;
  };
}

// Rows from the top or from the bottom, as the file stores them.
std::vector<int> poradieRiadkov(bool zhora) {
  std::vector<int> riadky;
  for (int i = 0; i < VYSKA; ++i) riadky.push_back(zhora ? i : VYSKA - 1 - i);
  return riadky;
}

// How many pixels from x on equal the one at x (up to `najviac`).
int dlzkaBehu(int y, int x, int najviac) {
  int n = 1;
  while (x + n < SIRKA && n < najviac && VZOR[y][x + n] == VZOR[y][x]) ++n;
  return n;
}

// Run packets for repeats, raw packets for the rest, every row on its own.
std::string tgaBehy(int y, const Pixel &pixel) {
  std::string b;
  for (int x = 0; x < SIRKA;) {
    const int beh = dlzkaBehu(y, x, 128);
    if (beh > 1) {
      b += char(0x80 | (beh - 1));
      b += pixel(x, y);
      x += beh;
      continue;
    }
    int surove = 1;
    while (x + surove < SIRKA && dlzkaBehu(y, x + surove, 2) == 1) ++surove;
    b += char(surove - 1);
    for (int i = 0; i < surove; ++i) b += pixel(x + i, y);
    x += surove;
  }
  return b;
}

std::string tga(int typ, int bity, bool zhora = false) {
  const bool mapa = (typ & 7) == 1, siva = (typ & 7) == 3, rle = typ & 8;
  std::string b = tgaHlavicka(typ, bity, SIRKA, VYSKA, mapa ? 4 : 0, zhora ? 0x20 : 0);
  if (mapa)
    for (const Farba &f : FARBY) b += {char(f.b), char(f.g), char(f.r)};
  const Pixel pixel = tgaPixel(bity, siva);
  for (int y : poradieRiadkov(zhora)) {
    if (rle) {
      b += tgaBehy(y, pixel);
      continue;
    }
    for (int x = 0; x < SIRKA; ++x) b += pixel(x, y);
  }
  return b;
}

// A row of pixels packed as BMP stores them, the first pixel in the highest
// bits, padded to whole words of four bytes.
std::string bmpRiadok(int bity, int y) {
  std::string b;
  if (bity >= 24) {
    for (int x = 0; x < SIRKA; ++x) b += tgaPixel(bity, false)(x, y);
  } else {
    const int naBajt = 8 / bity;
    for (int x = 0; x < SIRKA; x += naBajt) {
      int bajt = 0;
      for (int i = 0; i < naBajt; ++i)
        bajt |= (x + i < SIRKA ? VZOR[y][x + i] % (1 << bity) : 0) << (8 - bity * (i + 1));
      b += char(bajt);
    }
  }
  while (b.size() % 4) b += '\0';
  return b;
}

// A pixel index as RLE8 stores it, or twice in one byte as RLE4 does.
char rleIndex(int i, bool rle4) {
  return char(rle4 ? i << 4 | i : i);
}

// Runs for repeats, absolute runs (three pixels or more, padded to a word)
// for the rest, an end of line after every row and an end of picture.
std::string bmpBehy(bool rle4) {
  std::string b;
  for (int y : poradieRiadkov(false)) {
    for (int x = 0; x < SIRKA;) {
      int beh = dlzkaBehu(y, x, 255);
      if (beh == 1) {
        while (x + beh < SIRKA && dlzkaBehu(y, x + beh, 2) == 1) ++beh;
        if (beh >= 3) {
          std::string pixely;
          for (int i = 0; i < beh; i += rle4 ? 2 : 1)
            pixely += char(rle4 ? VZOR[y][x + i] << 4 | (i + 1 < beh ? VZOR[y][x + i + 1] : 0)
                                : VZOR[y][x + i]);
          while (pixely.size() % 2) pixely += '\0';
          b += {'\0', char(beh)};
          b += pixely;
          x += beh;
          continue;
        }
        beh = 1;
      }
      b += {char(beh), rleIndex(VZOR[y][x], rle4)};
      x += beh;
    }
    b += {'\0', '\0'};
  }
  return b + std::string{'\0', '\1'};
}

std::string bmp(int bity, int kompresia = 0) {
  std::string data;
  if (kompresia) return bmpSubor(bity, kompresia, SIRKA, VYSKA, bmpBehy(kompresia == 2));
  for (int y : poradieRiadkov(false)) data += bmpRiadok(bity, y);
  return bmpSubor(bity, 0, SIRKA, VYSKA, data);
}

}  // namespace

std::string tgaHlavicka(int typ, int bity, int w, int h, int farieb, int popis) {
  std::string b = {0, char(farieb ? 1 : 0), char(typ), 0, 0};
  pridaj16(b, unsigned(farieb));
  b += char(farieb ? 24 : 0);
  pridaj16(b, 0);
  pridaj16(b, 0);
  pridaj16(b, unsigned(w));
  pridaj16(b, unsigned(h));
  return b + char(bity) + char(popis);
}

std::string bmpSubor(int bity, int kompresia, int w, int h, const std::string &data) {
  const int farieb = bity <= 8 ? 1 << bity : 0;
  const std::uint32_t odkial = 14 + 40 + 4 * farieb;
  std::string b = "BM";
  for (std::uint32_t v :
       {odkial + std::uint32_t(data.size()), 0u, odkial, 40u, std::uint32_t(w), std::uint32_t(h)})
    pridaj32(b, v);
  pridaj16(b, 1);
  pridaj16(b, unsigned(bity));
  for (std::uint32_t v : {std::uint32_t(kompresia), std::uint32_t(data.size()), 2835u, 2835u,
                          std::uint32_t(farieb), 0u})
    pridaj32(b, v);
  for (int i = 0; i < farieb; ++i) {
    const Farba f = FARBY[i % 4];
    b += {char(f.b), char(f.g), char(f.r), '\0'};
  }
  return b + data;
}

std::vector<Vzorka> vsetkyDruhy() {
  return {
      {"colour-mapped TGA", "tga", tga(1, 8), farebny},
      {"grey TGA", "tga", tga(3, 8), sivy},
      {"16-bit TGA", "tga", tga(2, 16), farebny},
      {"24-bit TGA", "tga", tga(2, 24), farebny},
      {"32-bit TGA", "tga", tga(2, 32), farebny},
      {"top-down TGA", "tga", tga(2, 24, true), farebny},
      {"run-length colour-mapped TGA", "tga", tga(9, 8), farebny},
      {"run-length grey TGA", "tga", tga(11, 8), sivy},
      {"run-length 16-bit TGA", "tga", tga(10, 16), farebny},
      {"run-length 24-bit TGA", "tga", tga(10, 24), farebny},
      {"run-length 32-bit TGA", "tga", tga(10, 32), farebny},
      {"run-length top-down TGA", "tga", tga(10, 24, true), farebny},
      {"1-bit BMP", "bmp", bmp(1), dvojfarebny},
      {"4-bit BMP", "bmp", bmp(4), farebny},
      {"8-bit BMP", "bmp", bmp(8), farebny},
      {"24-bit BMP", "bmp", bmp(24), farebny},
      {"32-bit BMP", "bmp", bmp(32), farebny},
      {"RLE8 BMP", "bmp", bmp(8, 1), farebny},
      {"RLE4 BMP", "bmp", bmp(4, 2), farebny},
  };
}

}  // namespace picture_files
