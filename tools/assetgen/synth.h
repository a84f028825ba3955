// The synthesiser behind the music and the sound effects: oscillators,
// filters, envelopes, the instruments and drums built from them, and a
// stereo track to mix into. 44.1 kHz, floating point, -1..1 full scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kRate = 44100;

// MIDI note number to frequency in Hz (69 = A 440).
double noteHz(double note);

// Two-pole state-variable filter; cutoff in Hz, resonance 0.5 (gentle) to 4.
class Filter {
 public:
  void set(double cutoff, double q);
  float lowpass(float in);
  float highpass(float in);
  float bandpass(float in);

 private:
  void step(float in);
  float f = 0.1f, damp = 1.0f, low = 0, band = 0, high = 0;
};

// Attack, decay to sustain, release after `hold` seconds; value at time t.
struct Envelope {
  double attack, decay, sustain, release;
  float at(double t, double hold) const;
};

enum class Instrument {
  Bass,
  Lead,
  Pad,
  Pluck,
  Bell,
  Brass,
  Kick,
  Snare,
  HatClosed,
  HatOpen,
  Tom,
  Clap
};

// One note of an instrument, mono, with its release tail; `seed` varies the
// noise of drums and plucks from hit to hit.
std::vector<float> renderNote(Instrument ins, double note, double seconds, float velocity,
                              uint32_t seed);

class Track {
 public:
  explicit Track(double seconds);
  size_t frames() const { return left.size(); }
  // Adds a mono sound at frame `at`, with gain and pan (-1 left, 1 right).
  void add(const std::vector<float>& sound, size_t at, float gain, float pan);
  // Adds another track of any length, scaled.
  void mixIn(const Track& other, float gain);
  // Feedback echo of `seconds`, the right side one half-step later.
  void echo(double seconds, float feedback, float wet);
  void reverb(float room, float wet);
  // Gentle limiter so the loudest peak sits at `peak`.
  void master(float peak);
  void fadeOut(double seconds);

  std::vector<float> left, right;
};
