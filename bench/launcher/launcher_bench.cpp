// The launcher's main menu pass and Credits frame under Xvfb, at 1024x768 and
// 1280x1024. The menu has no frame limit, so its pass time is its frame time;
// Credits redraws on its 25 ms tick and copies a frame on every pass.
//
// The program is linked with the screens' calls of blit, vsync and
// ukazSnimok wrapped: the menu's pass ends with its blit to the screen, and a
// Credits frame runs from the end of its vsync to the end of its copy.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "config.h"
#include "credits.h"
#include "display.h"
#include "main_menu.h"
#include "texts.h"

extern "C" {
void __real_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
void __real_vsync(void);
void __real__Z10ukazSnimokP6BITMAP(BITMAP *snimok);
void __wrap_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
void __wrap_vsync(void);
void __wrap__Z10ukazSnimokP6BITMAP(BITMAP *snimok);
}

namespace {

constexpr int kAnglictina = 3;  // the labels' language: English

enum class Obrazovka { ziadna, menu, titulky };

// What the wrapped calls observe on the screen under way.
struct Meranie {
  Obrazovka obrazovka = Obrazovka::ziadna;
  int doSnimok = 0;
  bool kresli = false;  // the Credits pass under way redraws its frame
  BenchClock::time_point koniecPasu, poVsync;
  std::vector<double> snimky, vsynce;  // ms
};
Meranie meranie_;

bool priprav(benchmark::State &state) {
  width = static_cast<int>(state.range(0));
  height = static_cast<int>(state.range(1));
  SetLanguage(kAnglictina);
  if (!setMode(state, width, height)) return false;
  install_mouse();
  meranie_ = Meranie{};
  meranie_.doSnimok = briefRun() ? 10 : 500;
  return true;
}

// The figures, once the screen has shown all its passes or frames.
void hlas(benchmark::State &state, const char *obrazovka, const char *nazov) {
  const Meranie &m = meranie_;
  if (!ranToTheEnd(state, obrazovka, static_cast<int>(m.snimky.size()), m.doSnimok,
                   std::string(nazov) + "s"))
    return;
  state.SetIterationTime(quantile(m.snimky, 0.5) / 1000);
  state.counters[std::string(nazov) + "_median_us"] = 1000 * quantile(m.snimky, 0.5);
  state.counters[std::string(nazov) + "_p95_us"] = 1000 * quantile(m.snimky, 0.95);
}

// The pointer rests over the middle of the menu, away from every label.
void BM_HlavneMenu(benchmark::State &state) {
  if (!priprav(state)) return;
  benchDisplay().moveMouse(width / 4, height / 4);
  for (auto _ : state) {
    ZdrojeMenu zdroje;
    meranie_.obrazovka = Obrazovka::menu;
    meranie_.koniecPasu = BenchClock::now();
    hlavneMenu(zdroje);
    meranie_.obrazovka = Obrazovka::ziadna;
    done = false;
  }
  hlas(state, "the main menu", "pass");
}

void BM_Credits(benchmark::State &state) {
  if (!priprav(state)) return;
  for (auto _ : state) {
    meranie_.obrazovka = Obrazovka::titulky;
    Credits();
    meranie_.obrazovka = Obrazovka::ziadna;
    key[KEY_ESC] = 0;
  }
  hlas(state, "Credits", "frame");
  state.counters["vsync_median_us"] = 1000 * quantile(meranie_.vsynce, 0.5);
}

void velkosti(benchmark::internal::Benchmark *b) {
  b->Args({1024, 768})->Args({1280, 1024})->Iterations(1)->UseManualTime();
  b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_HlavneMenu)->Apply(velkosti);
BENCHMARK(BM_Credits)->Apply(velkosti);

}  // namespace

void __wrap_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h) {
  __real_blit(source, dest, source_x, source_y, dest_x, dest_y, w, h);
  Meranie &m = meranie_;
  if (m.obrazovka != Obrazovka::menu || dest != screen) return;
  const BenchClock::time_point teraz = BenchClock::now();
  m.snimky.push_back(millisecondsBetween(m.koniecPasu, teraz));
  m.koniecPasu = teraz;
  if (static_cast<int>(m.snimky.size()) == m.doSnimok) QuitGame();
}

void __wrap_vsync(void) {
  Meranie &m = meranie_;
  const BenchClock::time_point pred = BenchClock::now();
  __real_vsync();
  m.poVsync = BenchClock::now();
  m.kresli = credits_bool;
  if (m.obrazovka == Obrazovka::titulky) m.vsynce.push_back(millisecondsBetween(pred, m.poVsync));
}

void __wrap__Z10ukazSnimokP6BITMAP(BITMAP *snimok) {
  __real__Z10ukazSnimokP6BITMAP(snimok);
  Meranie &m = meranie_;
  if (m.obrazovka != Obrazovka::titulky || !m.kresli) return;
  m.snimky.push_back(millisecondsBetween(m.poVsync, BenchClock::now()));
  if (static_cast<int>(m.snimky.size()) == m.doSnimok) key[KEY_ESC] = 1;
}
