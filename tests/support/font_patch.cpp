/*
 * Patches TrueType files. `parse` splits an sfnt file into tagged tables in directory order. The
 * patchers edit those tables, and `serialise` rebuilds the directory with fresh offsets, padding
 * and checksums. All fields are big-endian. `fontWithTinyCell` overwrites fixed metric fields in
 * hhea and OS/2. `fontWithGlyphScaled` first asks FreeType for the glyph index of `c`, cuts glyf
 * into glyphs by loca, and rewrites that one glyph. It then rebuilds glyf and loca with 32-bit
 * offsets.
 */
#include "font_patch.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

// Fields are big-endian: the bytes 0x01 0x02 read as 0x0102.
unsigned read16(const Bytes &b, size_t at) {
  return unsigned(std::uint8_t(b[at])) << 8 | std::uint8_t(b[at + 1]);
}
std::uint32_t read32(const Bytes &b, size_t at) {
  return std::uint32_t(read16(b, at)) << 16 | read16(b, at + 2);
}
void write16(Bytes &b, size_t at, unsigned v) {
  b[at] = char(v >> 8);
  b[at + 1] = char(v);
}
void append16(Bytes &b, unsigned v) {
  b += char(v >> 8);
  b += char(v);
}
void append32(Bytes &b, std::uint32_t v) {
  append16(b, v >> 16);
  append16(b, v & 0xffff);
}

// The tables of an sfnt file, in the order its directory lists them.
struct Sfnt {
  std::uint32_t version = 0;
  std::vector<std::pair<std::string, Bytes>> tables;

  Bytes *table(const std::string &tag) {
    for (auto &t : tables)
      if (t.first == tag) return &t.second;
    return nullptr;
  }
};

// Directory records are 16 bytes each from offset 12: tag, checksum, offset and length. The stored
// checksums are ignored, since `serialise` recomputes them.
Sfnt parse(const Bytes &file) {
  Sfnt font;
  font.version = read32(file, 0);
  const unsigned count = read16(file, 4);
  for (unsigned i = 0; i < count; ++i) {
    const size_t record = 12 + 16 * size_t(i);
    font.tables.emplace_back(file.substr(record, 4),
                             file.substr(read32(file, record + 8), read32(file, record + 12)));
  }
  return font;
}

// Sums the table as big-endian 32-bit words after zero-padding it to a multiple of 4, wrapping
// modulo 2^32.
std::uint32_t checksum(const Bytes &table) {
  Bytes padded = table;
  padded.resize((padded.size() + 3) & ~size_t(3), '\0');
  std::uint32_t sum = 0;
  for (size_t at = 0; at < padded.size(); at += 4) sum += read32(padded, at);
  return sum;
}

Bytes serialise(const Sfnt &font) {
  const unsigned count = unsigned(font.tables.size());
  unsigned power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  Bytes file;
  append32(file, font.version);
  for (unsigned v : {count, power * 16, log, count * 16 - power * 16}) append16(file, v);
  // Table data starts right after the directory, and each table is padded to 4 bytes, matching the
  // loop below.
  std::uint32_t offset = 12 + 16 * count;
  for (const auto &[tag, data] : font.tables) {
    file += tag;
    append32(file, checksum(data));
    append32(file, offset);
    append32(file, std::uint32_t(data.size()));
    offset += (std::uint32_t(data.size()) + 3) & ~3u;
  }
  for (const auto &t : font.tables) {
    file += t.second;
    file.resize((file.size() + 3) & ~size_t(3), '\0');
  }
  return file;
}

// Returns 0 when FreeType cannot start or load the font, or when the Unicode charmap does not map
// `c`.
unsigned glyphIndex(const Bytes &font, unsigned char c) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return 0;
  FT_Face face;
  unsigned index = 0;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(font.data()),
                         FT_Long(font.size()), 0, &face) == 0) {
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    index = FT_Get_Char_Index(face, c);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return index;
}

// Every glyph's bytes, cut out of glyf by loca.
std::vector<Bytes> glyphs(Sfnt &font) {
  const Bytes &loca = *font.table("loca"), &glyf = *font.table("glyf");
  // Offset 50 of head is the loca format. In the short format, offsets are stored halved. Offset 4
  // of maxp is the glyph count, and loca has one more entry than that.
  const bool longOffsets = read16(*font.table("head"), 50) != 0;
  const unsigned count = read16(*font.table("maxp"), 4);
  auto offset = [&](unsigned i) -> size_t {
    return longOffsets ? read32(loca, 4 * size_t(i)) : 2 * size_t(read16(loca, 2 * size_t(i)));
  };
  std::vector<Bytes> all;
  for (unsigned i = 0; i < count; ++i)
    all.push_back(glyf.substr(offset(i), offset(i + 1) - offset(i)));
  return all;
}

