// Screen pictures: pixel access, colour descriptions and PPM files.
#include "harness.h"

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
  int r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
  return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

}  // namespace

std::string describeColour(std::uint16_t pixel) {
  Rgb c = expand(pixel);
  char text[40];
  std::snprintf(text, sizeof text, "0x%04x (%d,%d,%d)", pixel, c.r, c.g, c.b);
  return text;
}

bool Image::contains(int screenX, int screenY) const {
  return screenX >= x && screenY >= y && screenX < x + width && screenY < y + height;
}

std::uint16_t Image::at(int screenX, int screenY) const {
  if (!contains(screenX, screenY)) {
    std::ostringstream s;
    s << "pixel (" << screenX << ", " << screenY << ") is outside the " << width << "x" << height
      << " picture at (" << x << ", " << y << ")";
    throw Error(s.str());
  }
  return pixels[static_cast<std::size_t>(screenY - y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(screenX - x)];
}

void Image::save(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (std::uint16_t pixel : pixels) {
    Rgb c = expand(pixel);
    out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
  }
  if (!out) throw Error("cannot write the picture " + path.string());
}

}  // namespace harness
