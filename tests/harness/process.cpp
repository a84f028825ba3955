/*
 * Starts, waits for and ends child processes for the test harness. `spawn` builds every argv and
 * envp string before `fork`, so the child calls only async-signal-safe functions until `execve`. A
 * close-on-exec pipe carries the child's `errno` back to the parent. A successful exec closes the
 * pipe and the parent reads end of file. A failed `chdir` or `execve` writes the number and the
 * parent throws. `waitFor` polls a child up to a deadline, and `kill` forces one down and reaps
 * it.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace harness::process {
namespace {

// The pointers point into the strings' own buffers, so `strings` must outlive the result and stay
// unchanged. The trailing `nullptr` ends the list as `execve` requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (auto& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void becomeChild(const Spawn& how, const char* path, char** argv, char** envp,
                              pid_t parent, int report) {
  // The parent calls `setpgid` as well; whichever side runs first, the group exists before either
  // goes on.
  if (how.ownGroup) setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the parent died before `prctl` took effect, the child has already been reparented and the
  // death signal would never come, so it gives up at once.
  if (getppid() != parent) _exit(127);
  // Standard input is `/dev/null`, so a child never reads the test's own input.
  int null = open("/dev/null", O_RDONLY);
  if (null >= 0) dup2(null, 0);
  if (how.output >= 0) {
    dup2(how.output, 1);
    dup2(how.output, 2);
  }
  if (how.fd3 >= 0) dup2(how.fd3, 3);
  sigset_t none;
  sigemptyset(&none);
  // A signal mask survives both `fork` and `execve`, so it is cleared here.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // As from a terminal, whatever the test runner ignores (a background job
  // of a script ignores both).
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  // A `chdir` failure is reported through the pipe like a failed exec, so the parent throws with
  // its `errno`.
  if (!how.dir.empty() && chdir(how.dir.c_str()) != 0) {
    int e = errno;
    (void)!write(report, &e, sizeof e);
    _exit(127);
  }
  execve(path, argv, envp);
  // `execve` returns only on failure.
  int e = errno;
  (void)!write(report, &e, sizeof e);
  _exit(127);
}

}  // namespace

// An empty PATH entry means the current folder, and the `<=` lets a trailing colon yield one. For
// "/bin:", after "/bin" `start` is 5, which equals the size, so "./name" is tried. An unset PATH
// tries only "./name".
std::string findInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

pid_t spawn(const Spawn& how) {
  std::string path = how.path;
  if (path.find('/') == std::string::npos) path = findInPath(how.path);
  if (path.empty()) throw Error(how.path + " not found in PATH");
  // `argv[0]` is the path as given, not the resolved one.
  std::vector<std::string> args{how.path};
  args.insert(args.end(), how.args.begin(), how.args.end());
  std::vector<std::string> env = how.env;
  if (env.empty())
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
  auto argv = pointers(args);
  auto envp = pointers(env);

  int report[2];
  // With `O_CLOEXEC` a successful exec closes the write end, so the `read` below returns 0.
  if (pipe2(report, O_CLOEXEC) != 0) throw Error("pipe: " + std::string(std::strerror(errno)));
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) becomeChild(how, path.c_str(), argv.data(), envp.data(), parent, report[1]);
  // The parent's copy of the write end must be closed, or the `read` would never see end of file.
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    throw Error("fork for " + how.path + ": " + std::strerror(errno));
  }
  if (how.ownGroup) setpgid(pid, pid);  // both sides set it, so no race with a kill
  int childErrno = 0;
  // The `read` blocks until the child execs or exits. A full `errno` means it never started, so
  // the child is reaped before throwing.
  ssize_t got = read(report[0], &childErrno, sizeof childErrno);
  close(report[0]);
  if (got == sizeof childErrno) {
    int status;
    waitpid(pid, &status, 0);
    throw Error("cannot start " + how.path + " (in " + how.dir.string() +
                "): " + std::strerror(childErrno));
  }
  return pid;
}

// This polls every 5 ms. It returns false at the deadline or on a wait error other than `EINTR`. A
// zero timeout still checks once.
bool waitFor(pid_t pid, Millis timeout, int& status, rusage* usage) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    pid_t got = wait4(pid, &status, WNOHANG, usage);
    if (got == pid) return true;
    if (got < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
}

void kill(pid_t pid, bool group, rusage* usage) {
  if (pid <= 0) return;
  // With `group` set, the whole process group is killed first, then the process itself. The wait
  // blocks until the child is reaped.
  if (group) ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  int status;
  while (wait4(pid, &status, 0, usage) < 0 && errno == EINTR) {
  }
}

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    return "killed by signal " + std::to_string(sig) + " (" + strsignal(sig) + ")";
  }
  // Reached for a status that is neither an exit nor a kill, such as a stop.
  return "ended with wait status " + std::to_string(status);
}

std::filesystem::path makeTempDir(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
  // `mkdtemp` replaces the `XXXXXX` in place, so `pattern` ends up holding the created folder's
  // name.
  if (!mkdtemp(pattern.data()))
    throw Error("cannot create a temporary folder " + pattern + ": " + std::strerror(errno));
  return pattern;
}

}  // namespace harness::process
