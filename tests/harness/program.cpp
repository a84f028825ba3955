// A program under test: its temporary run folder and home, its process
// group, its console output and the waits on what it shows.
#include "harness.h"
#include "memory.h"
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

extern char** environ;

namespace harness {

// Shared by the test thread and the reader thread. `output` and `outputClosed` change only under
// `mutex`, and `changed` is notified on each append and when the output closes.
struct Program::Run {
  Options options;
  std::filesystem::path root;
  std::string command;
  pid_t pid = -1;
  // Once set, the child has been collected: `status` and `usage` are final, and it is never waited
  // on again.
  bool reaped = false;
  int status = 0;
  rusage usage{};     // its ru_maxrss is the peak once reaped
  int terminal = -1;  // our side of the program's terminal
  std::thread reader;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable changed;
  std::string output;         // guarded by mutex
  bool outputClosed = false;  // guarded by mutex
  // `waitForLine` searches only from here on, so no line matches twice.
  std::size_t consumed = 0;   // offset after the last matched line
  // Counts screenshots, to number their files.
  int shots = 0;

  bool running();
  bool groupAlive();
  void readOutput();
  void openTerminal(int& other);
  std::vector<std::string> environment(const std::string& home, const std::string& display) const;
  std::string state();
  std::string consoleTail();
};

namespace {

constexpr int kTailLines = 25;
constexpr auto kPoll = 40ms;

std::string inMillis(Millis timeout) {
  return std::to_string(timeout.count()) + " ms";
}

void prepareHome(const std::filesystem::path& home, const std::filesystem::path& wav,
                 bool realTime) {
  std::filesystem::create_directories(home);
  // A file name beginning with "|" makes ALSA's file plugin pipe the WAV data into the pacer
  // command instead of writing it directly.
  std::string file = realTime ? "|" DRAVUNEL_PACER " " + wav.string() : wav.string();
  // The `null` slave discards playback, so the WAV is the only place the sound goes.
  writeFile(home / ".asoundrc", "pcm.!default { type file; slave.pcm \"null\"; file \"" + file +
                                    "\"; format \"wav\" }\n");
}

void copyRunDir(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!std::filesystem::is_directory(from))
    throw Error("run folder " + from.string() + " does not exist: build the project first");
  std::error_code error;
  // `copy_symlinks` copies links as links, not what they point to.
  std::filesystem::copy(
      from, to,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
      error);
  if (error)
    throw Error("cannot copy " + from.string() + " to " + to.string() + ": " + error.message());
}

}  // namespace

bool Program::Run::running() {
  if (pid < 0 || reaped) return false;
  // After a successful `wait4`, `reaped` stays set and later calls return false without waiting.
  if (wait4(pid, &status, WNOHANG, &usage) == pid) reaped = true;
  return !reaped;
}

// The program or anything it started is still there.
bool Program::Run::groupAlive() {
  // Sending signal 0 to `-pid` tests whether any member of the program's group remains, even after
  // the leader has been reaped.
  return running() || (pid > 0 && ::kill(-pid, 0) == 0);
}

void Program::Run::readOutput() {
  char buffer[4096];
  while (!stop) {
    // The 100 ms timeout lets the loop see `stop` without any output arriving.
    pollfd p{terminal, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // A zero or failed `read` other than `EINTR` ends the loop.
    if (got <= 0) break;  // EIO: every writer has closed the terminal
    std::lock_guard<std::mutex> lock(mutex);
    output.append(buffer, static_cast<std::size_t>(got));
    changed.notify_all();
  }
  // Set both on `stop` and on end of output, so every waiter wakes.
  std::lock_guard<std::mutex> lock(mutex);
  outputClosed = true;
  changed.notify_all();
}

// A terminal makes the C library flush the program's output line by line.
void Program::Run::openTerminal(int& other) {
  terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char name[128];
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0 ||
      ptsname_r(terminal, name, sizeof name) != 0)
    throw Error("cannot open a terminal for the program: " + std::string(std::strerror(errno)));
  // The parent opens the other side of the terminal and hands it to the child as its output.
  // `dup2` in the child clears the close-on-exec flag.
  other = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (other < 0) throw Error(std::string("cannot open terminal ") + name);
  termios modes;
  tcgetattr(other, &modes);
  // With `OPOST` cleared, "\n" is not turned into "\r\n", so console lines match as written.
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // keep "\n" as it is
  // Echo, line editing and signal characters are all switched off.
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG);
  tcsetattr(other, TCSANOW, &modes);
}

