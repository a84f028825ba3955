#include "hlavicka.h"

#include <sys/stat.h>

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The programs' largest mode is 1280x1024, and a full-screen picture is
// stored at that size and stretched, so four times that in each direction
// is more than any screen can show. A larger claim is a broken header, and
// Allegro would allocate it whole: 20000x20000 costs 1.9 GB.
constexpr std::int64_t NAJVACSIA_SIRKA = 4 * 1280, NAJVACSIA_VYSKA = 4 * 1024;

// The headers' fields, read in the bytes each format gives them.
struct Hlavicka {
  std::int64_t sirka = 0, vyska = 0;
  std::int64_t najmenejBajtov = 0;  // no file that holds the picture is shorter
};

std::int64_t cislo(const unsigned char *b, int bajty) {
  std::uint32_t v = 0;
  for (int i = bajty - 1; i >= 0; --i) v = v << 8 | b[i];
  return v;
}

std::int64_t delenieHore(std::int64_t a, std::int64_t b) {
  return (a + b - 1) / b;
}

// A run-length packet stands for 128 pixels at the most.
constexpr std::int64_t TGA_BEH = 128;

bool tga(const unsigned char *b, std::int64_t dlzka, Hlavicka &h) {
  if (dlzka < 18) return false;
  const int typ = b[2];
  const std::int64_t paleta = b[1] ? cislo(b + 5, 2) * delenieHore(b[7], 8) : 0;
  const std::int64_t pixel = delenieHore(b[16], 8);
  h.sirka = cislo(b + 12, 2);
  h.vyska = cislo(b + 14, 2);
  const std::int64_t pixely = h.sirka * h.vyska;
  h.najmenejBajtov = 18 + b[0] + paleta;
  if (typ >= 1 && typ <= 3) h.najmenejBajtov += pixely * pixel;
  if (typ >= 9 && typ <= 11) h.najmenejBajtov += delenieHore(pixely, TGA_BEH) * (1 + pixel);
  return true;
}

// A run-length pair stands for 255 pixels at the most.
constexpr std::int64_t BMP_BEH = 255;

bool bmp(const unsigned char *b, std::int64_t dlzka, Hlavicka &h) {
  if (dlzka < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const std::int64_t data = cislo(b + 10, 4);
  const bool os2 = cislo(b + 14, 4) == 12;
  if (!os2 && dlzka < 34) return false;
  // Read unsigned: Allegro loads no picture stored top down (a negative height).
  h.sirka = cislo(b + 18, os2 ? 2 : 4);
  h.vyska = cislo(b + (os2 ? 20 : 22), os2 ? 2 : 4);
  const std::int64_t bity = cislo(b + (os2 ? 24 : 28), 2);
  const std::int64_t kompresia = os2 ? 0 : cislo(b + 30, 4);
  const std::int64_t riadok = delenieHore(h.sirka * bity, 32) * 4;
  const bool rle = kompresia == 1 || kompresia == 2;
  h.najmenejBajtov = data + (rle ? delenieHore(h.sirka * h.vyska, BMP_BEH) * 2 : riadok * h.vyska);
  return true;
}

bool pripona(const char *cesta, const char *aka) {
  const char *bodka = std::strrchr(cesta, '.');
  return bodka && strcasecmp(bodka + 1, aka) == 0;
}

}  // namespace

bool overHlavicku(const char *cesta) {
  const bool jeTga = pripona(cesta, "tga"), jeBmp = pripona(cesta, "bmp");
  if (!jeTga && !jeBmp) return true;
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> subor(std::fopen(cesta, "rb"), std::fclose);
  struct stat udaje;
  if (!subor || fstat(fileno(subor.get()), &udaje) != 0) return false;
  unsigned char b[34] = {};
  const std::int64_t dlzka = udaje.st_size;
  std::fread(b, 1, sizeof b, subor.get());
  Hlavicka h;
  if (!(jeTga ? tga(b, dlzka, h) : bmp(b, dlzka, h))) return false;
  return h.sirka <= NAJVACSIA_SIRKA && h.vyska <= NAJVACSIA_VYSKA && h.najmenejBajtov <= dlzka;
}
