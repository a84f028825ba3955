// Every file the two programs read is in the run folder and loads the way
// the programs load it: pictures at the size their drawing assumes, with the
// mask where the drawing expects it; samples; fonts that draw Latin-1 text;
// music that decodes for its whole length; the credits settings.
#include <alfont.h>
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "run_folder.h"

namespace {

// The kind selects which check runs and how w and h are read.
enum class Kind {
  Picture,  // opaque, at least w x h
  Sprite,   // exactly w x h, every corner the mask colour
  Pointer,  // masked, hot spot drawn at the top-left, far corner masked
  Sample,   // w is the shortest, h the longest length in milliseconds
  Music,
  Font
};

struct Asset {
  const char* path;
  Kind kind;
  int w, h;
};

// Paths are relative to the run folder. Music and fonts carry 0 for w and h.
const Asset kAssets[] = {
    {"gfx/submarine/sub_player_right.tga", Kind::Sprite, 100, 25},
    {"gfx/submarine/sub_player_left.tga", Kind::Sprite, 100, 25},
    {"gfx/submarine/nepriatel.tga", Kind::Sprite, 50, 25},
    {"gfx/torpedo.tga", Kind::Sprite, 20, 10},
    {"gfx/gulomet.tga", Kind::Sprite, 12, 6},
    {"gfx/briefing/velmor.tga", Kind::Sprite, 443, 522},
    {"media/logo.tga", Kind::Sprite, 639, 149},
    {"gfx/shop/cursor.bmp", Kind::Pointer, 8, 8},
    {"gfx/menu/cursor.bmp", Kind::Pointer, 8, 8},
    {"gfx/shop/dock.tga", Kind::Picture, 1280, 1024},
    {"gfx/menu/background.tga", Kind::Picture, 1280, 1024},
    {"media/tembra.tga", Kind::Picture, 1280, 1024},
    {"gfx/thanks.tga", Kind::Picture, 1280, 1024},
    {"gfx/shop/torpedo_unselected.tga", Kind::Picture, 400, 400},
    {"gfx/shop/torpedo_selected.tga", Kind::Picture, 400, 400},
    {"gfx/shop/torpedo_unactive.tga", Kind::Picture, 400, 400},
    {"gfx/shop/navnada_unselected.tga", Kind::Picture, 400, 400},
    {"gfx/shop/navnada_selected.tga", Kind::Picture, 400, 400},
    {"gfx/shop/navnada_unactive.tga", Kind::Picture, 400, 400},
    {"gfx/language/sk.tga", Kind::Picture, 75, 50},
    {"gfx/language/cz.tga", Kind::Picture, 75, 50},
    {"gfx/language/en.tga", Kind::Picture, 75, 50},
    {"gfx/language/ge.tga", Kind::Picture, 75, 50},
    {"gfx/language/es.tga", Kind::Picture, 75, 50},
    {"gfx/language/hu.tga", Kind::Picture, 75, 50},
    {"sfx/menu/b1.wav", Kind::Sample, 30, 400},
    {"sfx/menu/b1_c.wav", Kind::Sample, 30, 400},
    {"sfx/briefing/beat.wav", Kind::Sample, 1000, 10000},
    {"sfx/intro/water.wav", Kind::Sample, 1500, 2500},
    {"sfx/music/menu.mp3", Kind::Music, 0, 0},
    {"sfx/credits/ruto.mp3", Kind::Music, 0, 0},
    {"sfx/music/mix1.mp3", Kind::Music, 0, 0},
    {"sfx/music/mix2.mp3", Kind::Music, 0, 0},
    {"sfx/music/mix3.mp3", Kind::Music, 0, 0},
    {"sfx/music/wine.mp3", Kind::Music, 0, 0},
    {"data/fonts/formal.ttf", Kind::Font, 0, 0},
    {"data/fonts/trebuchet.ttf", Kind::Font, 0, 0},
    {"data/fonts/copperlate.ttf", Kind::Font, 0, 0},
    {"data/fonts/credits.ttf", Kind::Font, 0, 0},
};

// gtest uses this to print a parameter by its path in failure messages.
void PrintTo(const Asset& a, std::ostream* os) {
  *os << a.path;
}

// The mask colour depends on the bitmap's depth, so it is asked of the bitmap itself.
bool masked(BITMAP* b, int x, int y) {
  return getpixel(b, x, y) == bitmap_mask_color(b);
}

// A Picture need only be at least w by h. A Pointer must also have an unmasked top-left pixel and
// a masked bottom-right one. A Sprite must be exactly w by h with all four corners masked;
// gfx/torpedo.tga, for example, is checked at (0,0), (19,0), (0,9) and (19,9).
void checkPicture(const Asset& a) {
  Picture p = loadPicture(a.path);
  // ASSERT in a void helper returns from the helper only; the failure is still recorded on the
  // test.
  ASSERT_TRUE(p) << a.path << " does not load";
  if (a.kind == Kind::Picture) {
    EXPECT_GE(p->w, a.w);
    EXPECT_GE(p->h, a.h);
    return;
  }
  if (a.kind == Kind::Pointer) {
    EXPECT_GE(p->w, a.w);
    EXPECT_GE(p->h, a.h);
    EXPECT_FALSE(masked(p.get(), 0, 0)) << "the hot spot is the top-left pixel";
    EXPECT_TRUE(masked(p.get(), p->w - 1, p->h - 1));
    return;
  }
  EXPECT_EQ(p->w, a.w);
  EXPECT_EQ(p->h, a.h);
  for (int x : {0, p->w - 1})
    for (int y : {0, p->h - 1}) EXPECT_TRUE(masked(p.get(), x, y)) << "corner " << x << "," << y;
}

void checkSample(const Asset& a) {
  std::unique_ptr<SAMPLE, decltype(&destroy_sample)> s(load_sample(inRunFolder(a.path).c_str()),
                                                       destroy_sample);
  ASSERT_TRUE(s) << a.path << " does not load";
  EXPECT_EQ(s->bits, 16);
  // len counts samples, so 8820 samples at 22050 Hz give 400 ms, the upper bound for b1.wav.
  double ms = 1000.0 * s->len / s->freq;
  EXPECT_GE(ms, a.w);
  EXPECT_LE(ms, a.h);
}

void checkMusic(const Asset& a) {
  long rate = 0;
  int channels = 0;
  // Rate and channels come back through the pointers. Starting them at 0 makes a failed read fail
  // the equality checks.
  double seconds = mp3Seconds(inRunFolder(a.path), &rate, &channels);
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(channels, 2);
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 120.0);
}

