// An explosion's creation, whose area damage walks every listed object but the
// explosions, against the size of the world; and the explosion line, eighteen
// explosions of radius 75 created one after another from the bow.
#include <benchmark/benchmark.h>

#include <cmath>

#include "spravca.h"
#include "uhol.h"
#include "world.h"

namespace {

constexpr int kDavka = 100;  // explosions created between two clean-ups

void odstranVybuchy(Spravca &s, int pocet) {
  for (int i = 0; i < pocet; i++) s.Uber(TypVybuch1, s.GetKonVybuch1());
}

void BM_Vybuch(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  Spravca s;
  naplnSvet(s, n);
  for (auto _ : state) {
    for (int i = 0; i < kDavka; i++) s.Pridaj(TypVybuch1, 512, 384, 0, 0, 0, 75, 75, 0, 0);
    state.PauseTiming();
    odstranVybuchy(s, kDavka);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kDavka);
  state.SetComplexityN(n);
  state.counters["per_explosion"] = benchmark::Counter(
      kDavka, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Vybuch)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// The R key with the player where it starts, heading right: explosions 100 to
// 950 pixels ahead of the bow point, 50 apart.
void BM_RadVybuchov(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  Spravca s;
  naplnSvet(s, n);
  s.Hrac.Ovladanie();
  const double u = radiany(s.Hrac.GetUhol());
  for (auto _ : state) {
    for (int k = 2; k <= 19; k++)
      s.Pridaj(TypVybuch1, s.Hrac.GetVx() + sin(u) * (50 * k), s.Hrac.GetVy() + cos(u) * (50 * k),
               0, 0, 0, 75, 75, 0, 0);
    state.PauseTiming();
    odstranVybuchy(s, 18);
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_RadVybuchov)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

}  // namespace
