/*
 * Defines six songs as tables of sections and renders each one to an MP3 file. Each song function
 * returns a Song literal. It holds an output path, three numbers, a scale, a float and a list of
 * sections laid out as the comment above them says, with part flags joined by |. composeMusic
 * builds all six and hands each to renderSong and writeMp3 on its own thread. It reports success
 * only if every file was written.
 */
#include "songs.h"

#include <thread>
#include <vector>

#include "mp3.h"
#include "music.h"

namespace {

// Semitone offsets from the tonic for natural minor; kDorian differs only in its sixth (9 instead
// of 8). Every chord degree used below lies in 0–6, inside these seven entries.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

// Drum bars, sixteen steps each.
const char* kNone = "";
// Each pattern is sixteen characters, one per step; songs also pass inline strings of the same
// length.
const char* kRock = "x.....x...x.....";
const char* kFour = "x...x...x...x...";
const char* kHalf = "x.......x.x.....";
const char* kHipHop = "x.....x..x......";
const char* kBackbeat = "....x.......x...";
const char* kClaps = "....o.......o...";
const char* kEighths = "x.x.x.x.x.x.x.x.";
const char* kOffbeat = "..x...x...x...x.";
const char* kOpen = "x.xox.xox.xox.xo";
const char* kSixteenths = "xxxxxxxxxxxxxxxx";

// Each section: bars, chords (scale degrees), parts, kick, snare, hat, bass style.
// clang-format off

// The menu: a minor-key march for a crew going out, brass in its middle.
Song menuTheme() {
  return {"sfx/music/menu.mp3", 11, 100, 38, kMinor, 0, {
      {4, {0, 5, 2, 6}, kPad | kBell | kToms, kNone, kNone, kNone, 0},
      {8, {0, 5, 2, 6}, kBass | kLead | kPad | kDrums, kRock, kBackbeat, kEighths, 1},
      {8, {3, 0, 5, 4}, kBass | kBrass | kArp | kLead | kDrums, kRock, kBackbeat, kEighths, 1},
      {8, {0, 5, 2, 6}, kBass | kBrass | kLead | kPad | kDrums | kArp, kRock, kBackbeat, kOpen, 3},
      {4, {0, 5, 3, 0}, kPad | kBell | kBrass, kNone, kNone, kNone, 0}}};
}

// Under the credits: a laid-back swung groove.
Song creditsBeat() {
  return {"sfx/credits/ruto.mp3", 23, 92, 40, kDorian, 0.18f, {
      {4, {0, 3}, kDrums | kBass, kHipHop, kBackbeat, "x.x.x.x.x.x.x.xo", 2},
      {8, {0, 3}, kDrums | kBass | kPad, kHipHop, "....o.......x...", "x.x.x.x.x.x.x.xo", 2},
      {8, {0, 3, 6, 4}, kDrums | kBass | kLead | kBell, "x.....x..x..x...", "....x.......o...", "xxxxxxxxxxxxxxxo", 2},
      {8, {0, 3}, kDrums | kBass | kArp | kLead, kHipHop, "....o.......x...", "x.x.x.x.x.x.x.xo", 2},
      {4, {0, 3}, kDrums | kPad, kHipHop, kBackbeat, kEighths, 0}}};
}

// Fast and driving: the chase.
Song mixOne() {
  return {"sfx/music/mix1.mp3", 37, 132, 35, kMinor, 0, {
      {4, {0, 5, 2, 6}, kDrums | kBass, kFour, kNone, kOffbeat, 3},
      {12, {0, 5, 2, 6}, kDrums | kBass | kLead | kPad, kFour, kBackbeat, kOffbeat, 3},
      {8, {3, 4, 0, 0}, kDrums | kBass | kBrass | kArp, kFour, kBackbeat, "xxoxxxoxxxoxxxox", 3},
      {16, {0, 5, 2, 6}, kDrums | kBass | kLead | kBrass | kArp, "x...x...x...x.x.", kBackbeat, kOffbeat, 3},
      {8, {0, 5, 6, 0}, kPad | kBell | kBass, kNone, kNone, kNone, 0}}};
}

// Dark and tense: hunting in deep water.
Song mixTwo() {
  return {"sfx/music/mix2.mp3", 41, 110, 36, kMinor, 0, {
      {4, {0, 0, 5, 4}, kArp | kPad, kNone, kNone, kNone, 0},
      {8, {0, 0, 5, 4}, kArp | kBass | kDrums | kToms, kHalf, "........x.......", "x...x...x...x...", 2},
      {12, {0, 0, 5, 4}, kArp | kBass | kDrums | kLead, kHalf, kBackbeat, kEighths, 2},
      {8, {5, 6, 0, 0}, kBrass | kBass | kDrums | kToms, kHalf, kBackbeat, kOpen, 1},
      {8, {0, 0, 5, 4}, kArp | kPad | kBell, kNone, kNone, kNone, 0}}};
}

// Bright and rolling: full speed on the surface.
Song mixThree() {
  return {"sfx/music/mix3.mp3", 53, 124, 43, kDorian, 0.08f, {
      {4, {0, 3, 6, 3}, kDrums | kArp, kFour, kNone, kSixteenths, 1},
      {12, {0, 3, 6, 3}, kDrums | kBass | kLead | kArp, kFour, kClaps, kEighths, 1},
      {8, {2, 3, 4, 4}, kDrums | kBass | kBrass | kPad, kFour, kClaps, kOpen, 2},
      {16, {0, 3, 6, 3}, kDrums | kBass | kLead | kArp | kBrass, kFour, kClaps, kEighths, 1},
      {4, {0, 3, 0, 0}, kPad | kBell, kNone, kNone, kNone, 0}}};
}

// The calm one: slow, major, plucked.
Song wine() {
  return {"sfx/music/wine.mp3", 67, 72, 41, kMajor, 0.12f, {
      {4, {0, 5, 3, 4}, kPad | kBell, kNone, kNone, kNone, 0},
      {8, {0, 5, 3, 4}, kPad | kArp | kBass | kDrums, kNone, kNone, kEighths, 0},
      {8, {0, 5, 3, 4}, kPad | kArp | kBass | kLead | kDrums, "x.......x.......", kNone, kEighths, 0},
      {4, {3, 4, 0, 0}, kPad | kBell, kNone, kNone, kNone, 0}}};
}

// clang-format on

}  // namespace

bool composeMusic() {
  std::vector<Song> all = {menuTheme(), creditsBeat(), mixOne(), mixTwo(), mixThree(), wine()};
  // char rather than bool: std::vector<bool> packs flags into shared bits, so threads writing
  // neighbouring entries would touch the same memory, while each char is its own location.
  std::vector<char> ok(all.size(), 0);
  std::vector<std::thread> workers;
  for (size_t i = 0; i < all.size(); ++i)
    workers.emplace_back([&, i] { ok[i] = writeMp3(renderSong(all[i]), all[i].path); });
  // All threads are joined before any flag is read, so every song is attempted even when an
  // earlier one fails.
  for (std::thread& w : workers) w.join();
  for (char good : ok)
    if (!good) return false;
  return true;
}
