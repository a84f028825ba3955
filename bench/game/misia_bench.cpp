// The mission loop on a scripted mission 2 under Xvfb: five enemies coming
// from beyond the right edge, the player driving toward them with the
// torpedoes, machine gun and decoys held and both blasts set off at the
// start, 3000 iterations; an enemy destroyed is replaced, so that the fleet
// stays at five and the mission lasts the whole run. The loop can run at most 200 iterations a
// second at 1024x768 (a 15 ms wait per three); what the drawn iteration's own work takes comes off
// that.
//
// The program is linked with the loop's calls of pockaj and Spravca::Krok
// wrapped, so that it can tell when each iteration's step ends and each wait
// begins without a change to the loop: the work of a drawn iteration runs
// from the end of the previous iteration's step to the start of its wait.
// Its copies (the playfield's stretch_blit and the status bar's blit to the
// screen, the sea's blit into the playfield) are wrapped too, to tell their
// share of that work from the rest.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "display.h"
#include "drzaky.h"
#include "hodiny.h"
#include "layout.h"
#include "misia.h"
#include "more.h"
#include "pismo.h"
#include "scenar.h"
#include "spravca.h"

extern "C" {
void __real__Z6pockaji(int n);
void __real__ZN7Spravca4KrokEv(Spravca *spravca);
void __real_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
void __real_stretch_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int source_w,
                         int source_h, int dest_x, int dest_y, int dest_w, int dest_h);
void __wrap__Z6pockaji(int n);
void __wrap__ZN7Spravca4KrokEv(Spravca *spravca);
void __wrap_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
void __wrap_stretch_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int source_w,
                         int source_h, int dest_x, int dest_y, int dest_w, int dest_h);
}

namespace {

constexpr double kLimit = 200;  // iterations a second at a 15 ms wait per three

// What the wrapped calls observe during one run of the loop.
struct Meranie {
  Spravca *spravca = nullptr;
  int snimky = 0, doSnimok = 0;  // drawn iterations so far, and where to stop
  int posila = 0;                // the fleet's next enemy to come
  BenchClock::time_point zaciatok, koniec, koniecKroku, zaciatokIteracie;
  // ms in copies to the screen, and of the sea into the playfield, this iteration
  double kopie = 0, more = 0;
  // ms per drawn iteration: its work, its copies to the screen, the sea's copy,
  // the work but the copies, the wait
  std::vector<double> prace, obrazovky, mora, zvysky, cakania;
  // Heap bytes in use and listed objects after the first drawn iterations and
  // at the end, to tell growth of the lists from other growth.
  size_t haldaZaciatok = 0, haldaKoniec = 0;
  int objektovZaciatok = 0, objektovKoniec = 0;
};
Meranie meranie_;

constexpr int kSnimkaZaciatku = 100;  // drawn iterations before the heap's first reading

size_t halda() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

int objektov(Spravca &s) {
  int n = 0;
  for (Objekt *zac : {s.GetZacNepr1(), s.GetZacVybuch1(), s.GetZacStrela1(), s.GetZacStrela2(),
                      s.GetZacStrela3(), s.GetZacStrela4()})
    for (Objekt *o = zac; o; o = o->GetDalsia()) n++;
  return n;
}

// Ends the mission after the last measured iteration: the loop stops at the
// start of the next one.
void ukonciMisiu(Spravca &s) {
  while (s.GetZacNepr1()) s.Uber(TypNepr1, s.GetZacNepr1());
}

// Keeps the fleet at five, so that the mission lasts the whole run: each
// enemy removed is followed by the next of the fleet, beyond the right edge.
void doplnFlotilu(Spravca &s, int &dalsi) {
  int pocet = 0;
  for (Objekt *e = s.GetZacNepr1(); e; e = e->GetDalsia()) pocet++;
  for (; pocet < VELKOST_FLOTILY; pocet++) pridajLodFlotily(s, dalsi++ % VELKOST_FLOTILY);
}

// The run state as the game's start-up makes it.
struct Beh {
  Spravca spravca;
  Bitmapa more{create_bitmap(1024, 768)};
  Bitmapa status_bar{create_bitmap(SCREEN_W, diel(SCREEN_H, 10.0))};
  Pismo hud{alfont_load_font("data/fonts/formal.ttf")};
  int pocet_vypoctov = 0;

