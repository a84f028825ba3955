// The generator's own random numbers: the same seed gives the same stream on
// every machine and library, so every build writes the same bytes.
#pragma once

#include <cstdint>

class Rng {
 public:
  explicit Rng(uint64_t seed) : stav(seed) {}

  // splitmix64: small, fast and well mixed.
  uint64_t next() {
    uint64_t z = (stav += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // Uniform in [0, n).
  int below(int n) { return static_cast<int>(uniform() * n); }
  bool chance(double p) { return uniform() < p; }

 private:
  uint64_t stav;
};
