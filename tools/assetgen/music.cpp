/*
 * Renders a Song into a stereo Track. A Player holds three tracks sized by songSeconds (drums,
 * music and a lead bus) and a Rng seeded from the song. renderSong makes the themes from that Rng,
 * then places each section's notes bar by bar. It then echoes the lead, mixes it into music,
 * reverbs music and drums separately, mixes the drums in, and masters and fades the result. Themes
 * and every note's seed all draw from the one Rng in call order, so adding or moving a call
 * changes every later random choice.
 */
#include "music.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace {

constexpr double kTail = 3.0;  // seconds after the last bar for echoes and reverb

struct Player {
  const Song& song;
  Track drums, music, leadBus;
  Rng rng;
  double step;  // seconds per sixteenth
  explicit Player(const Song& s)
      : song(s),
        drums(songSeconds(s)),
        music(songSeconds(s)),
        leadBus(songSeconds(s)),
        rng(s.seed),
        step(60.0 / s.bpm / 4) {}

  size_t frameAt(int bar, double sixteenth) const {
    // Odd sixteenths are delayed by swing steps: at 120 bpm a step is 0.125 s, and swing 0.2 adds
    // 0.025 s.
    double swing = (static_cast<int>(sixteenth) % 2 == 1) ? song.swing * step : 0.0;
    // The sixteenth may run past 16 and simply lands in a later bar. Bar 1, step 4, straight,
    // starts at 20 × 0.125 = 2.5 s, times kRate.
    return static_cast<size_t>(((bar * 16 + sixteenth) * step + swing) * kRate);
  }
  // The degree's pitch; degrees past 6 climb into higher octaves.
  int pitch(int degree, int octave) const {
    int n = static_cast<int>(song.scale.size());
    // Floor division makes negative degrees wrap downwards. With seven degrees, -3 gives octave -1
    // and degree 4, and 9 gives octave 1 and degree 2.
    int oct = static_cast<int>(std::floor(double(degree) / n));
    int d = degree - oct * n;
    return song.root + 12 * (octave + oct) + song.scale[d];
  }
  void play(Track& t, Instrument ins, double note, double beats16, int bar, double at, float vel,
            float pan) {
    // Each note takes its seed from the next Rng value, so render order matters.
    t.add(renderNote(ins, note, beats16 * step, vel, rng.next() & 0xFFFFFFFF), frameAt(bar, at),
          1.0f, pan);
  }
};

void playDrums(Player& p, const Section& s, int bar, bool last) {
  for (int i = 0; i < 16; ++i) {
    // Steps past the end of a pattern count as rests.
    auto at = [&](const std::string& pat) { return i < int(pat.size()) ? pat[i] : '.'; };
    if (at(s.kick) != '.') p.play(p.drums, Instrument::Kick, 0, 1, bar, i, 0.9f, 0);
    // In a section's last bar, steps 12 to 15 become a snare fill, rising from 0.35 to 0.65.
    bool fill = last && i >= 12;
    if (at(s.snare) == 'x' || fill)
      p.play(p.drums, Instrument::Snare, 0, 1, bar, i, fill ? 0.35f + 0.1f * (i - 12) : 0.6f, 0.1f);
    // An 'o' in the snare pattern plays a clap rather than a snare.
    if (at(s.snare) == 'o') p.play(p.drums, Instrument::Clap, 0, 1, bar, i, 0.5f, -0.1f);
    if (at(s.hat) == 'x')
      p.play(p.drums, Instrument::HatClosed, 0, 1, bar, i, i % 4 == 0 ? 0.5f : 0.32f, 0.35f);
    if (at(s.hat) == 'o') p.play(p.drums, Instrument::HatOpen, 0, 1, bar, i, 0.4f, 0.35f);
  }
}

void playToms(Player& p, int bar, int chordRoot) {
  p.play(p.drums, Instrument::Tom, p.pitch(chordRoot, -1), 4, bar, 0, 0.8f, -0.2f);
  p.play(p.drums, Instrument::Tom, p.pitch(chordRoot, -1), 4, bar, 10, 0.5f, 0.2f);
  p.play(p.drums, Instrument::Tom, p.pitch(chordRoot + 4, -1), 4, bar, 12, 0.6f, 0.2f);
}