  Beh() {
    spravca.Hrac.SetHealth(10000);
    spravca.Hrac.SetMax_health(10000);
    create_more(more.get(), 1024, 768, makecol(9, 0, 26));
    alfont_set_font_size(hud.get(), standardnePismo(SCREEN_H));
    clear_bitmap(status_bar.get());
  }
};

const unsigned long kDrzane[] = {XK_Right, XK_f, XK_c, XK_x, XK_r, XK_e};

// Holds the player's keys and waits until Allegro has seen them.
bool drzKlavesy(bool drz) {
  for (unsigned long k : kDrzane) drz ? benchDisplay().keyDown(k) : benchDisplay().keyUp(k);
  for (int i = 0; i < 2000 && drz != (keypressed() && key[KEY_F] && key[KEY_RIGHT]); i++) rest(1);
  return !drz || key[KEY_F];
}

void hlas(benchmark::State &state) {
  const Meranie &m = meranie_;
  const double iteracie = 3.0 * m.snimky;
  const double sekundy = millisecondsBetween(m.zaciatok, m.koniec) / 1000;
  state.SetIterationTime(sekundy);
  state.counters["iterations_per_s"] = iteracie / sekundy;
  state.counters["of_limit"] = iteracie / sekundy / kLimit;
  state.counters["work_median_us"] = 1000 * quantile(m.prace, 0.5);
  state.counters["work_p95_us"] = 1000 * quantile(m.prace, 0.95);
  state.counters["screen_copies_median_us"] = 1000 * quantile(m.obrazovky, 0.5);
  state.counters["sea_copy_median_us"] = 1000 * quantile(m.mora, 0.5);
  state.counters["beyond_copies_median_us"] = 1000 * quantile(m.zvysky, 0.5);
  state.counters["heap_growth_kib"] =
      (static_cast<double>(m.haldaKoniec) - static_cast<double>(m.haldaZaciatok)) / 1024;
  state.counters["objects_growth"] = m.objektovKoniec - m.objektovZaciatok;
  state.counters["wait_median_us"] = 1000 * quantile(m.cakania, 0.5);
  state.counters["wait_p95_us"] = 1000 * quantile(m.cakania, 0.95);
}

void BM_Misia(benchmark::State &state) {
  if (!setMode(state, 1024, 768)) return;
  install_int(dalsia, 1);
  for (auto _ : state) {
    Beh beh;
    druhaMisiaNepriatelia(beh.spravca);
    if (!drzKlavesy(true)) return state.SkipWithError("the held keys did not reach Allegro");
    meranie_ = Meranie{};
    meranie_.spravca = &beh.spravca;
    meranie_.doSnimok = briefRun() ? 30 : static_cast<int>(state.range(0)) / 3;
    meranie_.zaciatok = meranie_.koniecKroku = BenchClock::now();
    misia(beh.spravca, beh.more.get(), beh.status_bar.get(), beh.hud.get(), beh.pocet_vypoctov);
    drzKlavesy(false);
  }
  remove_int(dalsia);
  if (ranToTheEnd(state, "the mission", meranie_.snimky, meranie_.doSnimok, "drawn iterations"))
    hlas(state);
}
BENCHMARK(BM_Misia)->Arg(3000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

void __wrap__ZN7Spravca4KrokEv(Spravca *spravca) {
  meranie_.zaciatokIteracie = meranie_.koniecKroku;
  __real__ZN7Spravca4KrokEv(spravca);
  meranie_.koniecKroku = BenchClock::now();
}

void __wrap__Z6pockaji(int n) {
  Meranie &m = meranie_;
  const BenchClock::time_point zaciatokCakania = BenchClock::now();
  const double praca = millisecondsBetween(m.zaciatokIteracie, zaciatokCakania);
  m.prace.push_back(praca);
  m.zvysky.push_back(praca - m.kopie - m.more);
  m.obrazovky.push_back(m.kopie);
  m.mora.push_back(m.more);
  m.kopie = m.more = 0;
  __real__Z6pockaji(n);
  m.koniec = BenchClock::now();
  m.cakania.push_back(millisecondsBetween(zaciatokCakania, m.koniec));
  doplnFlotilu(*m.spravca, m.posila);
  if (++m.snimky == kSnimkaZaciatku) {
    m.haldaZaciatok = halda();
    m.objektovZaciatok = objektov(*m.spravca);
  }
  if (m.snimky != m.doSnimok) return;
  m.haldaKoniec = halda();
  m.objektovKoniec = objektov(*m.spravca);
  ukonciMisiu(*m.spravca);
}

// Times a copy to the screen or of the sea into the playfield.
template <class Kopia>
void zmerajKopiu(BITMAP *dest, Kopia kopia) {
  const BenchClock::time_point pred = BenchClock::now();
  kopia();
  const double trvanie = millisecondsBetween(pred, BenchClock::now());
  if (dest == screen) meranie_.kopie += trvanie;
  if (meranie_.spravca && dest == meranie_.spravca->Buffer) meranie_.more += trvanie;
}

void __wrap_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h) {
  zmerajKopiu(dest, [&] { __real_blit(source, dest, source_x, source_y, dest_x, dest_y, w, h); });
}

void __wrap_stretch_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int source_w,
                         int source_h, int dest_x, int dest_y, int dest_w, int dest_h) {
  zmerajKopiu(dest, [&] {
    __real_stretch_blit(source, dest, source_x, source_y, source_w, source_h, dest_x, dest_y,
                        dest_w, dest_h);
  });
}
