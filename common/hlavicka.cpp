#include "hlavicka.h"

#include <sys/stat.h>

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "behy.h"

namespace {

// The programs' largest mode is 1280x1024, and a full-screen picture is
// stored at that size and stretched, so four times that in each direction
// is more than any screen can show. A larger claim is a broken header, and
// Allegro would allocate it whole: 20000x20000 costs 1.9 GB. A side of 0
// Allegro does not refuse: a run-length row of no pixels still gets a packet.
constexpr std::int64_t NAJVACSIA_SIRKA = 4 * 1280, NAJVACSIA_VYSKA = 4 * 1024;

bool rozmerySedia(std::int64_t sirka, std::int64_t vyska) {
  return sirka >= 1 && vyska >= 1 && sirka <= NAJVACSIA_SIRKA && vyska <= NAJVACSIA_VYSKA;
}

// A little-endian field of the header.
std::int64_t cislo(const unsigned char *b, int bajty) {
  std::uint32_t v = 0;
  for (int i = bajty - 1; i >= 0; --i) v = v << 8 | b[i];
  return v;
}

std::int64_t delenieHore(std::int64_t a, std::int64_t b) {
  return (a + b - 1) / b;
}

struct Subor {
  std::FILE *f;
  std::int64_t dlzka;
};

// Image types 1-3 and 9-11 are what Allegro decodes: a colour-mapped picture
// of 8 bits, true colour of 15, 16, 24 or 32 bits, grey of 8 bits. It takes
// any other type by its low bits (122 as 10), so only these pass.
bool tgaDruh(int typ, bool paleta, int bity) {
  switch (typ & ~8) {
    case 1:
      return paleta && bity == 8;
    case 2:
      return !paleta && (bity == 15 || bity == 16 || bity == 24 || bity == 32);
    case 3:
      return !paleta && bity == 8;
  }
  return false;
}

// Allegro reads the colour map into 256 entries on the stack, however many
// the header gives, and reads entries of 16, 24 and 32 bits only (others it
// skips without reading, and the pixels are then read from the map).
bool tgaPaleta(std::int64_t farieb, int bityFarby) {
  return farieb <= 256 && (bityFarby == 16 || bityFarby == 24 || bityFarby == 32);
}

// A run-length packet stands for 128 pixels at the most.
constexpr std::int64_t TGA_BEH = 128;

bool tga(const Subor &s, const unsigned char *b) {
  // A colour map is there (1) or not (0); Allegro refuses any other value.
  if (s.dlzka < 18 || b[1] > 1) return false;
  const bool paleta = b[1] == 1;
  const int typ = b[2], bity = b[16], bityFarby = b[7];
  const std::int64_t farieb = cislo(b + 5, 2), sirka = cislo(b + 12, 2), vyska = cislo(b + 14, 2);
  if (!tgaDruh(typ, paleta, bity) || !rozmerySedia(sirka, vyska)) return false;
  if (paleta && !tgaPaleta(farieb, bityFarby)) return false;
  const int pixel = static_cast<int>(delenieHore(bity, 8));
  const std::int64_t pixely = sirka * vyska;
  const std::int64_t data = 18 + b[0] + (paleta ? farieb * (bityFarby / 8) : 0);
  if (typ < 9) return data + pixely * pixel <= s.dlzka;
  return data + delenieHore(pixely, TGA_BEH) * (1 + pixel) <= s.dlzka &&
         tgaBehySedia(s.f, data, s.dlzka, sirka, vyska, pixel);
}

// What Allegro decodes of a BMP: depths of 1, 4, 8, 16, 24 and 32 bits
// uncompressed, RLE8 at 8 bits, RLE4 at 4, bit fields at 16 and 32. It would
// run a run-length decoder over a picture of any depth, and read 2 or 7 bits
// a pixel as 8.
constexpr std::int64_t ZIADNA = 0, RLE8 = 1, RLE4 = 2, BITOVE_POLIA = 3;

bool bmpDruh(std::int64_t bity, std::int64_t kompresia) {
  switch (kompresia) {
    case ZIADNA:
      return bity == 1 || bity == 4 || bity == 8 || bity == 16 || bity == 24 || bity == 32;
    case RLE8:
      return bity == 8;
    case RLE4:
      return bity == 4;
    case BITOVE_POLIA:
      return bity == 16 || bity == 32;
  }
  return false;
}

// Allegro reads a Windows header of 40 bytes or an OS/2 one of 12, and
// nothing else.
constexpr std::int64_t HLAVICKA_SUBORU = 14, WINDOWS = 40, OS2 = 12;
// A run-length pair stands for 255 pixels at the most.
constexpr std::int64_t BMP_BEH = 255;

bool bmp(const Subor &s, const unsigned char *b) {
  if (s.dlzka < HLAVICKA_SUBORU + OS2 || b[0] != 'B' || b[1] != 'M') return false;
  const std::int64_t data = cislo(b + 10, 4), hlavicka = cislo(b + 14, 4);
  const bool os2 = hlavicka == OS2;
  if (!os2 && (hlavicka != WINDOWS || s.dlzka < HLAVICKA_SUBORU + WINDOWS)) return false;
  // Read unsigned: Allegro loads no picture stored top down (a negative height).
  const std::int64_t sirka = cislo(b + 18, os2 ? 2 : 4);
  const std::int64_t vyska = cislo(b + (os2 ? 20 : 22), os2 ? 2 : 4);
  const std::int64_t bity = cislo(b + (os2 ? 24 : 28), 2);
  const std::int64_t kompresia = os2 ? ZIADNA : cislo(b + 30, 4);
  if (!rozmerySedia(sirka, vyska) || !bmpDruh(bity, kompresia)) return false;
  // Allegro skips forward to the pixels; it cannot go back into the header.
  const std::int64_t masky = kompresia == BITOVE_POLIA ? 12 : 0;
  if (data < HLAVICKA_SUBORU + hlavicka + masky) return false;
  if (kompresia != RLE8 && kompresia != RLE4)
    return data + delenieHore(sirka * bity, 32) * 4 * vyska <= s.dlzka;
  return data + delenieHore(sirka * vyska, BMP_BEH) * 2 <= s.dlzka &&
         bmpBehySedia(s.f, data, s.dlzka, sirka, vyska, kompresia == RLE4);
}

bool pripona(const char *cesta, const char *aka) {
  const char *bodka = std::strrchr(cesta, '.');
  return bodka && strcasecmp(bodka + 1, aka) == 0;
}

}  // namespace

bool overHlavicku(const char *cesta) {
  const bool jeTga = pripona(cesta, "tga"), jeBmp = pripona(cesta, "bmp");
  if (!jeTga && !jeBmp) return true;
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(cesta, "rb"), std::fclose);
  struct stat udaje;
  if (!f || fstat(fileno(f.get()), &udaje) != 0) return false;
  unsigned char b[HLAVICKA_SUBORU + WINDOWS] = {};
  std::fread(b, 1, sizeof b, f.get());
  const Subor s{f.get(), udaje.st_size};
  return jeTga ? tga(s, b) : bmp(s, b);
}