void playBass(Player& p, const Section& s, int bar, int chord) {
  // The fifth is four scale degrees above the chord's root.
  int root = p.pitch(chord, 0), fifth = p.pitch(chord + 4, 0);
  switch (s.bassStyle) {
    case 0:
      p.play(p.music, Instrument::Bass, root, 15, bar, 0, 0.8f, 0);
      break;
    case 1:
      for (int i = 0; i < 16; i += 2)
        p.play(p.music, Instrument::Bass, i == 12 ? fifth : root, 1.6, bar, i, i % 4 ? 0.6f : 0.8f,
               0);
      break;
    case 2: {
      // Five notes at steps 0, 3, 6, 10 and 12. Each is trimmed by 0.4 of a step so neighbouring
      // notes do not run together.
      static const int kAt[] = {0, 3, 6, 10, 12}, kLen[] = {3, 3, 4, 2, 4};
      for (int k = 0; k < 5; ++k)
        p.play(p.music, Instrument::Bass, k == 3 ? fifth : root, kLen[k] - 0.4, bar, kAt[k], 0.8f,
               0);
      break;
    }
    // Covers style 3 and any other value not handled above.
    default:
      for (int i = 0; i < 16; ++i)
        p.play(p.music, Instrument::Bass, (i % 8 == 6) ? fifth : root, 0.8, bar, i,
               i % 4 ? 0.55f : 0.8f, 0);
  }
}

void playChords(Player& p, const Section& s, int bar, int chord) {
  for (int k = 0; k < 3; ++k) {
    // Builds a triad from every other degree (chord, +2 and +4), panned -0.4, 0 and 0.4.
    int note = p.pitch(chord + 2 * k, 1);
    float pan = -0.4f + 0.4f * k;
    if (s.parts & kPad) p.play(p.music, Instrument::Pad, note, 16, bar, 0, 0.3f, pan);
    if (s.parts & kBrass) {
      p.play(p.music, Instrument::Brass, note, 5.5, bar, 0, 0.32f, pan);
      p.play(p.music, Instrument::Brass, note, 3.5, bar, 10, 0.26f, pan);
    }
  }
  if (s.parts & kArp)
    for (int i = 0; i < 16; ++i) {
      static const int kOrder[] = {0, 2, 4, 7, 4, 2};
      // The six-step order restarts each bar, so steps 12 to 15 repeat its first four.
      p.play(p.music, Instrument::Pluck, p.pitch(chord + kOrder[i % 6], 2), 1.5, bar, i,
             i % 4 ? 0.25f : 0.35f, (i % 2) ? 0.5f : -0.5f);
    }
  if ((s.parts & kBell) && bar % 2 == 0)
    p.play(p.music, Instrument::Bell, p.pitch(chord + 4, 3), 8, bar, 0, 0.3f, 0.3f);
}

struct MotifNote {
  int start, length, degree;  // sixteenths within two bars; degree above the chord's root
};
using Motif = std::vector<MotifNote>;

int nearestChordTone(int degree) {
  // Chord tones as degrees above the root. Ties keep the earlier candidate: 8 maps to 7, and 1
  // stays at 0.
  static const int kTones[] = {-3, 0, 2, 4, 7, 9};
  int best = 0;
  for (int t : kTones)
    if (std::abs(t - degree) < std::abs(best - degree)) best = t;
  return best;
}

void choosePitches(Motif& m, Rng& rng, size_t from) {
  // From the start, the first degree is 0, 2 or 4, twice rng.below(3); otherwise it carries on
  // from the previous note.
  int d = from == 0 ? 2 * rng.below(3) : m[from - 1].degree;
  for (size_t i = from; i < m.size(); ++i) {
    static const int kSteps[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
    // A random walk that leans upwards, clamped to -2..9. The very first note is not stepped.
    if (i > 0) d += kSteps[rng.below(9)];
    d = std::clamp(d, -2, 9);
    // Notes on a half-bar boundary, and the last note, snap to a chord tone.
    if (m[i].start % 8 == 0 || i + 1 == m.size()) d = nearestChordTone(d);
    m[i].degree = d;
  }
}

Motif makeMotif(Rng& rng) {
  static const std::vector<std::vector<std::pair<int, int>>> kRhythms = {
      {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {16, 4}, {20, 4}, {24, 8}},
      {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}, {16, 6}, {22, 2}, {24, 8}},
      {{0, 2}, {2, 2}, {4, 4}, {8, 8}, {16, 2}, {18, 2}, {20, 4}, {24, 6}},
      {{2, 2}, {4, 2}, {6, 6}, {12, 4}, {16, 4}, {20, 2}, {22, 2}, {24, 8}},
      {{0, 6}, {6, 2}, {8, 8}, {16, 3}, {19, 3}, {22, 2}, {24, 8}}};
  Motif m;
  // Each rhythm covers two bars (32 sixteenths) as (start, length) pairs.
  for (auto [start, len] : kRhythms[rng.below(int(kRhythms.size()))]) m.push_back({start, len, 0});
  choosePitches(m, rng, 0);
  return m;
}

