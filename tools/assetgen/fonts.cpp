#include "fonts.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "output.h"

namespace {

struct FontSource {
  const char* name;     // under data/fonts/, without the extension
  const char* package;  // the Debian package that ships it
  const char* file;
};

// A formal serif, a humanist sans, a wide engraved face for prompts and
// buttons, and a plain sans for the credits.
const FontSource kFonts[] = {
    {"formal", "fonts-oldstandard",
     "/usr/share/fonts/truetype/fonts-oldstandard/OldStandard-Regular.ttf"},
    {"trebuchet", "fonts-open-sans", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"},
    {"copperlate", "fonts-routed-gothic",
     "/usr/share/fonts/truetype/routed-gothic/routed-gothic-wide.ttf"},
    {"credits", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
};

bool readAll(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool copyFrom(const FontSource& f, const std::string& from, const std::string& to) {
  std::vector<unsigned char> bytes;
  if (!readAll(from, bytes))
    return fail(to, std::string("font package ") + f.package + " is missing (" + from +
                        " not found; scripts/setup installs it)");
  return writeBytes(to, bytes);
}

}  // namespace

bool copyFonts() {
  for (const FontSource& f : kFonts) {
    std::string base = std::string("data/fonts/") + f.name;
    if (!copyFrom(f, f.file, base + ".ttf") ||
        !copyFrom(f, std::string("/usr/share/doc/") + f.package + "/copyright",
                  base + ".copyright"))
      return false;
  }
  return true;
}
