// Pixel tests of the text layer on memory bitmaps.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

// The text modes the loops run each case in: 0 is the opaque mode the first test sets, and -1 is
// the other.
const int kModes[] = {0, -1};

int white() {
  return makecol(255, 255, 255);
}
int blue() {
  return makecol(0, 0, 255);
}

// A half-open rectangle: right and bottom lie just outside it.
struct Cell {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The cell a string takes with its top-left at the pen: a text 40 wide drawn at (30, 15) spans x
// 30 to 69.
Cell cellOf(ALFONT_FONT *f, const char *text, int x, int y) {
  return {x, y, x + alfont_text_length(f, text), y + alfont_text_height(f)};
}

// Pixels of `bmp` for which `wrong` holds.
template <class Test>
int countPixels(BITMAP *bmp, Test wrong) {
  // Each true result adds 1, so the count is how many pixels fail.
  int count = 0;
  for (int y = 0; y < bmp->h; ++y)
    for (int x = 0; x < bmp->w; ++x) count += wrong(x, y, getpixel(bmp, x, y));
  return count;
}

// A grey ramp, so that an 8-bit bitmap can hold the blended greys.
void selectGreyPalette() {
  PALETTE greys;
  // Allegro's palette components run 0 to 63, so i / 4 makes entry i the grey of level i, and an
  // 8-bit makecol finds the nearest grey.
  for (int i = 0; i < 256; ++i) greys[i].r = greys[i].g = greys[i].b = i / 4;
  select_palette(greys);
}

}  // namespace

TEST_F(TextTest, OpaqueModeFillsEachCellBlackBeforeItsGlyph) {
  // Blue background: any pixel inside the cell that the black fill misses would keep its blue
  // above its red.
  Bitmap bmp = makeBitmap(200, 60, 16, 0, 0, 255);
  alfont_text_mode(0);
  const char *text = "Ab c";
  alfont_textout_aa(bmp.get(), font.get(), text, 30, 15, white());
  const Cell cell = cellOf(font.get(), text, 30, 15);
  ASSERT_GT(cell.right, cell.left);
  ASSERT_EQ(cell.bottom - cell.top, 20);
  // Inside the cell only white blended over black (red equals blue); outside
  // the untouched blue.
  EXPECT_EQ(countPixels(bmp.get(),
                        [&](int x, int y, int c) {
                          return cell.holds(x, y) ? getr(c) != getb(c) : c != blue();
                        }),
            0);
}

TEST_F(TextTest, TransparentModeBlendsOnlyTheGlyphsOverTheBackground) {
  Bitmap bmp = makeBitmap(200, 60, 16, 0, 0, 255);
  const char *text = "Hello";
  alfont_textout_aa(bmp.get(), font.get(), text, 30, 15, white());
  const Cell cell = cellOf(font.get(), text, 30, 15);
  EXPECT_EQ(
      countPixels(bmp.get(), [&](int x, int y, int c) { return !cell.holds(x, y) && c != blue(); }),
      0);
  // Some pixels must reach full white, from strokes that cover them entirely.
  EXPECT_GT(countPixels(bmp.get(), [&](int, int, int c) { return c == white(); }), 0);
  // Blue pixels inside the cell are the gaps between and around the glyphs, which this mode leaves
  // alone.
  EXPECT_GT(
      countPixels(bmp.get(), [&](int x, int y, int c) { return cell.holds(x, y) && c == blue(); }),
      0);
  // White over blue keeps the blue channel full wherever the edge lies.
  EXPECT_EQ(countPixels(bmp.get(), [&](int, int, int c) { return getb(c) != 255; }), 0);
}

TEST_F(TextTest, RepeatedTransparentDrawsBuildTheEdgesUpTowardsTheColour) {
  // On black, each pass blends white over what the last one left, so partly covered edge pixels
  // climb towards white while fully covered ones stay.
  Bitmap bmp = makeBitmap(200, 60, 16, 0, 0, 0);
  const char *text = "Press ENTER to continue";
  alfont_textout_aa(bmp.get(), font.get(), text, 5, 15, white());
  Bitmap once = copyOf(bmp.get());
  for (int pass = 0; pass < 7; ++pass)
    alfont_textout_aa(bmp.get(), font.get(), text, 5, 15, white());
  int darker = 0, brighter = 0;
  for (int y = 0; y < bmp->h; ++y)
    for (int x = 0; x < bmp->w; ++x) {
      // Green is compared because 16-bit pixels keep it in six bits, the finest of the three
      // channels.
      const int before = getg(getpixel(once.get(), x, y));
      const int after = getg(getpixel(bmp.get(), x, y));
      darker += after < before;
      brighter += after > before;
    }
  EXPECT_EQ(darker, 0);
  // More than 50 pixels must gain, so the edges truly build up over the passes.
  EXPECT_GT(brighter, 50);
}

