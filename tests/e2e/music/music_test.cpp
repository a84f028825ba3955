// Music files streamed through the real sound system: what is heard, for how
// long, and when the poll reports the end.
#include <harness.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "temp_folder.h"
#include "tone.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder of test tracks, copied as the player's working folder.
class MusicTest : public testing::Test {
 protected:
  void track(const std::string &name, const std::vector<unsigned char> &bytes) {
    writeFile((tracks_ / name).string(), bytes);
  }

  // Plays a track to its end; the seconds until the poll reported it.
  double play(harness::Program &player, const std::string &name) {
    player.start(MUSIC_PLAYER, {name});
    EXPECT_TRUE(player.waitForLine("closed", 90s));
    int status = player.waitForExit(10s);
    std::string out = player.output();
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("polls playing after the end: 0"), std::string::npos) << out;
    double seconds = -1;
    std::size_t at = out.find("ended after ");
    if (at != std::string::npos) std::sscanf(out.c_str() + at, "ended after %lf s", &seconds);
    return seconds;
  }

  // Paced to real time when timing is checked.
  harness::Options options(bool real_time) const { return {tracks_, real_time, {}}; }

  TempFolder folder_{"music_test"};
  const fs::path &tracks_ = folder_.path();
};

// The first and last moment the first channel is louder than a whisper.
std::pair<double, double> loudSpan(const harness::Audio &audio) {
  double first = -1, last = -1;
  for (std::size_t i = 0; i < audio.samples.size(); i += audio.channels) {
    if (std::fabs(audio.samples[i]) < 0.05) continue;
    double t = static_cast<double>(i / audio.channels) / audio.sampleRate;
    if (first < 0) first = t;
    last = t;
  }
  return {first, last};
}

std::vector<unsigned char> cut(std::vector<unsigned char> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST_F(MusicTest, TracksPlayAtTheirPitchForTheirLength) {
  std::vector<unsigned char> long_tone = toneMp3({660, 4.0, 44100, 2, 128});
  const struct {
    const char *name;
    std::vector<unsigned char> bytes;
    double hz, seconds;
  } cases[] = {
      {"stereo.mp3", toneMp3({440, 3.0, 44100, 2, 128}), 440, 3.0},
      {"under_a_block.mp3", toneMp3({1000, 1.5, 22050, 1, 64}), 1000, 1.5},
      // Opened as a full block; its first refill reads nothing and ends it.
      {"one_block.mp3", cut(long_tone, 32768), 660, 1.97},
      {"48k.mp3", toneMp3({300, 2.0, 48000, 2, 160}), 300, 2.0},
  };
  ASSERT_LT(cases[1].bytes.size(), 32768u);
  ASSERT_GT(long_tone.size(), 32768u);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    track(c.name, c.bytes);
    harness::Display display;
    harness::Program player(display, options(true));
    double ended = play(player, c.name);
    harness::Audio audio = player.audio();
    auto [from, to] = loudSpan(audio);
    EXPECT_NEAR(to - from, c.seconds, 0.1);
    EXPECT_NEAR(harness::dominantFrequency(audio, from + 0.2, to - 0.2), c.hz, c.hz * 0.02);
    // The end is seen once the mixer has taken the last sound, a sound
    // driver's buffer before it is heard.
    EXPECT_NEAR(ended, c.seconds, 0.6);
    EXPECT_LT(harness::rms(audio, to + 0.05, audio.seconds()), 0.01);
  }
}

TEST_F(MusicTest, GarbageInTheMiddleEndsTheTrackEarly) {
  std::vector<unsigned char> bytes = toneMp3({440, 6.0, 44100, 2, 128});
  std::mt19937 random(7);
  for (std::size_t i = bytes.size() / 3; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(random());
  track("broken.mp3", bytes);
  harness::Display display;
  harness::Program player(display, options(true));
  double ended = play(player, "broken.mp3");
  auto [from, to] = loudSpan(player.audio());
  EXPECT_NEAR(to - from, 2.0, 0.3);
  EXPECT_LT(ended, 4.0);
}

TEST_F(MusicTest, FilesThatCannotPlayAreSilent) {
  std::string text = "Not music at all.\n";
  track("text.mp3", std::vector<unsigned char>(text.begin(), text.end()));
  for (const char *name : {"text.mp3", "missing.mp3"}) {
    SCOPED_TRACE(name);
    harness::Display display;
    harness::Program player(display, options(false));
    double ended = play(player, name);
    EXPECT_NE(player.output().find("cannot open"), std::string::npos);
    EXPECT_LT(ended, 0.1);
  }
}
}  // namespace
