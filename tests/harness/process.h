// Starting and ending child processes for the harness: the X server, the
// program under test and their helpers.
#pragma once

#include "harness.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace harness::process {

// The full path of an executable found in PATH, or "" when there is none.
std::string findInPath(const std::string& name);

struct Spawn {
  std::string path;  // with a '/' used as it is, otherwise looked up in PATH
  std::vector<std::string> args;
  std::vector<std::string> env;  // "NAME=value"; empty keeps ours
  std::filesystem::path dir;     // working folder; empty keeps ours
  int output = -1;               // stdout and stderr; -1 keeps ours
  int fd3 = -1;                  // handed to the child as descriptor 3
  bool ownGroup = false;         // a process group of its own, to kill it whole
};

// Starts the process; throws Error naming the path when it cannot run. The
// child is killed when the test process dies, so nothing outlives a test.
pid_t spawn(const Spawn& how);

// Waits up to timeout for the child to end; true with its wait status (and
// its resource usage, when asked for) when it did.
bool waitFor(pid_t pid, Millis timeout, int& status, rusage* usage = nullptr);

// Ends the child (and its group when it leads one) and reaps it, keeping its
// resource usage when asked for.
void kill(pid_t pid, bool group, rusage* usage = nullptr);

// "exited with status 3", "killed by signal 9".
std::string describeStatus(int status);

// A new empty folder under TMPDIR (or /tmp) named prefix + random letters.
std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace harness::process
