/*
 * Writes an Allegro bitmap as a PNG file: savePng flattens the pixels into unfiltered RGB
 * scanlines, zlibStored wraps them in an uncompressed zlib stream, and chunk frames each part with
 * its length and CRC. The whole file is built in memory and written with one fwrite.
 */
#include "png.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

uint32_t crc32(const unsigned char* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // Reflected CRC-32 bit by bit; 0u - (crc & 1) is all ones only when the low bit is set, so the
    // polynomial is applied just then.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return crc;
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

void chunk(std::vector<unsigned char>& out, const char* type,
           const std::vector<unsigned char>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::vector<unsigned char> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  // The CRC covers type and data but not the length; the final XOR completes a CRC that started at
  // all ones.
  put32(out, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// zlib stream of stored blocks, with the Adler-32 of the raw data.
std::vector<unsigned char> zlibStored(const std::vector<unsigned char>& raw) {
  std::vector<unsigned char> z = {0x78, 0x01};
  size_t pos = 0;
  // The do-while still emits one empty final block when raw is empty, keeping the stream valid.
  do {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    // Stored block header: final-block bit with type 00, then the length and its one's complement,
    // little-endian.
    z.push_back(last ? 1 : 0);
    z.push_back(n & 0xFF);
    z.push_back(n >> 8);
    z.push_back(~n & 0xFF);
    z.push_back((~n >> 8) & 0xFF);
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  return z;
}

}  // namespace

bool savePng(BITMAP* bmp, const std::string& path) {
  int depth = bitmap_color_depth(bmp);
  std::vector<unsigned char> raw;
  for (int y = 0; y < bmp->h; ++y) {
    // Filter byte 0 (none) starts each scanline.
    raw.push_back(0);
    for (int x = 0; x < bmp->w; ++x) {
      int c = getpixel(bmp, x, y);
      raw.push_back(getr_depth(depth, c));
      raw.push_back(getg_depth(depth, c));
      raw.push_back(getb_depth(depth, c));
    }
  }
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  put32(header, bmp->w);
  put32(header, bmp->h);
  // Bit depth 8, colour type 2 (RGB), then default compression, filter method and no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", zlibStored(raw));
  chunk(png, "IEND", {});
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  return (std::fclose(f) == 0) && ok;
}
