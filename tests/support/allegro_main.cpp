// Main of every unit test: Allegro without a system driver, 16-bit colour,
// so tests draw into memory bitmaps with the programs' own colour depth.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "unit tests: Allegro could not start: %s\n", allegro_error);
    return 1;
  }
  set_color_depth(16);
  return RUN_ALL_TESTS();
}
END_OF_MAIN()
