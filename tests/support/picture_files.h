// Small TGA and BMP files written byte by byte, in every kind that a
// painting program writes and Allegro's loaders decode, each holding the
// same 5x3 picture: runs and lone pixels, so that run-length kinds use both
// kinds of packet. The picture loader's tests and the fuzz seeds use them.
#pragma once

#include <string>
#include <vector>

namespace picture_files {

constexpr int SIRKA = 5, VYSKA = 3;

struct Farba {
  int r, g, b;
};

struct Vzorka {
  const char *meno;
  const char *pripona;  // "tga" or "bmp"
  std::string bajty;
  Farba (*farba)(int x, int y);  // what the picture shows at (x, y)
};

// Every well-formed kind: TGA colour-mapped, grey and true colour at 16, 24
// and 32 bits, each also run-length encoded, and stored top down; BMP at 1,
// 4, 8, 24 and 32 bits, and RLE8 and RLE4.
std::vector<Vzorka> vsetkyDruhy();

// The bytes of a TGA header of a picture w x h: image type, pixel depth,
// colour-map entries (of 24 bits; none when 0) and descriptor.
std::string tgaHlavicka(int typ, int bity, int w, int h, int farieb = 0, int popis = 0);

// A Windows BMP of the picture w x h at `bity` bits, compression
// `kompresia`, whose pixel data (after a full colour table for 8 bits or
// fewer) is `data`.
std::string bmpSubor(int bity, int kompresia, int w, int h, const std::string &data);

}  // namespace picture_files