// A simple glyph scaled, written back with every coordinate in 16 bits.
bool scaleSimpleGlyph(Bytes &glyph, int factor) {
  // Only glyphs with a positive contour count are simple. Composite and empty glyphs are refused.
  if (glyph.size() < 10 || std::int16_t(read16(glyph, 0)) <= 0) return false;
  const unsigned contours = read16(glyph, 0);
  size_t at = 10 + 2 * size_t(contours);
  // The last contour's end point plus one is the point count.
  const unsigned points = read16(glyph, at - 2) + 1;
  at += 2 + read16(glyph, at);  // past the instructions
  std::vector<std::uint8_t> flags;
  while (flags.size() < points) {
    const std::uint8_t flag = std::uint8_t(glyph[at++]);
    flags.push_back(flag);
    // Flag bit 3 means the next byte repeats this flag that many more times.
    for (unsigned repeat = flag & 8 ? std::uint8_t(glyph[at++]) : 0; repeat > 0; --repeat)
      flags.push_back(flag);
  }
  std::vector<long> xs, ys;
  // For x, bit 1 marks a one-byte delta and bit 4 makes it positive. For y, bits 2 and 5 do the
  // same. Without the short bit, a set "same" bit repeats the previous coordinate and a clear one
  // reads a 16-bit delta. The coordinates are kept as absolute values, times `factor`.
  for (auto [shortBit, sameBit, values] : {std::tuple{2, 16, &xs}, std::tuple{4, 32, &ys}}) {
    long v = 0;
    for (std::uint8_t flag : flags) {
      if (flag & shortBit)
        v += flag & sameBit ? std::uint8_t(glyph[at++]) : -long(std::uint8_t(glyph[at++]));
      else if (!(flag & sameBit))
        v += std::int16_t(read16(glyph, at)), at += 2;
      values->push_back(v * factor);
      if (v * factor < -32768 || v * factor > 32767) return false;
    }
  }
  // Keeps the contour count and end points. The four bounding-box fields are scaled in place.
  Bytes scaled = glyph.substr(0, 10 + 2 * size_t(contours));
  for (int box = 2; box < 10; box += 2)
    write16(scaled, size_t(box),
            unsigned(std::int16_t(read16(glyph, size_t(box))) * factor) & 0xffff);
  append16(scaled, 0);  // no instructions
  // Only the on-curve bit survives. Every coordinate is then written as a 16-bit delta with no
  // repeated flags.
  for (std::uint8_t flag : flags) scaled += char(flag & 1);
  for (const std::vector<long> *values : {&xs, &ys})
    for (size_t i = 0; i < values->size(); ++i)
      append16(scaled, unsigned((*values)[i] - (i ? (*values)[i - 1] : 0)) & 0xffff);
  glyph = scaled;
  return true;
}

}  // namespace

std::string fontWithTinyCell(const std::string &file) {
  Sfnt font = parse(file);
  if (Bytes *hhea = font.table("hhea")) {
    // Sets the hhea ascender to 1 and the descender to −1.
    write16(*hhea, 4, 1);
    write16(*hhea, 6, 0xffff);
  }
  if (Bytes *os2 = font.table("OS/2"); os2 && os2->size() >= 78)
    for (auto [at, value] : {std::pair{68, 1u}, {70, 0xffffu}, {74, 1u}, {76, 1u}})
      write16(*os2, size_t(at), value);
  return serialise(font);
}

std::string fontWithGlyphScaled(const std::string &file, unsigned char c, int factor) {
  // The index comes from the unpatched file through FreeType, before the file is parsed here.
  const unsigned index = glyphIndex(file, c);
  Sfnt font = parse(file);
  if (index == 0 || !font.table("glyf") || !font.table("loca")) return "";
  std::vector<Bytes> all = glyphs(font);
  if (index >= all.size() || !scaleSimpleGlyph(all[index], factor)) return "";
  Bytes glyf, loca;
  // Each glyph is padded to 4 bytes. The extra entry after the loop gives the length of the last
  // glyph.
  for (Bytes &glyph : all) {
    append32(loca, std::uint32_t(glyf.size()));
    glyf += glyph;
    glyf.resize((glyf.size() + 3) & ~size_t(3), '\0');
  }
  append32(loca, std::uint32_t(glyf.size()));
  *font.table("glyf") = glyf;
  *font.table("loca") = loca;
  write16(*font.table("head"), 50, 1);  // loca now holds 32-bit offsets
  return serialise(font);
}
