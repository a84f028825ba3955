/*
 * Synthesises single notes and mixes them in stereo. renderNote turns a note number into hertz and
 * dispatches to one voice function per Instrument. Each voice returns mono float samples at kRate,
 * most shaped by an Envelope and a state-variable Filter whose state carries from sample to
 * sample. Track holds equal-length left and right buffers: add pans a sound in at a frame offset,
 * mixIn sums another track, and echo, reverb, master and fadeOut rework the whole buffer in place.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace {
constexpr double kTau = 6.283185307179586;
}

// Note 69 is 440 Hz and every 12 steps doubles it, so 57 gives 220 Hz; fractional notes are
// allowed.
double noteHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void Filter::set(double cutoff, double q) {
  // Cutoff is held within 20 Hz..0.22·kRate; f grows with cutoff and damp is 1/q, so q 0.7 gives
  // about 1.43 while a higher q sharpens the resonance.
  cutoff = std::clamp(cutoff, 20.0, kRate * 0.22);
  f = static_cast<float>(2.0 * std::sin(3.141592653589793 * cutoff / kRate));
  damp = static_cast<float>(1.0 / q);
}

void Filter::step(float in) {
  // Order matters: low uses the previous band, high uses that new low, band uses the new high.
  // Each output call runs one step, so read one output per sample.
  low += f * band;
  high = in - low - damp * band;
  band += f * high;
}

float Filter::lowpass(float in) {
  step(in);
  return low;
}
float Filter::highpass(float in) {
  step(in);
  return high;
}
float Filter::bandpass(float in) {
  step(in);
  return band;
}

float Envelope::at(double t, double hold) const {
  // Linear rise 0 to 1 over attack, linear fall to sustain over decay, then flat.
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < hold) return static_cast<float>(held(t));
  double r = t - hold;
  if (r >= release) return 0.0f;
  // Release starts from the level reached at hold, even mid-attack, and falls along (1 -
  // r/release)² to 0 at release.
  return static_cast<float>(held(hold) * (1.0 - r / release) * (1.0 - r / release));
}

Track::Track(double seconds)
    : left(static_cast<size_t>(seconds * kRate), 0.0f), right(left.size(), 0.0f) {}

void Track::add(const std::vector<float>& sound, size_t at, float gain, float pan) {
  // Constant-power pan: angle (pan+1)·π/4 puts pan -1 fully left, pan 1 fully right and pan 0 at
  // about 0.707 on each side.
  float gl = gain * static_cast<float>(std::cos((pan + 1) * kTau / 8));
  float gr = gain * static_cast<float>(std::sin((pan + 1) * kTau / 8));
  // Clipped at the track's end; an offset at or past the end adds nothing.
  size_t n = std::min(sound.size(), at < frames() ? frames() - at : 0);
  for (size_t i = 0; i < n; ++i) {
    left[at + i] += sound[i] * gl;
    right[at + i] += sound[i] * gr;
  }
}

void Track::mixIn(const Track& other, float gain) {
  size_t n = std::min(frames(), other.frames());
  for (size_t i = 0; i < n; ++i) {
    left[i] += other.left[i] * gain;
    right[i] += other.right[i] * gain;
  }
}

void Track::echo(double seconds, float feedback, float wet) {
  // The right delay is 11 ms longer, and each side's buffer is fed the other side's delayed
  // output, so repeats bounce between channels.
  size_t dl = static_cast<size_t>(seconds * kRate), dr = dl + static_cast<size_t>(0.011 * kRate);
  std::vector<float> bl(dl, 0.0f), br(dr, 0.0f);
  for (size_t i = 0; i < frames(); ++i) {
    float el = bl[i % dl], er = br[i % dr];
    bl[i % dl] = left[i] + er * feedback;
    br[i % dr] = right[i] + el * feedback;
    left[i] += el * wet;
    right[i] += er * wet;
  }
}

namespace {

// Comb filter with a damped feedback path, and an all-pass diffuser.
struct Comb {
  std::vector<float> buf;
  size_t pos = 0;
  float store = 0;
  float run(float in, float feedback, float damping) {
    float out = buf[pos];
    // One-pole lowpass in the feedback loop: with damping 0.3, store keeps 30% of its old value,
    // dulling every pass.
    store = out * (1 - damping) + store * damping;
    buf[pos] = in + store * feedback;
    pos = (pos + 1) % buf.size();
    return out;
  }
};

struct AllPass {
  std::vector<float> buf;
  size_t pos = 0;
  float run(float in) {
    float held = buf[pos];
    buf[pos] = in + held * 0.5f;
    pos = (pos + 1) % buf.size();
    return held - in;
  }
};

std::vector<float> reverbSide(const std::vector<float>& in, int spread, float room) {
  // Six combs run in parallel, then two all-passes in series; spread lengthens every delay, and
  // the right side's 23 keeps its echoes from lining up with the left.
  static const int kComb[] = {1103, 1201, 1289, 1361, 1433, 1499};
  static const int kAll[] = {547, 433};
  std::vector<Comb> combs;
  for (int d : kComb) combs.push_back({std::vector<float>(d + spread, 0.0f)});
  std::vector<AllPass> passes;
  for (int d : kAll) passes.push_back({std::vector<float>(d + spread, 0.0f)});
  std::vector<float> out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    float s = 0;
    for (Comb& c : combs) s += c.run(in[i] * 0.05f, room, 0.3f);
    for (AllPass& a : passes) s = a.run(s);
    out[i] = s;
  }
  return out;
}

}  // namespace

void Track::reverb(float room, float wet) {
  std::vector<float> wl = reverbSide(left, 0, room), wr = reverbSide(right, 23, room);
  for (size_t i = 0; i < frames(); ++i) {
    left[i] += wl[i] * wet;
    right[i] += wr[i] * wet;
  }
}

void Track::master(float peak) {
  float top = 0;
  for (size_t i = 0; i < frames(); ++i) {
    // tanh soft-clips peaks, then the buffer is rescaled so its largest sample equals peak; a
    // silent track is left at zero.
    left[i] = std::tanh(left[i] * 0.9f);
    right[i] = std::tanh(right[i] * 0.9f);
    top = std::max({top, std::fabs(left[i]), std::fabs(right[i])});
  }
  if (top <= 0) return;
  float k = peak / top;
  for (size_t i = 0; i < frames(); ++i) {
    left[i] *= k;
    right[i] *= k;
  }
}

void Track::fadeOut(double seconds) {
  size_t n = std::min(frames(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    // i counts back from the last frame: the final frame gets k = 0 and frames n back approach 1,
    // squared for a curved fade.
    float k = static_cast<float>(i) / n;
    left[frames() - 1 - i] *= k * k;
    right[frames() - 1 - i] *= k * k;
  }
}

namespace {

// Band-limited saw by polyBLEP: fewer harsh aliases at high notes.
float blep(double t, double dt) {
  // Nonzero only within one step after the wrap at phase 0 and one step before it, smoothing the
  // jump.
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

struct Saw {
  double phase = 0, step = 0;
  explicit Saw(double hz, double start = 0) : phase(start), step(hz / kRate) {}
  float next() {
    float v = static_cast<float>(2.0 * phase - 1.0) - blep(phase, step);
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    return v;
  }
};

struct Square {
  double phase = 0, step = 0, width = 0.5;
  Square(double hz, double w) : step(hz / kRate), width(w) {}
  float next() {
    // p2 shifts the phase so the falling edge at width lands on 0, letting the same blep correct
    // both edges.
    double p2 = phase + 1.0 - width;
    if (p2 >= 1.0) p2 -= 1.0;
    float v = (phase < width ? 1.0f : -1.0f) + blep(phase, step) - blep(p2, step);
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    return v;
  }
};

// Filter sweeps move every this many samples: smooth to the ear, far cheaper.
constexpr size_t kSweep = 32;

size_t framesOf(double seconds) {
  return static_cast<size_t>(std::max(0.0, seconds) * kRate);
}

// A sound of the given length, sample by sample from a function of time.
template <class F>
std::vector<float> sound(double seconds, F f) {
  std::vector<float> out(framesOf(seconds));
  // f is called once per sample in time order, so voices can pass lambdas that keep phase, filter
  // or noise state.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(double(i) / kRate));
  return out;
}

std::vector<float> bass(double hz, double hold, float vel) {
  Envelope env{0.005, 0.25, 0.55, 0.08};
  std::vector<float> out(framesOf(hold + env.release));
  Saw saw(hz);
  Filter lp;
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // Cutoff starts at hz·2.5 + 1400 and closes toward hz·2.5, re-set every kSweep samples; a sine
    // at the same pitch adds weight.
    if (i % kSweep == 0) lp.set(hz * 2.5 + 1400 * std::exp(-t * 9), 1.2);
    float sub = static_cast<float>(std::sin(ph));
    ph += kTau * hz / kRate;
    out[i] = (lp.lowpass(saw.next()) * 0.6f + sub * 0.55f) * env.at(t, hold) * vel;
  }
  return out;
}

std::vector<float> lead(double hz, double hold, float vel) {
  Envelope env{0.02, 0.3, 0.7, 0.18};
  std::vector<float> out(framesOf(hold + env.release));
  Square a(hz, 0.3), b(hz * 1.004, 0.5);
  Filter lp;
  lp.set(hz * 6, 0.9);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double vib =
        1.0 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, std::max(0.0, t - 0.15) * 4);
    a.step = hz * vib / kRate;
    b.step = hz * 1.004 * vib / kRate;
    out[i] = lp.lowpass(a.next() * 0.5f + b.next() * 0.35f) * env.at(t, hold) * vel * 0.5f;
  }
  return out;
}

std::vector<float> pad(double hz, double hold, float vel) {
  Envelope env{0.6, 0.5, 0.8, 1.2};
  std::vector<float> out(framesOf(hold + env.release));
  // Three slightly detuned saws started a third of a cycle apart; the filter wobbles between 200
  // and 1200 Hz at 0.2 Hz.
  Saw s1(hz, 0.0), s2(hz * 1.006, 0.33), s3(hz * 0.995, 0.66);
  Filter lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    if (i % kSweep == 0) lp.set(700 + 500 * std::sin(kTau * 0.2 * t), 0.8);
    out[i] = lp.lowpass((s1.next() + s2.next() + s3.next()) / 3) * env.at(t, hold) * vel * 0.6f;
  }
  return out;
}

// Plucked string: a noise burst circulating in a damped delay line.
std::vector<float> pluck(double hz, double hold, float vel, uint32_t seed) {
  Rng rng(seed);
  // The delay line's length sets the pitch; it is truncated to whole samples and is at least 2.
  size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
  std::vector<float> line(period);
  for (float& v : line) v = static_cast<float>(rng.range(-1, 1));
  // Lasts hold plus 0.4 s, never over 2.5 s; after hold the level fades to zero over 0.4 s.
  std::vector<float> out(framesOf(std::min(hold + 0.4, 2.5)));
  float prev = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float cur = line[i % period];
    // Averaging with the previous sample and scaling by 0.996 dulls and shortens the ring on each
    // pass.
    float next = 0.5f * (cur + prev) * 0.996f;
    prev = cur;
    line[i % period] = next;
    double t = double(i) / kRate;
    float tail = t > hold ? static_cast<float>(std::max(0.0, 1 - (t - hold) / 0.4)) : 1.0f;
    out[i] = cur * vel * 0.7f * tail;
  }
  return out;
}

std::vector<float> bell(double hz, double hold, float vel) {
  return sound(hold + 2.0, [=](double t) {
    // Partials at 1, 2.76 and 5.4 times the pitch, the higher ones dying faster; it lasts hold
    // plus 2 s with a 2 ms fade-in.
    double v = std::sin(kTau * hz * t) * std::exp(-t * 2.2) +
               0.4 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t * 5) +
               0.2 * std::sin(kTau * hz * 5.4 * t) * std::exp(-t * 9);
    return v * std::min(1.0, t / 0.002) * vel * 0.45;
  });
}

std::vector<float> brass(double hz, double hold, float vel) {
  Envelope env{0.06, 0.2, 0.8, 0.25};
  std::vector<float> out(framesOf(hold + env.release));
  Saw a(hz), b(hz * 1.003, 0.5);
  Filter lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    float e = env.at(t, hold);
    // Brightness follows the envelope: at full level after 0.12 s the cutoff reaches 6.5·hz.
    if (i % kSweep == 0) lp.set(hz * (1.5 + 5 * e * std::min(1.0, t / 0.12)), 1.1);
    out[i] = lp.lowpass((a.next() + b.next()) * 0.5f) * e * vel * 0.55f;
  }
  return out;
}

std::vector<float> kick(float vel) {
  double ph = 0;
  // ph is captured by reference, which holds because sound calls the lambda before kick returns.
  return sound(0.45, [&](double t) {
    // Pitch starts at 154 Hz and falls toward 44 Hz; a 4 ms click marks the hit.
    ph += kTau * (44 + 110 * std::exp(-t * 28)) / kRate;
    double click = t < 0.004 ? (1 - t / 0.004) * 0.4 : 0;
    return (std::sin(ph) * std::exp(-t * 7.5) + click) * vel;
  });
}

std::vector<float> snare(float vel, uint32_t seed) {
  Rng rng(seed);
  Filter bp;
  bp.set(3200, 0.8);
  double ph = 0;
  return sound(0.3, [&](double t) {
    float noise = bp.bandpass(static_cast<float>(rng.range(-1, 1)));
    ph += kTau * (185 + 40 * std::exp(-t * 40)) / kRate;
    double tone = std::sin(ph) * std::exp(-t * 22) * 0.5;
    return (noise * 1.4 * std::exp(-t * 14) + tone) * vel * 0.8;
  });
}

std::vector<float> hat(float vel, double decay, uint32_t seed) {
  Rng rng(seed);
  Filter hp;
  hp.set(7500, 1.0);
  // Length is five decay times: 60 ms for the closed hat, 300 ms for the open one.
  return sound(decay * 5, [&](double t) {
    return hp.highpass(static_cast<float>(rng.range(-1, 1))) * std::exp(-t / decay) * vel * 0.35;
  });
}

std::vector<float> tom(double hz, float vel) {
  double ph = 0;
  return sound(0.9, [&](double t) {
    ph += kTau * hz * (1 + 0.6 * std::exp(-t * 14)) / kRate;
    return std::sin(ph) * std::exp(-t * 4) * vel * 0.9;
  });
}

// Three quick bursts of filtered noise and a short room tail.
std::vector<float> clap(float vel, uint32_t seed) {
  Rng rng(seed);
  Filter bp;
  bp.set(1400, 1.5);
  return sound(0.35, [&](double t) {
    // Bursts restart every 11 ms until 34 ms, and a slower tail joins from 22 ms.
    double burst = std::exp(-std::fmod(t, 0.011) * 300) * (t < 0.034 ? 1 : 0);
    double env = burst + (t >= 0.022 ? std::exp(-(t - 0.022) * 12) : 0);
    return bp.bandpass(static_cast<float>(rng.range(-1, 1))) * env * vel * 1.2;
  });
}

}  // namespace

std::vector<float> renderNote(Instrument ins, double note, double seconds, float velocity,
                              uint32_t seed) {
  double hz = noteHz(note);
  // Drum voices other than tom ignore the note, and only pluck, snare, hats and clap use seed. Any
  // value outside these cases returns an empty sound.
  switch (ins) {
    case Instrument::Bass:
      return bass(hz, seconds, velocity);
    case Instrument::Lead:
      return lead(hz, seconds, velocity);
    case Instrument::Pad:
      return pad(hz, seconds, velocity);
    case Instrument::Pluck:
      return pluck(hz, seconds, velocity, seed);
    case Instrument::Bell:
      return bell(hz, seconds, velocity);
    case Instrument::Brass:
      return brass(hz, seconds, velocity);
    case Instrument::Kick:
      return kick(velocity);
    case Instrument::Snare:
      return snare(velocity, seed);
    case Instrument::HatClosed:
      return hat(velocity, 0.012, seed);
    case Instrument::HatOpen:
      return hat(velocity, 0.06, seed);
    case Instrument::Tom:
      return tom(hz, velocity);
    case Instrument::Clap:
      return clap(velocity, seed);
  }
  return {};
}
