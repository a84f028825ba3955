// assetgen OUTPUT_FOLDER: paints, synthesises and encodes every picture,
// sound and piece of music the two programs read, copies their fonts and
// writes the credits settings. Progress: one line per file written.
#include <alfont.h>
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "flags.h"
#include "fonts.h"
#include "logos.h"
#include "menu_picture.h"
#include "output.h"
#include "portrait.h"
#include "settings.h"
#include "shop_pictures.h"
#include "songs.h"
#include "sounds.h"
#include "sprites.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER\n");
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "assetgen: Allegro could not start: %s\n", allegro_error);
    return 1;
  }
  if (alfont_init() != 0) {
    std::fprintf(stderr, "assetgen: the text layer could not start\n");
    return 1;
  }
  setOutputRoot(argv[1]);
  bool ok = copyFonts() && writeCreditsSettings() && paintSprites() && paintPortrait() &&
            paintShop() && paintPointers() && paintMenuBackground() && paintFlags() &&
            paintLogos() && synthesiseSounds() && composeMusic();
  return ok ? 0 : 1;
}
END_OF_MAIN()
