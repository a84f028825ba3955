#include "font.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

void refuse(const char *path, const std::string &why) {
  std::fprintf(stderr, "alfont: cannot load font \"%s\": %s\n", path, why.c_str());
}

// The whole file, or the reason it could not be read.
bool readFile(const char *path, std::vector<unsigned char> &data, std::string &why) {
  File file(std::fopen(path, "rb"), std::fclose);
  if (!file) {
    why = std::strerror(errno);
    return false;
  }
  unsigned char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
    data.insert(data.end(), chunk, chunk + got);
  if (std::ferror(file.get())) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

uint32_t bigEndian(const std::vector<unsigned char> &d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | d[at + i];
  return v;
}

// A TrueType or OpenType file lists its tables up front. FreeType opens one
// cut short behind that list and only fails later, glyph by glyph, so every
// table must lie within the file.
bool tablesFit(const std::vector<unsigned char> &d) {
  if (d.size() < 12) return true;  // too short to be one; FreeType decides
  const uint32_t tag = bigEndian(d, 0, 4);
  if (tag != 0x00010000 && tag != 0x4F54544F /* OTTO */ && tag != 0x74727565 /* true */)
    return true;
  const uint64_t tableCount = bigEndian(d, 4, 2);
  if (12 + 16 * tableCount > d.size()) return false;
  for (uint64_t i = 0; i < tableCount; ++i) {
    const size_t record = 12 + 16 * i;
    const uint64_t end = uint64_t{bigEndian(d, record + 8, 4)} + bigEndian(d, record + 12, 4);
    if (end > d.size()) return false;
  }
  return true;
}

// The size asked for is the cell's height (resizeFont), so the cell must be a
// fair share of the em square: every real font measured has a cell of 0.89 em
// or more. A smaller one is a metric gone wrong (a descender of the wrong
// sign, tables rewritten) and would scale every glyph far past the cell: at
// a cell of two font units, one line of text took gigabytes.
bool cellFitsTheEm(const FT_FaceRec &face) {
  return 2 * (long{face.ascender} - face.descender) >= long{face.units_per_EM};
}

// The reason the file's face is no usable font, or empty when it is one.
std::string openFace(FT_Library library, ALFONT_FONT &f) {
  if (f.data.empty()) return "the file is empty";
  if (!tablesFit(f.data)) return "the file is cut short";
  if (FT_New_Memory_Face(library, f.data.data(), FT_Long(f.data.size()), 0, &f.face) != 0) {
    f.face = nullptr;
    return "not a font file";
  }
  if (!FT_IS_SCALABLE(f.face) || f.face->num_glyphs <= 0) return "the font has no scalable glyphs";
  if (!cellFitsTheEm(*f.face)) return "its ascender and descender span less than half its em";
  FT_Select_Charmap(f.face, FT_ENCODING_UNICODE);
  return "";
}

}  // namespace

ALFONT_FONT::~ALFONT_FONT() {
  closeFace(*this);
}

std::unique_ptr<ALFONT_FONT> openFont(FT_Library library, const char *path) {
  if (!path) {
    refuse("(null)", "no file name");
    return nullptr;
  }
  auto f = std::make_unique<ALFONT_FONT>();
  std::string why;
  if (!readFile(path, f->data, why) || !(why = openFace(library, *f)).empty() ||
      !resizeFont(*f, kDefaultFontSize)) {
    refuse(path, why.empty() ? "the font cannot be sized" : why);
    return nullptr;
  }
  return f;
}

bool resizeFont(ALFONT_FONT &f, int size) {
  if (!f.face || size <= 0 || size > kLargestFontSize) return false;
  // The size is the cell's height: the face's ascender to its descender.
  FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, FT_Long(size) * 64, 0, 0};
  if (FT_Request_Size(f.face, &request) != 0) {
    if (f.size > 0) resizeFont(f, f.size);
    return false;
  }
  std::unique_ptr<GlyphTable> &table = f.tables[size];
  if (!table) {
    table = std::make_unique<GlyphTable>();
    const long long span = f.face->ascender - f.face->descender;
    table->baseline = int((size * f.face->ascender + span / 2) / span);
  }
  f.size = size;
  f.table = table.get();
  return true;
}

void closeFace(ALFONT_FONT &f) {
  if (f.face) FT_Done_Face(f.face);
  f.face = nullptr;
  f.table = nullptr;
  f.tables.clear();
}
