// Writes the seed inputs of the fuzz targets into a corpus folder:
//   fuzz_seeds fuzz/corpus
// The font is a minimal TrueType file built here (three outline glyphs), so
// the fuzzer starts from something small that loads; the tracks are short
// tones in the rates and channel counts the decoder takes; the pictures are
// 5x3, one of every kind the picture loader takes.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "picture_files.h"
#include "tone.h"

namespace {

using Bajty = std::vector<unsigned char>;

void pridaj16(Bajty &b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}
void pridaj32(Bajty &b, std::uint32_t v) {
  pridaj16(b, v >> 16);
  pridaj16(b, v & 0xffff);
}

struct Bod {
  int x, y;
};

// What a seed font claims: its ascender and descender (the cell), and how
// many times its glyphs are scaled.
struct Miery {
  unsigned ascender, descender;
  int mierka;
};
constexpr Miery OBYCAJNE{800, 0xff38, 1};  // a cell of 800 + 200 units
// A cell of two units makes every glyph hundreds of cells tall.
constexpr Miery MALA_BUNKA{1, 0xffff, 1};
// Glyphs near the end of 16-bit coordinates: 24 cells wide, 32 tall.
constexpr Miery VELKE_GLYFY{800, 0xff38, 40};

// A simple glyph of straight-edged contours, all points on the curve.
Bajty glyf(const std::vector<std::vector<Bod>> &obrysy, int mierka) {
  Bajty b;
  pridaj16(b, static_cast<unsigned>(obrysy.size()));
  for (int hranica : {0, 0, 600, 800}) pridaj16(b, static_cast<unsigned>(hranica * mierka));
  unsigned koniec = 0;
  for (const auto &obrys : obrysy) pridaj16(b, (koniec += obrys.size()) - 1);
  pridaj16(b, 0);  // no instructions
  for (std::size_t i = 0; i < koniec; ++i) b.push_back(0x01);
  for (bool osX : {true, false}) {
    int predosly = 0;
    for (const auto &obrys : obrysy) {
      for (Bod p : obrys) {
        const int v = (osX ? p.x : p.y) * mierka;
        pridaj16(b, static_cast<unsigned>(v - predosly) & 0xffff);
        predosly = v;
      }
    }
  }
  if (b.size() % 2) b.push_back(0);
  return b;
}

// Glyph 0 empty, then a square, a triangle and a square with a hole.
std::vector<Bajty> glyfy(int mierka) {
  const std::vector<Bod> stvorec = {{0, 0}, {0, 800}, {600, 800}, {600, 0}};
  const std::vector<Bod> diera = {{200, 200}, {400, 200}, {400, 600}, {200, 600}};
  return {{},
          glyf({stvorec}, mierka),
          glyf({{{0, 0}, {300, 800}, {600, 0}}}, mierka),
          glyf({stvorec, diera}, mierka)};
}

// Characters A-C and a-c map to glyphs 1-3.
Bajty cmap() {
  Bajty b;
  for (unsigned v : {0u, 1u, 3u, 1u}) pridaj16(b, v);
  pridaj32(b, 12);
  const unsigned zaciatky[] = {0x41, 0x61, 0xffff}, konce[] = {0x43, 0x63, 0xffff};
  const unsigned posuny[] = {(1u - 0x41) & 0xffff, (1u - 0x61) & 0xffff, 1};
  for (unsigned v : {4u, 16u + 8u * 3u, 0u, 6u, 4u, 1u, 2u}) pridaj16(b, v);
  for (unsigned v : konce) pridaj16(b, v);
  pridaj16(b, 0);
  for (unsigned v : zaciatky) pridaj16(b, v);
  for (unsigned v : posuny) pridaj16(b, v);
  for (int s = 0; s < 3; ++s) pridaj16(b, 0);
  return b;
}

struct Tabulka {
  const char *meno;
  Bajty data;
};

std::vector<Tabulka> tabulky(unsigned pocet, const Miery &miery) {
  const std::vector<Bajty> g = glyfy(miery.mierka);
  Tabulka glyfT{"glyf", {}}, loca{"loca", {}}, hmtx{"hmtx", {}};
  for (const Bajty &jeden : g) {
    pridaj16(loca.data, static_cast<unsigned>(glyfT.data.size() / 2));
    glyfT.data.insert(glyfT.data.end(), jeden.begin(), jeden.end());
    pridaj16(hmtx.data, 700);
    pridaj16(hmtx.data, 0);
  }
  pridaj16(loca.data, static_cast<unsigned>(glyfT.data.size() / 2));
  Tabulka head{"head", {}}, hhea{"hhea", {}}, maxp{"maxp", {}};
  pridaj32(head.data, 0x10000);
  pridaj32(head.data, 0x10000);
  pridaj32(head.data, 0);
  pridaj32(head.data, 0x5F0F3CF5);
  for (unsigned v : {0x000Bu, 1000u}) pridaj16(head.data, v);
  for (int i = 0; i < 4; ++i) pridaj32(head.data, 0);  // created, modified
  for (unsigned v : {0u, 0u, 600u, 800u, 0u, 8u, 2u, 0u, 0u}) pridaj16(head.data, v);
  pridaj32(hhea.data, 0x10000);
  for (unsigned v :
       {miery.ascender, miery.descender, 0u, 700u, 0u, 100u, 600u, 1u, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
    pridaj16(hhea.data, v);
  pridaj16(hhea.data, pocet);
  pridaj32(maxp.data, 0x10000);
  for (unsigned v : {pocet, 8u, 2u, 0u, 0u, 2u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
    pridaj16(maxp.data, v);
  Tabulka name{"name", {}}, post{"post", {}};
  for (unsigned v : {0u, 0u, 6u}) pridaj16(name.data, v);
  pridaj32(post.data, 0x30000);
  for (int i = 0; i < 7; ++i) pridaj32(post.data, 0);
  return {{"cmap", cmap()}, glyfT, head, hhea, hmtx, loca, maxp, name, post};
}

std::uint32_t sucet(const Bajty &b) {
  std::uint32_t s = 0;
  for (std::size_t i = 0; i < b.size(); ++i)
    s += static_cast<std::uint32_t>(b[i]) << (24 - 8 * (i % 4));
  return s;
}

Bajty pismo(const Miery &miery) {
  std::vector<Tabulka> t = tabulky(4, miery);
  Bajty b;
  pridaj32(b, 0x10000);
  for (unsigned v : {static_cast<unsigned>(t.size()), 128u, 3u, 16u * 9u - 128u}) pridaj16(b, v);
  std::uint32_t miesto = 12 + 16 * static_cast<std::uint32_t>(t.size());
  for (Tabulka &jedna : t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(jedna.meno[i]));
    pridaj32(b, sucet(jedna.data));
    pridaj32(b, miesto);
    pridaj32(b, static_cast<std::uint32_t>(jedna.data.size()));
    miesto += (static_cast<std::uint32_t>(jedna.data.size()) + 3) & ~3u;
  }
  for (Tabulka &jedna : t) {
    b.insert(b.end(), jedna.data.begin(), jedna.data.end());
    while (b.size() % 4) b.push_back(0);
  }
  return b;
}

Bajty spoj(Bajty hlavicka, const Bajty &telo) {
  hlavicka.insert(hlavicka.end(), telo.begin(), telo.end());
  return hlavicka;
}

void zapis(const std::string &priecinok, const std::string &meno, const Bajty &b) {
  mkdir(priecinok.c_str(), 0755);
  writeFile(priecinok + "/" + meno, b);
}

void semenaMp3(const std::string &korpus) {
  struct Skladba {
    const char *meno;
    Tone ton;
  } const skladby[] = {{"mono22050", {440, 0.15, 22050, 1, 32}},
                       {"stereo44100", {880, 0.1, 44100, 2, 128}},
                       {"mono48000", {300, 0.1, 48000, 1, 64}},
                       {"stereo8000", {200, 0.3, 8000, 2, 16}}};
  for (const Skladba &s : skladby) {
    const Bajty mp3 = toneMp3(s.ton);
    // Blocks of 1024 bytes (1 + 1023), a 4096-byte audio buffer for the player.
    zapis(korpus + "/mp3_decoder_fuzz", s.meno, spoj({0x03, 0xff}, mp3));
    zapis(korpus + "/almp3_fuzz", s.meno, spoj({0x03, 0xff, 63}, mp3));
  }
}

void semenaCfg(const std::string &korpus) {
  const char *const subory[][2] = {
      {"menu", "1024\n768\n1\n"}, {"window", "800 600 0"},
      {"language", "3\n"},        {"credits", "0\n0\n0\n182\n182\n182\n24\n20\n"},
      {"score", "754\n"},         {"huge", "-5\n99999\n2147483647\n-2147483648\n"}};
  for (const auto &s : subory) {
    const std::string text = s[1];
    zapis(korpus + "/cfg_fuzz", s[0], Bajty(text.begin(), text.end()));
  }
}

// Every kind of picture, its first byte picking the format.
void semenaObrazkov(const std::string &korpus) {
  for (const picture_files::Vzorka &v : picture_files::vsetkyDruhy()) {
    std::string meno;
    for (const char *z = v.meno; *z; ++z) meno += *z == ' ' ? '-' : *z;
    const Bajty subor(v.bajty.begin(), v.bajty.end());
    zapis(korpus + "/bitmap_fuzz", meno, spoj({std::string(v.pripona) == "bmp"}, subor));
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string korpus = argv[1];
  const Bajty font = pismo(OBYCAJNE);
  zapis(korpus + "/alfont_fuzz", "tiny20", spoj({19, 1}, font));
  zapis(korpus + "/alfont_fuzz", "tiny8opaque", spoj({7, 0}, font));
  zapis(korpus + "/alfont_fuzz", "tiny-cell", spoj({63, 1}, pismo(MALA_BUNKA)));
  zapis(korpus + "/alfont_fuzz", "huge-glyphs", spoj({63, 1}, pismo(VELKE_GLYFY)));
  semenaMp3(korpus);
  semenaCfg(korpus);
  semenaObrazkov(korpus);
  return 0;
}
