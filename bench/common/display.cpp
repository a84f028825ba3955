/*
 * Helpers shared by the screen benchmarks: setting the mode, checking run length, timing, and
 * quantiles.
 */
#include "display.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <string>

bool setMode(benchmark::State &state, int w, int h) {
  set_color_depth(16);
  if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, w, h, 0, 0) == 0) return true;
  state.SkipWithError(allegro_error);
  return false;
}

bool ranToTheEnd(benchmark::State &state, const std::string &screen, int taken, int wanted,
                 const std::string &samples) {
  if (taken >= wanted) return true;
  // For example: "the mission ended after 12 of 30 drawn iterations".
  const std::string why = screen + " ended after " + std::to_string(taken) + " of " +
                          std::to_string(wanted) + " " + samples;
  state.SkipWithError(why.c_str());
  return false;
}

bool briefRun() {
  return getenv("DRAVUNEL_BENCH_BRIEF") != nullptr;
}

double millisecondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes the samples by value, so nth_element reorders only the copy. The index is truncated: five
// samples at 0.95 give index 3, the fourth smallest.
double quantile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const auto at = samples.begin() + static_cast<long>(fraction * (samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}
