// The program runner waits as the command interpreter does: a Ctrl-C or
// Ctrl-\ of the terminal, which reaches the whole process group, ends the
// program it runs and leaves the waiting process alive, with its own
// dispositions back afterwards.
#include "spustenie.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void vlastnaObsluha(int) {}

// A program that sends `signal` to its process group, as the terminal does,
// and notes afterwards in `stopa` that it lived on.
fs::path napisProgram(const fs::path &folder, const char *signal, const fs::path &stopa) {
  const fs::path program = folder / "hra";
  std::ofstream(program) << "#!/bin/sh\nulimit -c 0\nkill -" << signal << " 0\necho zil > '"
                         << stopa.string() << "'\n";
  chmod(program.c_str(), 0755);
  return program;
}

// Runs the program with `predtym` as this process's disposition of `signal`,
// in a process group of its own so that nothing outside the test is reached;
// exits 0 when it outlives the signal with the disposition back.
[[noreturn]] void pockajNaProgram(const fs::path &program, int signal, void (*predtym)(int)) {
  if (setpgid(0, 0) != 0) _exit(2);
  struct sigaction pred {};
  pred.sa_handler = predtym;
  sigaction(signal, &pred, nullptr);
  spustiACakaj(program.c_str());
  struct sigaction potom {};
  sigaction(signal, nullptr, &potom);
  _exit(potom.sa_handler == predtym ? 0 : 3);
}

struct SignalCase {
  const char *co;
  int signal;
  const char *nazov;
  void (*predtym)(int);
  bool programPrezije;  // an ignored signal stays ignored for the program
};

TEST(SpustiACakaj, TheTerminalsSignalsEndTheProgramAndNotTheOneWaiting) {
  char vzor[] = "/tmp/launcher_spustenie_XXXXXX";
  ASSERT_NE(mkdtemp(vzor), nullptr);
  const fs::path folder = vzor;
  const SignalCase cases[] = {
      {"Ctrl-C", SIGINT, "INT", SIG_DFL, false},
      {"Ctrl-\\", SIGQUIT, "QUIT", SIG_DFL, false},
      {"Ctrl-C, caught by the waiting process before", SIGINT, "INT", vlastnaObsluha, false},
      {"Ctrl-C, ignored by the waiting process before", SIGINT, "INT", SIG_IGN, true},
  };
  for (const SignalCase &c : cases) {
    SCOPED_TRACE(c.co);
    const fs::path stopa = folder / "stopa";
    fs::remove(stopa);
    const fs::path program = napisProgram(folder, c.nazov, stopa);
    EXPECT_EXIT(pockajNaProgram(program, c.signal, c.predtym), testing::ExitedWithCode(0), "");
    EXPECT_EQ(fs::exists(stopa), c.programPrezije);
  }
  fs::remove_all(folder);
}

}  // namespace
