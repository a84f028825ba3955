#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rng.h"
#include "synth.h"
#include "wav.h"

namespace {

constexpr double kTau = 6.283185307179586;

std::vector<float> silence(double seconds) {
  return std::vector<float>(size_t(seconds * kRate), 0.0f);
}

// Adds `s` at `at`, wrapping past the end: a loop then has no seam.
void addLooped(std::vector<float>& loop, const std::vector<float>& s, size_t at, float gain) {
  for (size_t i = 0; i < s.size(); ++i) loop[(at + i) % loop.size()] += s[i] * gain;
}

void normalise(std::vector<float>& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top > 0)
    for (float& v : s) v *= peak / top;
}

// A short sonar blip: a high sine gliding down, with a faint echo.
std::vector<float> hover() {
  std::vector<float> s = silence(0.16);
  double ph = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    ph += kTau * (1500 - 500 * std::min(1.0, t / 0.05)) / kRate;
    double env = std::min(1.0, t / 0.003) * std::exp(-t * 40);
    double echo = t > 0.07 ? 0.25 * std::exp(-(t - 0.07) * 50) : 0;
    s[i] = static_cast<float>(std::sin(ph) * (env + echo * std::min(1.0, (t - 0.07) / 0.003)));
  }
  normalise(s, 0.45f);
  return s;
}

// A brass switch being thrown: a metallic tick and a low thud.
std::vector<float> click() {
  std::vector<float> s = silence(0.22);
  Rng rng(5);
  Filter bp;
  bp.set(2600, 3);
  double ph = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    double tick = bp.bandpass(static_cast<float>(rng.range(-1, 1))) * std::exp(-t * 90);
    ph += kTau * (110 + 80 * std::exp(-t * 30)) / kRate;
    double thud = std::sin(ph) * std::exp(-t * 22) * std::min(1.0, t / 0.002);
    double ring = std::sin(kTau * 1870 * t) * std::exp(-t * 35) * 0.25;
    s[i] = static_cast<float>(tick * 1.5 + thud * 0.8 + ring);
  }
  normalise(s, 0.6f);
  return s;
}

// Two bars at 96 beats a minute: a soft kick, a rim tap and ticking hats,
// with every tail wrapped to the start so the loop plays on without a seam.
std::vector<float> beat() {
  const double step = 60.0 / 96 / 4;
  std::vector<float> loop(size_t(32 * step * kRate), 0.0f);
  auto at = [&](int i) { return size_t(i * step * kRate); };
  uint32_t seed = 1;
  for (int i = 0; i < 32; ++i) {
    if (i % 16 == 0 || i % 16 == 10)
      addLooped(loop, renderNote(Instrument::Kick, 0, 0, 0.8f, seed++), at(i), 1.0f);
    if (i % 8 == 4)
      addLooped(loop, renderNote(Instrument::Snare, 0, 0, 0.35f, seed++), at(i), 1.0f);
    if (i % 2 == 0)
      addLooped(loop, renderNote(Instrument::HatClosed, 0, 0, i % 4 ? 0.3f : 0.45f, seed++), at(i),
                1.0f);
    if (i % 16 == 14)
      addLooped(loop, renderNote(Instrument::Bass, 38, step * 1.5, 0.5f, seed++), at(i), 1.0f);
  }
  addLooped(loop, renderNote(Instrument::Bass, 38, step * 6, 0.6f, seed++), 0, 1.0f);
  addLooped(loop, renderNote(Instrument::Bass, 41, step * 6, 0.6f, seed++), at(16), 1.0f);
  normalise(loop, 0.5f);
  return loop;
}

void addBubble(std::vector<float>& s, double start, double size) {
  double f0 = 3000.0 / (1.5 + size * 6), life = 0.02 + size * 0.07, gain = 0.15 + 0.25 * size;
  size_t from = size_t(start * kRate);
  double ph = 0;
  for (size_t i = 0; i < size_t(life * 4 * kRate) && from + i < s.size(); ++i) {
    double t = double(i) / kRate;
    ph += kTau * f0 * (1 + 2.5 * t / life) / kRate;
    s[from + i] +=
        static_cast<float>(std::sin(ph) * std::exp(-t / life) * gain * std::min(1.0, t / 0.001));
  }
}

// Something heavy dropping into the sea: the slap, the spray falling back,
// and bubbles rising for a while after.
std::vector<float> water() {
  std::vector<float> s = silence(2.1);
  Rng rng(77);
  Filter slap, spray;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    slap.set(800 + 5200 * std::exp(-t * 8), 0.7);
    spray.set(900 + 600 * std::sin(t * 7), 1.2);
    float n = static_cast<float>(rng.range(-1, 1));
    double hit = slap.lowpass(n) * std::min(1.0, t / 0.004) * std::exp(-t * 6);
    double fall = spray.bandpass(n) * std::exp(-std::pow((t - 0.35) / 0.4, 2)) * 0.6;
    double thump = std::sin(kTau * 60 * t) * std::exp(-t * 12) * 0.7;
    double tail = std::max(0.0, 1.0 - std::max(0.0, t - 1.7) / 0.4);
    s[i] = static_cast<float>((hit * 1.6 + fall + thump) * tail);
  }
  for (int k = 0; k < 70; ++k) {
    double start = 0.05 + std::pow(rng.uniform(), 1.8) * 1.75;
    addBubble(s, start, rng.uniform() * (1.0 - start / 2.2));
  }
  for (size_t i = s.size() - size_t(0.05 * kRate); i < s.size(); ++i)
    s[i] *= float(s.size() - i) / float(0.05 * kRate);
  normalise(s, 0.8f);
  return s;
}

}  // namespace

bool synthesiseSounds() {
  return writeWav(hover(), "sfx/menu/b1.wav") && writeWav(click(), "sfx/menu/b1_c.wav") &&
         writeWav(beat(), "sfx/briefing/beat.wav") && writeWav(water(), "sfx/intro/water.wav");
}
