// Main of the benchmarks that need a screen: their own Xvfb (the end-to-end
// harness's), Allegro with its X11 drivers, keyboard and timer, and the text
// layer, working in the run folder.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "alfont.h"
#include "console.h"
#include "display.h"

namespace {
harness::Display *display_ = nullptr;
}

harness::Display &benchDisplay() {
  return *display_;
}

int main(int argc, char **argv) {
  try {
    harness::Display display;
    display_ = &display;
    setenv("DISPLAY", display.name().c_str(), 1);
    if (!startInRunFolder(SYSTEM_AUTODETECT)) return 1;
    install_keyboard();
    install_timer();
    alfont_init();
    const int status = runBenchmarks(argc, argv);
    // While the X server is still there to be let go of.
    allegro_exit();
    return status;
  } catch (const harness::Error &e) {
    fprintf(stderr, "benchmarks: %s\n", e.what());
    return 1;
  }
}
END_OF_MAIN()
