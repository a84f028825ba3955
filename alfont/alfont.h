// TrueType text for both programs: fonts loaded with FreeType, drawn
// anti-aliased into Allegro bitmaps of any colour depth, glyphs cached.
//
// Text is 8-bit: each byte is one character (Latin-1). (x, y) is the top-left
// corner of the text cell. A character the font has no glyph for draws nothing
// and advances like a space. Every call accepts a null font and then does
// nothing (lengths and heights are 0); a null or empty string draws nothing.
#ifndef DRAVUNEL_ALFONT_ALFONT_H
#define DRAVUNEL_ALFONT_ALFONT_H

#include <allegro.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ALFONT_FONT ALFONT_FONT;

// Starts FreeType; 0 on success (also when already started).
int alfont_init(void);
// Stops FreeType. Fonts still loaded then draw nothing, measure 0 and may
// still be destroyed.
void alfont_exit(void);

// Null, with one console line naming the file, when the file cannot be read
// or holds no usable font. The font starts at a 20-pixel size.
ALFONT_FONT *alfont_load_font(const char *path);
void alfont_destroy_font(ALFONT_FONT *f);

// Sets the pixel size the font keeps until changed: the height of its text
// cell, from the font's ascender to its descender. A size of 0 or less, or
// above 1024, is refused and leaves the size as it was. 0 on success, else -1.
int alfont_set_font_size(ALFONT_FONT *f, int h);

// The one process-wide background setting; returns the previous one.
// A colour (0, black, at the start): an opaque box in that colour behind each
// character, as wide as its advance and as high as the font's height, drawn
// before the glyph. -1 (any negative value): only the glyph is drawn.
int alfont_text_mode(int mode);

// The sum of the characters' advances at the current size, without kerning,
// so drawing character by character lands where a whole-string draw would.
int alfont_text_length(ALFONT_FONT *f, const char *s);
// The height of a text cell at the current size.
int alfont_text_height(ALFONT_FONT *f);

// Each glyph pixel's coverage blends `color` (packed by makecol for the
// bitmap's depth) over what the bitmap holds, within its clip rectangle.
void alfont_textout_aa(BITMAP *bmp, ALFONT_FONT *f, const char *s, int x, int y, int color);
// As alfont_textout_aa, centred on x.
void alfont_textout_centre_aa(BITMAP *bmp, ALFONT_FONT *f, const char *s, int x, int y, int color);
// printf-style forms; pass outside texts through "%s".
void alfont_textprintf_aa(BITMAP *bmp, ALFONT_FONT *f, int x, int y, int color, const char *format,
                          ...) __attribute__((format(printf, 6, 7)));
void alfont_textprintf_centre_aa(BITMAP *bmp, ALFONT_FONT *f, int x, int y, int color,
                                 const char *format, ...) __attribute__((format(printf, 6, 7)));

#ifdef __cplusplus
}
#endif

#endif
