// Memory of the real game over a whole playthrough under Xvfb: a scripted
// player leaves each briefing, fights both missions with every weapon and
// leaves both shops, while the game's resident memory is sampled from /proc.
// Figures: the peak (VmHWM) of the whole run, the resident memory at the start
// of mission 1, and its growth, all of it and its anonymous part, from there
// to the start of mission 2. Between the two starts only the listed objects
// should add anything. (The mission loop's own growth over 3000 iterations is
// measured in-process by bench_misia.)
//
// DRAVUNEL_BENCH_GAME, when set, names the program to run instead of
// ./levels: the check that a game which never reaches mission 1 fails the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "display.h"
#include "harness.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The game's process: the one whose working folder is the program's copy.
pid_t najdiHru(const fs::path &priecinok) {
  for (const fs::directory_entry &e : fs::directory_iterator("/proc")) {
    std::error_code chyba;
    const fs::path cwd = fs::read_symlink(e.path() / "cwd", chyba);
    if (chyba || cwd != priecinok) continue;
    std::ifstream comm(e.path() / "comm");
    std::string meno;
    if (std::getline(comm, meno) && meno == "levels") return std::stoi(e.path().filename());
  }
  return -1;
}

// A "VmRSS:" or "VmHWM:" line of /proc/PID/status, in KiB; 0 when gone.
long kib(pid_t pid, const std::string &pole) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string riadok; std::getline(status, riadok);)
    if (riadok.rfind(pole, 0) == 0) return std::stol(riadok.substr(pole.size()));
  return 0;
}

// The resident sizes of one moment, in KiB: all of it, and its anonymous part
// (heap and stacks, without mapped files and the X shared-memory image).
struct Pamat {
  long rss = 0, anon = 0;
};

// Keeps the last resident sizes and the peak while the game runs.
class Vzorkovac {
 public:
  explicit Vzorkovac(pid_t pid) : pid_(pid), vlakno_([this] { beh(); }) {}
  ~Vzorkovac() {
    koniec_ = true;
    vlakno_.join();
  }
  Pamat teraz() const { return {rss_, anon_}; }
  long spicka() const { return spicka_; }

 private:
  void beh() {
    while (!koniec_) {
      const long rss = kib(pid_, "VmRSS:"), anon = kib(pid_, "RssAnon:");
      if (rss > 0) rss_ = rss, anon_ = anon;
      spicka_ = std::max(spicka_.load(), kib(pid_, "VmHWM:"));
      std::this_thread::sleep_for(20ms);
    }
  }
  pid_t pid_;
  std::atomic<long> rss_{0}, anon_{0}, spicka_{0};
  std::atomic<bool> koniec_{false};
  std::thread vlakno_;
};

int pocet(const std::string &text, const std::string &co) {
  int n = 0;
  for (size_t at = text.find(co); at != std::string::npos; at = text.find(co, at + 1)) n++;
  return n;
}

class Hrac {
 public:
  Hrac(harness::Display &d, harness::Program &hra) : d_(d), hra_(hra) {}

  // Holds Enter until the screen after the briefing shows.
  bool odidZBriefingu(std::function<bool(const harness::Image &)> dalsia) {
    d_.keyDown(XK_Return);
    const bool ok = hra_.waitForScreen(dalsia, "the screen after the briefing", 60s);
    d_.keyUp(XK_Return);
    return ok;
  }
  static bool more(const harness::Image &s) { return s.at(5, 150) == harness::rgb565(62, 17, 255); }
  static bool obchod(const harness::Image &s) {
    const std::uint16_t seda = harness::rgb565(128, 128, 128);
    return s.at(352, 517) == seda && s.at(671, 562) == seda;
  }
  void odidZObchodu() { d_.click(512, 540); }

  // F held throughout, the other weapons, the helm and a turn-about (so that
  // an enemy behind the boat comes in front again) in turn, until the run has
  // removed `odstranenych` enemies.
  bool bojuj(int odstranenych, std::chrono::seconds limit) {
    const auto koniec = BenchClock::now() + limit;
    const unsigned long tahy[] = {XK_c, XK_x,    XK_Right, XK_Up, XK_space,
                                  XK_c, XK_Down, XK_x,     XK_r,  XK_Right};
    d_.keyDown(XK_f);
    for (size_t i = 0; pocet(hra_.output(), " Uber 1") < odstranenych; i++) {
      if (BenchClock::now() > koniec || !hra_.running()) break;
      d_.holdKey(tahy[i % std::size(tahy)], 400ms);
    }
    d_.keyUp(XK_f);
    return pocet(hra_.output(), " Uber 1") >= odstranenych;
  }

 private:
  harness::Display &d_;
  harness::Program &hra_;
};

// The whole playthrough; the short run ends it soon after mission 1 starts.
void hraj(benchmark::State &state) {
  harness::Program hra(benchDisplay(), harness::Options{{}, false, {}});
  const char *ina = getenv("DRAVUNEL_BENCH_GAME");
  hra.start(ina ? ina : "./levels");
  Hrac hrac(benchDisplay(), hra);
  if (!hra.waitForLine("More sucessfully created!", 30s) || !hrac.odidZBriefingu(Hrac::more))
    return state.SkipWithError("the game did not reach mission 1");
  const pid_t pid = najdiHru(hra.dir());
  if (pid < 0) return state.SkipWithError("the game's process was not found");
  Vzorkovac vzorky(pid);
  std::this_thread::sleep_for(1s);
  const Pamat prva = vzorky.teraz();
  if (prva.rss == 0) return state.SkipWithError("the game's resident memory could not be read");
  state.counters["mission1_start_kib"] = static_cast<double>(prva.rss);
  if (briefRun()) return;
  if (!hrac.bojuj(1, 150s) || !hrac.odidZBriefingu(Hrac::obchod))
    return state.SkipWithError("mission 1 did not end in the shop");
  hrac.odidZObchodu();
  if (!hra.waitForLine("Objekt 1", 30s) || !hrac.odidZBriefingu(Hrac::more))
    return state.SkipWithError("mission 2 did not start");
  std::this_thread::sleep_for(1s);
  const Pamat druha = vzorky.teraz();
  if (!hrac.bojuj(6, 300s)) return state.SkipWithError("mission 2 did not end");
  if (!hrac.odidZBriefingu(Hrac::obchod)) return state.SkipWithError("no last shop");
  hrac.odidZObchodu();
  hra.waitForExit(30s);
  state.counters["peak_kib"] = static_cast<double>(vzorky.spicka());
  state.counters["growth_kib"] = static_cast<double>(druha.rss - prva.rss);
  state.counters["anon_growth_kib"] = static_cast<double>(druha.anon - prva.anon);
}

void BM_Hra(benchmark::State &state) {
  for (auto _ : state) hraj(state);
}
BENCHMARK(BM_Hra)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
