#include "handover.h"

#include <allegro.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "config.h"
#include "menu_music.h"

void spustiACakaj(const char *program) {
  // Lines still buffered come before the program's own.
  fflush(nullptr);
  char *const argumenty[] = {const_cast<char *>(program), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, argumenty, environ) != 0) {
    printf("Program %s sa nepodarilo spustit\n", program);
    return;
  }
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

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
