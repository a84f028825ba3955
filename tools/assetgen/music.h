// Pieces of music described as sections over a chord progression, rendered
// by the synthesiser: drums from step patterns, a bass line, chords, arpeggios
// and a melody made from motifs that come back varied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

// Which instruments play in a section.
enum Part : unsigned {
  kBass = 1,
  kLead = 2,
  kPad = 4,
  kArp = 8,
  kBrass = 16,
  kBell = 32,
  kDrums = 64,
  kToms = 128
};

struct Section {
  int bars;
  std::vector<int> chords;  // scale degree of each bar's chord, repeated as needed
  unsigned parts;
  // 16 steps a bar: 'x' hit, 'o' accent (open hat), '.' rest.
  std::string kick, snare, hat;
  int bassStyle;  // 0 held roots, 1 driving eighths, 2 syncopated, 3 sixteenths
};

struct Song {
  std::string path;
  uint32_t seed;
  double bpm;
  int root;                // MIDI note of the tonic, in the bass octave
  std::vector<int> scale;  // semitones of the seven degrees above the tonic
  float swing;             // 0 straight, up to 0.3 for a lazy groove
  std::vector<Section> sections;
};

double songSeconds(const Song& song);
Track renderSong(const Song& song);
