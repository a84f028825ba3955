// What the benchmarks that need a screen share: their Xvfb, the mode, and
// timing of the moments a measured program reaches.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "harness.h"

// The X server the program runs on, for XTest keys.
harness::Display &benchDisplay();

// Sets a 16-bit full-screen mode of w x h; on failure the benchmark is skipped
// with the library's error and false is returned.
bool setMode(benchmark::State &state, int w, int h);

// Whether the short runs of ctest are asked for (DRAVUNEL_BENCH_BRIEF set):
// runs of a fixed length then take a small part of it.
bool briefRun();

// Whether the measured screen lasted until `wanted` samples (passes, frames,
// iterations) were taken; else the benchmark fails, naming the screen and how
// far it got.
bool ranToTheEnd(benchmark::State &state, const std::string &screen, int taken, int wanted,
                 const std::string &samples);

using BenchClock = std::chrono::steady_clock;

double millisecondsBetween(BenchClock::time_point from, BenchClock::time_point to);

// The value below which the given fraction (0.5 median, 0.95) of the samples
// lie; 0 without samples.
double quantile(std::vector<double> samples, double fraction);