TEST_F(TextTest, OpaqueDrawsLookTheSameEveryTime) {
  Bitmap bmp = makeBitmap(200, 60, 16, 0, 0, 255);
  // The opaque mode refills each cell with black first, so every pass starts from the same pixels
  // and the result cannot drift.
  alfont_text_mode(0);
  const char *text = "\xC9gypq Yo";  // accents and descenders reach the cell's ends
  alfont_textout_aa(bmp.get(), font.get(), text, 5, 15, white());
  Bitmap once = copyOf(bmp.get());
  for (int pass = 0; pass < 5; ++pass)
    alfont_textout_aa(bmp.get(), font.get(), text, 5, 15, white());
  EXPECT_TRUE(samePixels(bmp.get(), once.get()));
}

TEST_F(TextTest, CentredTextStartsHalfItsLengthLeftOfX) {
  for (const char *text : {"I", "Hi", "Centre me", "$ 1500 \t\t 2:5"})
    for (int mode : kModes) {
      SCOPED_TRACE(std::string(text) + " in mode " + std::to_string(mode));
      alfont_text_mode(mode);
      // Integer halving: a text 41 wide centred at 100 starts at 80.
      const int left = 100 - alfont_text_length(font.get(), text) / 2;
      Bitmap expected = makeBitmap(200, 40, 16, 0, 0, 255);
      alfont_textout_aa(expected.get(), font.get(), text, left, 10, white());
      Bitmap centred = makeBitmap(200, 40, 16, 0, 0, 255);
      alfont_textout_centre_aa(centred.get(), font.get(), text, 100, 10, white());
      Bitmap printed = makeBitmap(200, 40, 16, 0, 0, 255);
      alfont_textprintf_centre_aa(printed.get(), font.get(), 100, 10, white(), "%s", text);
      EXPECT_TRUE(samePixels(centred.get(), expected.get()));
      EXPECT_TRUE(samePixels(printed.get(), expected.get()));
    }
}

TEST_F(TextTest, PrintfFormsDrawTheFormattedText) {
  using Draw = void (*)(BITMAP *, ALFONT_FONT *);
  const struct {
    const char *expected;
    Draw draw;
  } cases[] = {
      {"$ 250 \t\t 1:7",
       [](BITMAP *b, ALFONT_FONT *f) {
         alfont_textprintf_aa(b, f, 3, 10, white(), "$ %d \t\t %d:%d", 250, 1, 7);
       }},
      {"100% %d sure",
       [](BITMAP *b, ALFONT_FONT *f) {
         // The text passes through %s, so its % signs are drawn, not read as conversions.
         alfont_textprintf_aa(b, f, 3, 10, white(), "%s", "100% %d sure");
       }},
      {"\xE9",
       [](BITMAP *b, ALFONT_FONT *f) { alfont_textprintf_aa(b, f, 3, 10, white(), "%c", '\xE9'); }},
  };
  // Each printf form is checked against the plain textout of the string it should produce, on the
  // same black background and at the same pen.
  for (const auto &c : cases) {
    Bitmap expected = makeBitmap(200, 40, 16, 0, 0, 0);
    alfont_textout_aa(expected.get(), font.get(), c.expected, 3, 10, white());
    Bitmap printed = makeBitmap(200, 40, 16, 0, 0, 0);
    c.draw(printed.get(), font.get());
    EXPECT_TRUE(samePixels(printed.get(), expected.get())) << c.expected;
  }
}

TEST_F(TextTest, CharacterByCharacterDrawsLandWhereTheWholeStringDoes) {
  for (const char *text : {"AVATAR", "To Wa LT", "Ty, Yo. fi"})
    for (int mode : kModes) {
      SCOPED_TRACE(std::string(text) + " in mode " + std::to_string(mode));
      alfont_text_mode(mode);
      Bitmap whole = makeBitmap(200, 40, 16, 0, 0, 255);
      alfont_textout_aa(whole.get(), font.get(), text, 10, 10, white());
      Bitmap pieces = makeBitmap(200, 40, 16, 0, 0, 255);
      int x = 10;
      // Each piece's pen moves by that one character's own length, so the whole string must
      // advance as the sum of its parts, with no change for any pair of letters.
      for (const char *c = text; *c; ++c) {
        alfont_textprintf_aa(pieces.get(), font.get(), x, 10, white(), "%c", *c);
        x += alfont_text_length(font.get(), std::string(1, *c).c_str());
      }
      EXPECT_TRUE(samePixels(pieces.get(), whole.get()));
      EXPECT_EQ(alfont_text_length(font.get(), text), x - 10);
    }
}

