#include "spustenie.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The dispositions of SIGINT and SIGQUIT before the wait.
struct PovodneSignaly {
  struct sigaction prerusenie, ukoncenie;
};

PovodneSignaly ignorujPrerusenie() {
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  sigemptyset(&ignoruj.sa_mask);
  PovodneSignaly povodne;
  sigaction(SIGINT, &ignoruj, &povodne.prerusenie);
  sigaction(SIGQUIT, &ignoruj, &povodne.ukoncenie);
  return povodne;
}

void obnovSignaly(const PovodneSignaly &povodne) {
  sigaction(SIGINT, &povodne.prerusenie, nullptr);
  sigaction(SIGQUIT, &povodne.ukoncenie, nullptr);
}

// The child starts with the default of every signal this process did not
// ignore before the wait; the ignored ones stay ignored, as exec keeps them.
void predvolenePreDieta(posix_spawnattr_t &atributy, const PovodneSignaly &povodne) {
  sigset_t predvolene;
  sigemptyset(&predvolene);
  if (povodne.prerusenie.sa_handler != SIG_IGN) sigaddset(&predvolene, SIGINT);
  if (povodne.ukoncenie.sa_handler != SIG_IGN) sigaddset(&predvolene, SIGQUIT);
  posix_spawnattr_setsigdefault(&atributy, &predvolene);
  posix_spawnattr_setflags(&atributy, POSIX_SPAWN_SETSIGDEF);
}

}  // namespace

void spustiACakaj(const char *program) {
  // Lines still buffered come before the program's own.
  fflush(nullptr);
  char *const argumenty[] = {const_cast<char *>(program), nullptr};
  const PovodneSignaly povodne = ignorujPrerusenie();
  posix_spawnattr_t atributy;
  posix_spawnattr_init(&atributy);
  predvolenePreDieta(atributy, povodne);
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, &atributy, argumenty, environ) != 0) {
    printf("Program %s sa nepodarilo spustit\n", program);
  } else {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  posix_spawnattr_destroy(&atributy);
  obnovSignaly(povodne);
}
