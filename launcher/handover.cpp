/*
 * New Game and Load Game end the launcher with status 0; the exit handler levels, registered just
 * before, then closes Allegro and runs the game.
 */
#include "handover.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "config.h"
#include "menu_music.h"
#include "spustenie.h"

void levels() {
  allegro_exit();
  spustiACakaj(LEVELS_PROGRAM);
}

namespace {

void odovzdajHru() {
  close_menu_music();
  atexit(levels);
  exit(0);
}

}  // namespace

void NewGame() {
  close_menu_music();
  if (FILE *f = otvorNaZapis(LEVEL_CFG)) {
    fputs("1", f);
    fclose(f);
  }
  odovzdajHru();
}

void LoadGame() {
  odovzdajHru();
}
