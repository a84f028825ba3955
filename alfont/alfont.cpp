// The text layer's C interface: checks its arguments, then hands on.
#include "alfont.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

#include "font.h"
#include "text.h"

namespace {

// Null until alfont_init succeeds and null again after alfont_exit; alfont_load_font refuses to
// load while it is null.
FT_Library library = nullptr;
// Holds each font loaded and not yet destroyed, so that alfont_exit can close their faces; the
// font objects stay until alfont_destroy_font.
std::set<ALFONT_FONT *> openFonts;  // released when the layer stops
int textBackground = 0;

// A font whose face alfont_exit has closed fails this test, so it then measures 0 and draws
// nothing.
bool usable(const ALFONT_FONT *f) {
  return f && f->face;
}

bool drawable(BITMAP *bmp, const ALFONT_FONT *f, const char *s) {
  return bmp && usable(f) && s && *s;
}

// The first vsnprintf only measures and uses up args, so the copy feeds the second call. The size
// + 1 counts the terminator the string already holds. A formatting error gives an empty string.
std::string formatted(const char *format, va_list args) {
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace

int alfont_init(void) {
  // Starting only while library is null makes a repeated call return 0 at once.
  if (!library && FT_Init_FreeType(&library) != 0) {
    library = nullptr;
    std::fprintf(stderr, "alfont: FreeType could not start\n");
    return -1;
  }
  return 0;
}

void alfont_exit(void) {
  // Faces are freed before the library they belong to.
  for (ALFONT_FONT *f : openFonts) closeFace(*f);
  if (library) FT_Done_FreeType(library);
  library = nullptr;
}

ALFONT_FONT *alfont_load_font(const char *path) {
  if (!library) {
    std::fprintf(stderr, "alfont: cannot load font \"%s\": alfont_init was not called\n",
                 path ? path : "(null)");
    return nullptr;
  }
  ALFONT_FONT *f = openFont(library, path).release();
  if (f) openFonts.insert(f);
  return f;
}

void alfont_destroy_font(ALFONT_FONT *f) {
  // The font is erased first so that alfont_exit never reaches a deleted font.
  openFonts.erase(f);
  delete f;
}

int alfont_set_font_size(ALFONT_FONT *f, int h) {
  return f && resizeFont(*f, h) ? 0 : -1;
}

int alfont_text_mode(int mode) {
  const int previous = textBackground;
  // Any negative mode is stored as -1.
  textBackground = mode < 0 ? -1 : mode;
  return previous;
}

int alfont_text_length(ALFONT_FONT *f, const char *s) {
  return usable(f) && s ? textLength(*f, s) : 0;
}

int alfont_text_height(ALFONT_FONT *f) {
  return usable(f) ? f->size : 0;
}

void alfont_textout_aa(BITMAP *bmp, ALFONT_FONT *f, const char *s, int x, int y, int color) {
  if (drawable(bmp, f, s)) drawText(bmp, *f, s, x, y, color, textBackground, cachedGlyph);
}

void alfont_textout_centre_aa(BITMAP *bmp, ALFONT_FONT *f, const char *s, int x, int y, int color) {
  // The start is half the length left of x: a 101-pixel string at x 200 starts at 150.
  if (drawable(bmp, f, s)) alfont_textout_aa(bmp, f, s, x - textLength(*f, s) / 2, y, color);
}

void alfont_textprintf_aa(BITMAP *bmp, ALFONT_FONT *f, int x, int y, int color, const char *format,
                          ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  alfont_textout_aa(bmp, f, text.c_str(), x, y, color);
}

void alfont_textprintf_centre_aa(BITMAP *bmp, ALFONT_FONT *f, int x, int y, int color,
                                 const char *format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  alfont_textout_centre_aa(bmp, f, text.c_str(), x, y, color);
}