std::vector<std::string> Program::Run::environment(const std::string& home,
                                                   const std::string& display) const {
  std::vector<std::string> env;
  // Each `put` first erases any existing "NAME=" entry, so the last value wins. The entries from
  // `options.env`, applied last, override even HOME and DISPLAY.
  auto put = [&env](const std::string& name, const std::string& value) {
    auto same = [&name](const std::string& e) {
      return e.compare(0, name.size() + 1, name + "=") == 0;
    };
    env.erase(std::remove_if(env.begin(), env.end(), same), env.end());
    env.push_back(name + "=" + value);
  };
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "XAUTHORITY=", 11) != 0) env.emplace_back(*e);
  put("HOME", home);
  put("DISPLAY", display);
  // LSAN_OPTIONS is set only when the test's own environment lacks it.
  if (!std::getenv("LSAN_OPTIONS"))  // full stacks, so leaks of unloaded driver modules match
    put("LSAN_OPTIONS", "fast_unwind_on_malloc=0:suppressions=" DRAVUNEL_LSAN_SUPP);
  for (auto& [name, value] : options.env) put(name, value);
  return env;
}

std::string Program::Run::state() {
  if (pid < 0) return "not started";
  if (running()) return "running (pid " + std::to_string(pid) + ")";
  return process::describeStatus(status);
}

std::string Program::Run::consoleTail() {
  std::lock_guard<std::mutex> lock(mutex);
  // Counts newlines backwards, skipping one that ends the output. For "a\nb\nc\n" with a limit of
  // 1, the count stops at offset 4, giving "c\n". With fewer lines than `kTailLines`, `from`
  // reaches 0 and all of `output` is returned.
  std::size_t from = output.size();
  for (int lines = 0; from > 0; --from)
    if (output[from - 1] == '\n' && from != output.size() && ++lines == kTailLines) break;
  return output.substr(from);
}

Program::Program(Display& display, Options options)
    : display_(display), run_(std::make_unique<Run>()) {
  run_->options = std::move(options);
  // An empty `runDir` falls back to the build's run folder.
  if (run_->options.runDir.empty()) run_->options.runDir = DRAVUNEL_RUN_DIR;
  run_->root = process::makeTempDir("dravunel-e2e-");
  dir_ = run_->root / "run";
  home_ = run_->root / "home";
  wav_ = run_->root / "audio.wav";
  copyRunDir(run_->options.runDir, dir_);
  prepareHome(home_, wav_, run_->options.realTimeAudio);
}

Program::~Program() {
  // The leader is killed and reaped if it has not been already, then the group is killed for
  // anything it started.
  if (run_->pid > 0) {
    if (!run_->reaped) process::kill(run_->pid, true);
    ::kill(-run_->pid, SIGKILL);  // whatever it started
  }
  run_->stop = true;
  // The reader reads `terminal`, so it is joined before the descriptor is closed.
  if (run_->reader.joinable()) run_->reader.join();
  if (run_->terminal >= 0) close(run_->terminal);
  std::error_code ignored;
  // After a failed test the whole temporary root stays on disk.
  if (testing::Test::HasFailure())
    std::cerr << "harness: kept " << run_->root.string() << " for inspection\n";
  else
    std::filesystem::remove_all(run_->root, ignored);
}

void Program::start(const std::string& path, const std::vector<std::string>& args) {
  // A program starts at most once.
  if (run_->pid > 0) throw Error("program " + run_->command + " was already started");
  int other = -1;
  run_->openTerminal(other);
  process::Spawn how;
  how.path = path;
  how.args = args;
  how.env = run_->environment(home_.string(), display_.name());
  how.dir = dir_;
  // The parent closes its copy of the other side after `spawn`, so the reader gets end of file
  // once every process holding the terminal has closed it.
  how.output = other;
  how.ownGroup = true;
  run_->command = path;
  for (auto& a : args) run_->command += " " + a;
  try {
    run_->pid = process::spawn(how);
  } catch (...) {
    close(other);
    throw;
  }
  close(other);
  // The raw `Run` pointer stays valid, because the destructor joins this thread before `run_` is
  // freed.
  run_->reader = std::thread([run = run_.get()] { run->readOutput(); });
}

bool Program::running() {
  return run_->running();
}

std::string Program::output() const {
  std::lock_guard<std::mutex> lock(run_->mutex);
  return run_->output;
}

// On a match, `consumed` moves past the end of that line, or to the end of `output` if the line is
// not yet finished. For "ready\nx" with `consumed` at 0, searching "ready" leaves `consumed` at 6.
testing::AssertionResult Program::waitForLine(const std::string& text, Millis timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock<std::mutex> lock(run_->mutex);
  for (;;) {
    std::size_t at = run_->output.find(text, run_->consumed);
    if (at != std::string::npos) {
      std::size_t end = run_->output.find('\n', at);
      run_->consumed = end == std::string::npos ? run_->output.size() : end + 1;
      return testing::AssertionSuccess();
    }
    bool ended = run_->outputClosed;
    if (ended || std::chrono::steady_clock::now() >= deadline) {
      // The lock is released first, because `failure` takes the same mutex in `consoleTail`.
      lock.unlock();
      if (ended) run_->groupAlive();  // collects the exit status for the report
      return failure("a console line containing \"" + text + "\" within " + inMillis(timeout),
                     ended ? "the program's output ended" : "no such line");
    }
    // The timed wait rechecks the deadline even when no output arrives.
    run_->changed.wait_for(lock, kPoll);
  }
}