TEST_F(TextTest, CharactersWithoutGlyphsDrawNothingAndAdvanceLikeASpace) {
  for (char missing : {'\t', '\x01', '\x7F', '\x85'})
    for (int mode : kModes) {
      SCOPED_TRACE("character " + std::to_string(int(missing)) + " in mode " +
                   std::to_string(mode));
      alfont_text_mode(mode);
      // Each byte sits between a and b; its width and its pixels must match a space in that place.
      const std::string text = std::string("a") + missing + "b";
      EXPECT_EQ(alfont_text_length(font.get(), text.c_str()),
                alfont_text_length(font.get(), "a b"));
      Bitmap spaced = makeBitmap(100, 40, 16, 0, 0, 255);
      alfont_textout_aa(spaced.get(), font.get(), "a b", 10, 10, white());
      Bitmap drawn = makeBitmap(100, 40, 16, 0, 0, 255);
      alfont_textout_aa(drawn.get(), font.get(), text.c_str(), 10, 10, white());
      EXPECT_TRUE(samePixels(drawn.get(), spaced.get()));
    }
}

TEST_F(TextTest, EachByteAboveAsciiIsItsLatin1Character) {
  const struct {
    const char *latin1, *plain;
  } cases[] = {{"\xE9", "e"}, {"\xC4", "A"}, {"\xF1", "n"}, {"\xFC", "u"}};
  for (const auto &c : cases) {
    Bitmap accented = makeBitmap(60, 40, 16, 0, 0, 0);
    alfont_textout_aa(accented.get(), font.get(), c.latin1, 10, 10, white());
    Bitmap plain = makeBitmap(60, 40, 16, 0, 0, 0);
    alfont_textout_aa(plain.get(), font.get(), c.plain, 10, 10, white());
    // The same letter with its mark: as wide, and drawn differently.
    EXPECT_EQ(alfont_text_length(font.get(), c.latin1), alfont_text_length(font.get(), c.plain))
        << c.plain;
    EXPECT_FALSE(samePixels(accented.get(), plain.get())) << c.plain;
  }
}

TEST_F(TextTest, DrawingStopsAtTheBitmapEdgesAndItsClipRectangle) {
  const struct {
    int x, y;
  } pens[] = {{-12, 5}, {40, -9}, {-30, -14}, {20, 18}, {50, 10}, {-200, 0}, {0, 40}};
  // The region under test: (40, 20) to (99, 49) of a 160x80 bitmap.
  for (const auto &pen : pens)
    for (int mode : kModes) {
      // The pens put text across each edge of the window, far to its left at -200, and starting
      // below it at y 40.
      SCOPED_TRACE(std::to_string(pen.x) + ", " + std::to_string(pen.y) + " in mode " +
                   std::to_string(mode));
      alfont_text_mode(mode);
      const char *text = "Clip Wg";
      // The expected result is the unclipped drawing cut to the 60x30 window at (40, 20);
      // everything around the window stays blue.
      Bitmap unclipped = makeBitmap(160, 80, 16, 0, 0, 255);
      alfont_textout_aa(unclipped.get(), font.get(), text, 40 + pen.x, 20 + pen.y, white());
      Bitmap expected = makeBitmap(160, 80, 16, 0, 0, 255);
      blit(unclipped.get(), expected.get(), 40, 20, 40, 20, 60, 30);

      Bitmap parent = makeBitmap(160, 80, 16, 0, 0, 255);
      // A sub-bitmap moves the origin to (40, 20), so the pen is given relative to it, and drawing
      // must stop at its edges.
      Bitmap sub(create_sub_bitmap(parent.get(), 40, 20, 60, 30), destroy_bitmap);
      alfont_textout_aa(sub.get(), font.get(), text, pen.x, pen.y, white());
      EXPECT_TRUE(samePixels(parent.get(), expected.get()));

      Bitmap clipped = makeBitmap(160, 80, 16, 0, 0, 255);
      // The clip rectangle's corners are inclusive: 40 to 99 and 20 to 49 give the same 60x30
      // window.
      set_clip_rect(clipped.get(), 40, 20, 99, 49);
      alfont_textout_aa(clipped.get(), font.get(), text, 40 + pen.x, 20 + pen.y, white());
      EXPECT_TRUE(samePixels(clipped.get(), expected.get()));
    }
}

// Reds, greens and blues at other bit positions, as a display may order them.
struct ChannelOrder {
  // Pointers to Allegro's shift globals for one depth; the constructor writes through them.
  int *shifts[3];
  int r, g, b;  // the positions to use; -1: as the library set them
};

