// contact_sheet RUN_FOLDER OUT.png: every picture of the run folder on one
// sheet for a person to look at. Mask colour shows as a grey checkerboard,
// small pictures are enlarged by whole factors, large ones shrunk to fit.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "png.h"

namespace {

// A cell is kCell wide and kPreview + kLabel tall, with the label row under the preview area.
constexpr int kCell = 320, kPreview = 256, kLabel = 24, kColumns = 6;

using Holder = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

// Paths come back relative to root and sorted, so the sheet order stays the same between runs;
// only the exact lower-case extensions match.
std::vector<std::string> pictures(const std::string& root) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".tga" || ext == ".bmp"))
      found.push_back(std::filesystem::relative(e.path(), root).string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Alternating 8-pixel grey squares, indexed by position inside the scaled picture rather than on
// the sheet.
int checker(int x, int y) {
  return ((x / 8 + y / 8) % 2) ? makecol(90, 90, 90) : makecol(60, 60, 60);
}

// Nearest-neighbour copy of `pic` into the cell at (cx, cy), centred.
void place(BITMAP* sheet, BITMAP* pic, int cx, int cy) {
  // Takes the smaller ratio that fits the picture within the cell less a 4-pixel margin on each
  // side and within the preview height; a 32x32 picture gives min(9.75, 8) = 8.
  double k = std::min(double(kCell - 8) / pic->w, double(kPreview) / pic->h);
  // Enlargement is rounded down to a whole factor so each source pixel becomes an equal square
  // block; shrinking keeps the fractional ratio.
  if (k > 1) k = std::floor(k);
  int w = std::max(1, int(pic->w * k)), h = std::max(1, int(pic->h * k));
  int ox = cx + (kCell - w) / 2, oy = cy + (kPreview - h) / 2;
  int mask = bitmap_mask_color(pic);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Dividing by k maps each destination pixel back to a source pixel; since w is at most
      // pic->w * k, the index stays below pic->w.
      int c = getpixel(pic, int(x / k), int(y / k));
      putpixel(sheet, ox + x, oy + y, c == mask ? checker(x, y) : c);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: contact_sheet RUN_FOLDER OUT.png\n");
    return 2;
  }
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  set_color_conversion(COLORCONV_NONE);
  std::vector<std::string> names = pictures(argv[1]);
  // Ceiling division; the max(1, rows) below keeps the sheet one row tall when no pictures are
  // found.
  int rows = (int(names.size()) + kColumns - 1) / kColumns;
  Holder sheet(create_bitmap(kColumns * kCell, std::max(1, rows) * (kPreview + kLabel)),
               destroy_bitmap);
  clear_to_color(sheet.get(), makecol(24, 26, 32));
  for (size_t i = 0; i < names.size(); ++i) {
    int cx = int(i % kColumns) * kCell, cy = int(i / kColumns) * (kPreview + kLabel);
    Holder pic(load_bitmap((std::string(argv[1]) + "/" + names[i]).c_str(), nullptr),
               destroy_bitmap);
    std::string label = names[i];
    if (pic) {
      place(sheet.get(), pic.get(), cx, cy);
      label += " " + std::to_string(pic->w) + "x" + std::to_string(pic->h);
    } else {
      // A failed load still takes its cell, so positions do not shift and the name stays visible.
      label += " (cannot load)";
    }
    // A background of -1 draws the text without filling behind it.
    textout_ex(sheet.get(), font, label.c_str(), cx + 4, cy + kPreview + 8, makecol(220, 220, 220),
               -1);
  }
  if (!savePng(sheet.get(), argv[2])) {
    std::fprintf(stderr, "contact_sheet: %s cannot be written\n", argv[2]);
    return 1;
  }
  std::printf("wrote %s (%zu pictures)\n", argv[2], names.size());
  return 0;
}
END_OF_MAIN()