testing::AssertionResult Program::waitForCapture(int x, int y, int width, int height,
                                                 const std::function<bool(const Image&)>& test,
                                                 const std::string& what, Millis timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Liveness is sampled before the capture. A frame drawn just before the program ended can
    // still pass, and the test fails on an ended program only after a capture has failed.
    bool alive = run_->groupAlive();
    if (test(display_.capture(x, y, width, height))) return testing::AssertionSuccess();
    if (!alive || std::chrono::steady_clock::now() >= deadline)
      return failure(what + " within " + inMillis(timeout),
                     alive ? "the screen in the screenshot" : "the program had ended");
    std::this_thread::sleep_for(kPoll);
  }
}

testing::AssertionResult Program::waitForScreen(std::function<bool(const Image&)> test,
                                                const std::string& what, Millis timeout) {
  return waitForCapture(0, 0, kScreenWidth, kScreenHeight, test, what, timeout);
}

testing::AssertionResult Program::waitForPixel(int x, int y,
                                               std::function<bool(std::uint16_t)> test,
                                               const std::string& what, Millis timeout) {
  // Keeps the last pixel seen, for the failure report.
  std::uint16_t last = 0;
  auto result = waitForCapture(
      x, y, 1, 1, [&](const Image& pixel) { return test(last = pixel.pixels[0]); },
      "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") " + what, timeout);
  if (!result) result << "\nlast value of the pixel: " << describeColour(last);
  return result;
}

testing::AssertionResult Program::waitForPixel(int x, int y, std::uint16_t colour, Millis timeout) {
  return waitForPixel(
      x, y, [colour](std::uint16_t p) { return p == colour; }, "to be " + describeColour(colour),
      timeout);
}

testing::AssertionResult Program::waitForFile(const std::filesystem::path& file,
                                              const std::string& text, Millis timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::error_code missing;
  for (;;) {
    // The `error_code` overload means a missing folder counts as "no file" instead of throwing.
    // The whole file must equal `text`.
    bool there = std::filesystem::exists(dir_ / file, missing);
    std::string now = there ? readFile(dir_ / file) : "";
    if (there && now == text) return testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline)
      return failure(file.string() + " to hold \"" + text + "\" within " + inMillis(timeout),
                     there ? "\"" + now + "\"" : "no such file");
    std::this_thread::sleep_for(kPoll);
  }
}

int Program::waitForExit(Millis timeout) {
  if (run_->pid < 0) throw Error("waitForExit: no program was started");
  // An already reaped child skips the wait. On timeout the group is killed and -1 is returned.
  // Otherwise the result is the exit code, or 128 plus the signal number.
  if (!run_->reaped && !process::waitFor(run_->pid, timeout, run_->status, &run_->usage)) {
    ADD_FAILURE() << failure(run_->command + " to exit within " + inMillis(timeout),
                             "it was still running, so it was killed")
                         .message();
    process::kill(run_->pid, true, &run_->usage);
    run_->reaped = true;
    return -1;
  }
  run_->reaped = true;
  std::unique_lock<std::mutex> lock(run_->mutex);  // let the last lines arrive
  // Gives the reader up to 500 ms to reach end of output, so the last lines are in `output`.
  run_->changed.wait_for(lock, 500ms, [this] { return run_->outputClosed; });
  int status = run_->status;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

long Program::peakResidentKb() {
  if (run_->running()) {
    long kb = ::peakResidentKb(run_->pid);
    // If the first look fails and the program has meanwhile been reaped, the code falls through to
    // `ru_maxrss` from `wait4`.
    if (kb >= 0 || run_->running()) return kb;  // else it ended between the two looks
  }
  return run_->reaped ? run_->usage.ru_maxrss : -1;
}

std::filesystem::path Program::screenshot(const std::string& label) {
  std::filesystem::create_directories(run_->root / "screenshots");
  // The increasing number keeps the screenshots in the order they were taken.
  auto path = run_->root / "screenshots" / (std::to_string(++run_->shots) + "-" + label + ".png");
  display_.saveScreenshot(path);
  return path;
}

Audio Program::audio() const {
  return readWav(wav_);
}

testing::AssertionResult Program::failure(const std::string& awaited, const std::string& seen) {
  std::ostringstream report;
  report << "waited for " << awaited << "\nlast seen: " << seen << "\nprogram " << run_->command
         << ": " << run_->state() << "\nconsole (last lines):\n"
         << run_->consoleTail();
  // A failed screenshot is noted in the report instead of replacing it.
  try {
    report << "\nscreenshot: " << screenshot("failure").string();
  } catch (const Error& e) {
    report << "\nno screenshot: " << e.what();
  }
  return testing::AssertionFailure() << report.str();
}

}  // namespace harness