Motif varied(const Motif& m, Rng& rng) {
  Motif v = m;
  // Picks new pitches for only the last three notes, starting from the third-last note's
  // predecessor. Every rhythm has at least seven notes.
  choosePitches(v, rng, v.size() - 3);
  return v;
}

struct Themes {
  Motif a, a2, b, close;
};

Themes makeThemes(Rng& rng) {
  Themes t;
  t.a = makeMotif(rng);
  t.a2 = varied(t.a, rng);
  t.b = makeMotif(rng);
  t.close = t.a;
  // The closing theme is the first one ending on the chord root.
  t.close.back().degree = 0;
  return t;
}

void playMotif(Player& p, const Motif& m, const std::vector<int>& chords, int firstBar, int bar0) {
  for (const MotifNote& n : m) {
    int bar = bar0 + n.start / 16;
    // The chord is looked up for the bar the note falls in, so second-bar notes follow the next
    // chord.
    int chord = chords[(bar - firstBar) % chords.size()];
    int degree = chord + n.degree;
    // With seven scale degrees, subtracting 7 is one octave.
    if (degree > 9) degree -= 7;  // an octave down rather than shrill
    // Notes are placed from bar0 with starts up to 31; frameAt carries them into the next bar.
    p.play(p.leadBus, Instrument::Lead, p.pitch(degree, 2), n.length - 0.5, bar0, n.start, 0.55f,
           0.1f);
  }
}

void playSection(Player& p, const Section& s, int firstBar, const Themes& themes) {
  for (int b = 0; b < s.bars; ++b) {
    int bar = firstBar + b, chord = s.chords[b % s.chords.size()];
    if (s.parts & kDrums) playDrums(p, s, bar, b == s.bars - 1);
    if (s.parts & kToms) playToms(p, bar, chord);
    if (s.parts & kBass) playBass(p, s, bar, chord);
    playChords(p, s, bar, chord);
    // Motifs start on even bars and need a following bar, so the last bar of an odd-length section
    // gets none.
    if ((s.parts & kLead) && b % 2 == 0 && b + 1 < s.bars) {
      static const Motif Themes::*kOrder[] = {&Themes::a, &Themes::a2, &Themes::b, &Themes::close};
      // The themes come in the order a, a2, b, close, repeating every eight bars.
      playMotif(p, themes.*kOrder[(b / 2) % 4], s.chords, firstBar, bar);
    }
  }
}

}  // namespace

double songSeconds(const Song& song) {
  int bars = 0;
  for (const Section& s : song.sections) bars += s.bars;
  // Four beats a bar: 32 bars at 120 bpm give 64 s, plus the tail.
  return bars * 4 * 60.0 / song.bpm + kTail;
}

Track renderSong(const Song& song) {
  Player p(song);
  Themes themes = makeThemes(p.rng);
  int bar = 0;
  for (const Section& s : song.sections) {
    playSection(p, s, bar, themes);
    bar += s.bars;
  }
  // The lead is echoed three sixteenths later, before it joins the music track and its reverb.
  p.leadBus.echo(p.step * 3, 0.35f, 0.35f);
  p.music.mixIn(p.leadBus, 1.0f);
  p.music.reverb(0.84f, 0.5f);
  p.drums.reverb(0.7f, 0.15f);
  p.music.mixIn(p.drums, 1.0f);
  p.music.master(0.89f);
  // The fade covers the tail, so the echo and reverb die away by the end.
  p.music.fadeOut(kTail);
  return std::move(p.music);
}