// Draws accented capitals and small letters one by one: each must leave ink.
void checkFont(const Asset& a) {
  // The layer is started on every font check, since each check runs as its own test.
  ASSERT_EQ(alfont_init(), 0);
  std::unique_ptr<ALFONT_FONT, decltype(&alfont_destroy_font)> f(
      alfont_load_font(inRunFolder(a.path).c_str()), alfont_destroy_font);
  ASSERT_TRUE(f) << a.path << " does not load";
  alfont_set_font_size(f.get(), 24);
  Picture cell(create_bitmap(64, 64), destroy_bitmap);
  for (const char* letter : {"A", "z", "\xC1", "\xC4", "\xC9", "\xD6", "\xDC", "\xDF", "\xE1",
                             "\xE9", "\xF1", "\xF6", "\xFA"}) {
    clear_to_color(cell.get(), 0);
    alfont_textout_aa(cell.get(), f.get(), letter, 4, 4, makecol(255, 255, 255));
    // Every non-zero pixel counts as ink, and more than 10 counts as a drawn glyph.
    int ink = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) ink += getpixel(cell.get(), x, y) != 0;
    EXPECT_GT(ink, 10) << "character " << int(static_cast<unsigned char>(letter[0]));
  }
  std::string copyright = inRunFolder(a.path);
  copyright.replace(copyright.size() - 4, 4, ".copyright");
  EXPECT_FALSE(fileBytes(copyright).empty()) << copyright;
}

class AssetFile : public testing::TestWithParam<Asset> {};

TEST_P(AssetFile, LoadsAsTheProgramsExpect) {
  const Asset& a = GetParam();
  switch (a.kind) {
    case Kind::Picture:
    case Kind::Sprite:
    case Kind::Pointer:
      checkPicture(a);
      break;
    case Kind::Sample:
      checkSample(a);
      break;
    case Kind::Music:
      checkMusic(a);
      break;
    case Kind::Font:
      checkFont(a);
      break;
  }
}

// Each non-alphanumeric character becomes '_', so gfx/torpedo.tga names the test gfx_torpedo_tga.
std::string nameOf(const testing::TestParamInfo<Asset>& info) {
  std::string n = info.param.path;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(RunFolder, AssetFile, testing::ValuesIn(kAssets), nameOf);

TEST(CreditsSettings, DarkBackgroundLightTextLastLineAndSize) {
  std::FILE* f = std::fopen(inRunFolder("cfg/credits.cfg").c_str(), "r");
  ASSERT_TRUE(f);
  int v[8] = {};
  int read = 0;
  // fscanf returns 1 for each value read and 0 or EOF (-1) otherwise, so read reaches 8 only when
  // all eight parse.
  for (int& x : v) read += std::fscanf(f, "%d\n", &x);
  std::fclose(f);
  ASSERT_EQ(read, 8);
  // The first three values must sum below 192 and the next three above 480.
  EXPECT_LT(v[0] + v[1] + v[2], 3 * 64) << "background";
  EXPECT_GT(v[3] + v[4] + v[5], 3 * 160) << "text";
  EXPECT_EQ(v[6], 24);
  EXPECT_EQ(v[7], 20);
}

}  // namespace
