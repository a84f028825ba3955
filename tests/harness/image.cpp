// Screen pictures: pixel access, colour descriptions and PNG files.
#include "harness.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace harness {
namespace {

struct Rgb {
  int r, g, b;
};

// Spreads 5-6-5 channels over 0..255 so white stays 255.
Rgb expand(std::uint16_t pixel) {
  // Top bits are repeated into the low bits: a 5-bit 31 becomes (31 << 3) | (31 >> 2) = 255, a
  // 6-bit 63 becomes 252 | 3 = 255, and 0 stays 0.
  int r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
  return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

void putBigEndian(std::string& to, std::uint32_t value) {
  // Most significant byte first, as PNG requires.
  for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>(value >> shift);
}

void putChunk(std::ofstream& out, const char* type, const std::string& data) {
  // A PNG chunk is its data length, then type plus data, then a CRC over type plus data only, not
  // the length.
  std::string chunk = type + data;
  std::string framed;
  putBigEndian(framed, static_cast<std::uint32_t>(data.size()));
  framed += chunk;
  putBigEndian(framed,
               static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()),
                                                static_cast<uInt>(chunk.size()))));
  out << framed;
}

// 8-bit RGB rows, each behind a filter byte of 0 (none).
std::string pngRows(const Image& image) {
  std::string rows;
  // Each row is one filter byte plus 3 bytes per pixel. A 1024x768 picture reserves 768 * 3073 =
  // 2,360,064 bytes.
  rows.reserve(static_cast<std::size_t>(image.height) *
               (1 + 3 * static_cast<std::size_t>(image.width)));
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // A filter byte starts each row: pixel indexes 0, width, 2 * width, and so on.
    if (i % static_cast<std::size_t>(image.width) == 0) rows += '\0';
    Rgb c = expand(image.pixels[i]);
    rows += static_cast<char>(c.r);
    rows += static_cast<char>(c.g);
    rows += static_cast<char>(c.b);
  }
  return rows;
}

std::string compressed(const std::string& data) {
  // compressBound gives the worst-case output size. compress then sets size to the actual length,
  // which the resize keeps.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string packed(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
               reinterpret_cast<const Bytef*>(data.data()),
               static_cast<uLong>(data.size())) != Z_OK)
    throw Error("cannot compress a picture");
  packed.resize(size);
  return packed;
}

}  // namespace

std::string describeColour(std::uint16_t pixel) {
  Rgb c = expand(pixel);
  char text[40];
  // The longest result, "0xffff (255,255,255)", is 20 characters, well inside the buffer.
  std::snprintf(text, sizeof text, "0x%04x (%d,%d,%d)", pixel, c.r, c.g, c.b);
  return text;
}

bool Image::contains(int screenX, int screenY) const {
  // Half-open on the right and bottom: x + width and y + height are outside.
  return screenX >= x && screenY >= y && screenX < x + width && screenY < y + height;
}

std::uint16_t Image::at(int screenX, int screenY) const {
  if (!contains(screenX, screenY)) {
    std::ostringstream s;
    s << "pixel (" << screenX << ", " << screenY << ") is outside the " << width << "x" << height
      << " picture at (" << x << ", " << y << ")";
    throw Error(s.str());
  }
  // Row-major from the picture's own origin. For a picture at (10, 20) with width 5, screen pixel
  // (12, 21) is index 1 * 5 + 2 = 7.
  return pixels[static_cast<std::size_t>(screenY - y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(screenX - x)];
}

void Image::save(const std::filesystem::path& path) const {
  // A failure to open is not checked here; the stream's failed state is caught by the final check.
  std::ofstream out(path, std::ios::binary);
  out << "\x89PNG\r\n\x1a\n";
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", compressed(pngRows(*this)));
  putChunk(out, "IEND", "");
  if (!out) throw Error("cannot write the picture " + path.string());
}

}  // namespace harness