// Sets the shifts for one case and puts the library's values back when it goes out of scope, so no
// later case or test sees a changed order.
class Reordered {
 public:
  // saved_ takes all three shifts, even those that -1 leaves alone, so the destructor can restore
  // every pointer without checking.
  explicit Reordered(const ChannelOrder &order) : order_(order) {
    const int wanted[3] = {order.r, order.g, order.b};
    for (int i = 0; i < 3; ++i) {
      saved_[i] = *order.shifts[i];
      if (wanted[i] >= 0) *order.shifts[i] = wanted[i];
    }
  }
  ~Reordered() {
    for (int i = 0; i < 3; ++i) *order_.shifts[i] = saved_[i];
  }

 private:
  ChannelOrder order_;
  int saved_[3];
};

TEST_F(TextTest, EveryColourDepthAndChannelOrderBlendsAsTrueColourDoes) {
  const struct {
    int depth;
    ChannelOrder order;
  } cases[] = {
      {8, {{&_rgb_r_shift_15, &_rgb_g_shift_15, &_rgb_b_shift_15}, -1, -1, -1}},
      {15, {{&_rgb_r_shift_15, &_rgb_g_shift_15, &_rgb_b_shift_15}, -1, -1, -1}},
      {15, {{&_rgb_r_shift_15, &_rgb_g_shift_15, &_rgb_b_shift_15}, 0, 10, 5}},
      {16, {{&_rgb_r_shift_16, &_rgb_g_shift_16, &_rgb_b_shift_16}, -1, -1, -1}},
      {16, {{&_rgb_r_shift_16, &_rgb_g_shift_16, &_rgb_b_shift_16}, 0, 5, 11}},
      {24, {{&_rgb_r_shift_24, &_rgb_g_shift_24, &_rgb_b_shift_24}, -1, -1, -1}},
      {24, {{&_rgb_r_shift_24, &_rgb_g_shift_24, &_rgb_b_shift_24}, 8, 16, 0}},
      {32, {{&_rgb_r_shift_32, &_rgb_g_shift_32, &_rgb_b_shift_32}, 0, 8, 16}},
      {32, {{&_rgb_r_shift_32, &_rgb_g_shift_32, &_rgb_b_shift_32}, 16, 0, 8}},
  };
  // The grey palette must be in place before any 8-bit case makes or reads colours.
  selectGreyPalette();
  for (int mode : kModes) {
    alfont_text_mode(mode);
    // The reference is drawn at 32 bits on grey 64; its red channel gives the expected level of
    // each pixel for every other depth.
    Bitmap reference = makeBitmap(120, 40, 32, 64, 64, 64);
    alfont_textout_aa(reference.get(), font.get(), "Wave 8", 5, 8, makecol32(255, 255, 255));
    std::vector<int> greys;
    for (int y = 0; y < reference->h; ++y)
      for (int x = 0; x < reference->w; ++x)
        greys.push_back(getr32(getpixel(reference.get(), x, y)));
    // Full white inside the strokes, greys at their edges.
    EXPECT_GT(std::count(greys.begin(), greys.end(), 255), 0);
    EXPECT_GT(std::count_if(greys.begin(), greys.end(), [](int v) { return v > 70 && v < 250; }),
              0);
    // The 8-bit case leaves the 15-bit shifts as they are; its colours go through the grey palette
    // instead.
    for (const auto &c : cases) {
      SCOPED_TRACE("depth " + std::to_string(c.depth) + " red at " + std::to_string(c.order.r) +
                   " in mode " + std::to_string(mode));
      // The order must hold from the bitmap's creation through every getr_depth below, since
      // makecol_depth and the readers use the shifts; it ends with this iteration.
      const Reordered reordered(c.order);
      Bitmap bmp = makeBitmap(120, 40, c.depth, 64, 64, 64);
      alfont_textout_aa(bmp.get(), font.get(), "Wave 8", 5, 8,
                        makecol_depth(c.depth, 255, 255, 255));
      // Fewer bits per channel round each blend by up to about 8 levels.
      EXPECT_EQ(countPixels(bmp.get(),
                            [&](int x, int y, int p) {
                              // The case bitmap is 120x40 like the reference, so y * w + x picks
                              // the same pixel in greys.
                              const int want = greys[size_t(y * bmp->w + x)];
                              return std::abs(getr_depth(c.depth, p) - want) > 9 ||
                                     std::abs(getg_depth(c.depth, p) - want) > 9 ||
                                     std::abs(getb_depth(c.depth, p) - want) > 9;
                            }),
                0);
    }
  }
  // Puts back the palette that was selected before selectGreyPalette.
  unselect_palette();
}
