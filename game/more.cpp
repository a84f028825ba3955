#include "more.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The picture's vertical unit: the band edges are 1, 2 and 5 of them.
constexpr int kJednotka = 102;

// The running colour and its per-row step, in 32-bit floats as the rows are
// painted: a few rows come out one unit darker than exact arithmetic gives.
struct Paleta {
  float r, g, b;
  float kr, kg, kb;
};

float krok(int citatel) {
  return static_cast<float>(citatel / 306.0);
}

Paleta paleta(bool noc) {
  if (noc) return {62, 17, 255, krok(62), krok(17), krok(92)};
  return {83, 144, 255, krok(21), krok(127), krok(0)};
}

int farbaPalety(const Paleta &p) {
  return makecol(static_cast<int>(p.r), static_cast<int>(p.g), static_cast<int>(p.b));
}

void riadok(BITMAP *bmp, int y, int w, int farba) {
  line(bmp, 0, y, w - 1, y, farba);
}

void hviezdy(BITMAP *bmp, int w) {
  for (int x = 0; x < w; x += 4) putpixel(bmp, x, rand() % kJednotka - 5, makecol(255, 255, 255));
}

}  // namespace

void create_more(BITMAP *bmp, int w, int h, int farba) {
  clear_to_color(bmp, farba);
  printf("Creating more....\n");
  const bool noc = farba == makecol(9, 0, 26);
  Paleta p = paleta(noc);
  for (int y = kJednotka; y < 2 * kJednotka; y++) riadok(bmp, y, w, farbaPalety(p));
  printf("First part created\n");
  for (int y = 2 * kJednotka; y < 5 * kJednotka; y++) {
    p.r -= p.kr;
    p.g -= p.kg;
    p.b -= p.kb;
    riadok(bmp, y, w, farbaPalety(p));
  }
  printf("Second part created\n");
  floodfill(bmp, w / 2, h - 1, farbaPalety(p));
  if (noc) {
    printf("Creating stars...\n");
    hviezdy(bmp, w);
  }
  printf("More sucessfully created!\n");
}
