// Spravca::Krok on worlds of 10 to 10000 listed objects: time per step and per
// object-step. The homing searches (each player torpedo over every enemy, each
// enemy torpedo over every decoy) make a step grow with the square of the
// world; the complexity fit and the per-object column show by how much.
#include <benchmark/benchmark.h>

#include "spravca.h"
#include "world.h"

namespace {

int kroky_ = 0;

void omladObcas(benchmark::State &state, Spravca &s) {
  if (++kroky_ % KrokovDoOmladenia != 0) return;
  state.PauseTiming();
  omladSvet(s);
  state.ResumeTiming();
}

// Steps the world of state.range(0) objects, each step in the drawing phase
// given.
void krokuj(benchmark::State &state, int faza) {
  const int n = static_cast<int>(state.range(0));
  Spravca s;
  naplnSvet(s, n);
  for (auto _ : state) {
    ked_vykresli = faza;
    s.Krok();
    omladObcas(state, s);
  }
  state.SetComplexityN(n);
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A step that does not draw: two steps of every three in a mission.
void BM_Krok(benchmark::State &state) {
  krokuj(state, 1);
}
BENCHMARK(BM_Krok)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// A drawing step into the playfield bitmap, without the copy to the screen
// (there is none headless): every object's sprite, ring or dot.
void BM_KrokKresli(benchmark::State &state) {
  krokuj(state, 3);
}
BENCHMARK(BM_KrokKresli)->RangeMultiplier(10)->Range(10, 1000)->Complexity();

}  // namespace
