// The harness against a small Allegro program of its own (tone.cpp): screen
// pixels, captured audio, XTest keys and mouse, exit codes and the reports
// of waits that fail.
#include "harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

using namespace harness;

// The colour the tone program fills its screen with, in the 16-bit form the captured images hold.
constexpr std::uint16_t kOrange = rgb565(255, 128, 0);
constexpr double kToneHz = 440;

// Only true when every pixel matches; an image with no pixels also passes, as all_of does on an
// empty range.
bool allOrange(const Image& screen) {
  return std::all_of(screen.pixels.begin(), screen.pixels.end(),
                     [](std::uint16_t p) { return p == kOrange; });
}

// Both ways of capturing audio: as fast as the mixer runs, and paced.
class ToneProgram : public testing::TestWithParam<bool> {
 protected:
  Options realTime(bool paced) {
    Options o;
    o.realTimeAudio = paced;
    return o;
  }
  Display display;
  // Members initialise in declaration order, so display is built before the Program that receives
  // it.
  Program tone{display, realTime(GetParam())};
};

TEST_P(ToneProgram, ShowsItsColourPlaysItsToneAndExitsOnEnter) {
  // Taken before the start, so the wall time checked for the paced capture includes the startup.
  auto started = std::chrono::steady_clock::now();
  tone.start(TONE_PROGRAM);
  ASSERT_TRUE(tone.waitForLine("tone: playing", 30s));
  ASSERT_TRUE(tone.waitForScreen(allOrange, "the whole screen to be orange", 10s));
  // Read while the program runs, to be compared with the value read after it is reaped.
  const long peakRunning = tone.peakResidentKb();

  // Lets at least the 0.6 s of sound the checks below need pile up in the capture.
  std::this_thread::sleep_for(1500ms);
  ASSERT_TRUE(clickUntil(display, 300, 200,
                         [&](Millis t) { return tone.waitForLine("tone: click at 300 200", t); }));
  // The captured length at the click ends the window judged as tone; the window starts at 0.3 s.
  double playedUntil = tone.audio().seconds();

  ASSERT_TRUE(tapKeyUntil(display, XK_Return,
                          [&](Millis t) { return tone.waitForLine("tone: stopped", t); }));
  // In the paced case, silence is expected from 0.6 s after this point.
  double stoppedAt = tone.audio().seconds();
  EXPECT_EQ(tone.waitForExit(10s), 0) << tone.output();
  // Read from /proc while it ran, from its rusage once reaped: the same
  // program's peak in the same unit, though the kernel's per-CPU counts make
  // either a little off.
  const long peakEnded = tone.peakResidentKb();
  EXPECT_GT(peakRunning, 0);
  // The two peaks must agree within a factor of two either way.
  EXPECT_GT(peakEnded, peakRunning / 2);
  EXPECT_LT(peakEnded, peakRunning * 2);

  Audio audio = tone.audio();
  ASSERT_GT(playedUntil, 0.6) << "too little audio captured in " << tone.wavPath();
  EXPECT_GT(rms(audio, 0.3, playedUntil), 0.2);
  EXPECT_NEAR(dominantFrequency(audio, 0.3, playedUntil), kToneHz, 3);
  if (GetParam()) {  // paced: the silence after the stop is in the capture, at wall-clock speed
    EXPECT_LT(rms(audio, stoppedAt + 0.6, audio.seconds()), 0.01);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A paced capture cannot run more than 0.2 s ahead of the wall clock; an unpaced one could.
    EXPECT_LT(audio.seconds(), wall + 0.2);
  }
}

// The two parameter values give the instances Unpaced and Paced.
INSTANTIATE_TEST_SUITE_P(Audio, ToneProgram, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Paced" : "Unpaced";
                         });

class RunningTone : public testing::Test {
 protected:
  // Each test starts with the tone program already playing.
  void SetUp() override {
    tone.start(TONE_PROGRAM);
    ASSERT_TRUE(tone.waitForLine("tone: playing", 30s));
  }
  Display display;
  Program tone{display};
};

TEST_F(RunningTone, AHungProgramIsKilledAtItsTimeoutAndReported) {
  int status = 0;
  // The program waits for Enter, so the 300 ms wait fails. The failure text must include the
  // output seen, and the result is -1.
  EXPECT_NONFATAL_FAILURE(status = tone.waitForExit(300ms), "tone: playing");
  EXPECT_EQ(status, -1);
  EXPECT_FALSE(tone.running());
  EXPECT_GT(tone.peakResidentKb(), 0);  // kept from the kill's reaping
}

TEST_F(RunningTone, FailedWaitsReportWhatTheySaw) {
  auto line = tone.waitForLine("never printed", 200ms);
  auto pixel = tone.waitForPixel(10, 10, rgb565(0, 0, 255), 200ms);
  // Both waits fail; each report converts to false and carries the output and a screenshot path.
  for (const auto& report : {line, pixel}) {
    std::string text = report.message();
    EXPECT_FALSE(report);
    EXPECT_NE(text.find("tone: playing"), std::string::npos) << text;
    std::size_t shot = text.find("screenshot: ");
    ASSERT_NE(shot, std::string::npos) << text;
    // The path runs from just after the 12-character "screenshot: " to the end of that line.
    std::string picture = readFile(text.substr(shot + 12, text.find('\n', shot) - shot - 12));
    EXPECT_EQ(picture.substr(0, 24), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"
                                                 "\0\0\x04\0\0\0\x03\0",
                                                 24));  // 1024x768
  }
  EXPECT_NE(std::string(line.message()).find("\"never printed\""), std::string::npos);
  // The pixel report names the colour actually on screen, orange, not the blue it waited for.
  EXPECT_NE(std::string(pixel.message()).find(describeColour(kOrange)), std::string::npos);
}

TEST(Setup, FaultsNameWhatIsMissing) {
  Display display;
  Program program(display);
  try {
    program.start("./no-such-program");
    ADD_FAILURE() << "a missing program started";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("./no-such-program"), std::string::npos) << e.what();
  }

  std::string path = std::getenv("PATH");
  // With no Xvfb on PATH, the Display constructor must throw; PATH is restored afterwards for the
  // later tests.
  setenv("PATH", "/nonexistent", 1);
  try {
    Display without;
    ADD_FAILURE() << "a display started without Xvfb";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Xvfb not found"), std::string::npos) << e.what();
  }
  setenv("PATH", path.c_str(), 1);
}

// WAV files as ALSA's file device writes them from Allegro: a 44-byte header
// saying signed 16-bit, unsigned samples.
std::string wavOf(int rate, int channels, const std::vector<double>& frames) {
  // Writes the n low bytes of v, least significant first; for example, le(1024, 2) gives 0x00 then
  // 0x04.
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
  };
  std::string data;
  for (double v : frames)
    for (int c = 0; c < channels; ++c) data += le(static_cast<std::uint32_t>(32768 + 32767 * v), 2);
  // The RIFF size is the data plus the 36 header bytes after the first 8. Byte rate is rate ×
  // channels × 2 and block size is channels × 2.
  return "RIFF" + le(36 + data.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(channels, 2) +
         le(rate, 4) + le(rate * channels * 2, 4) + le(channels * 2, 2) + le(16, 2) + "data" +
         le(data.size(), 4) + data + "x";  // and half a frame still being written
}

TEST(Audio, LoudnessAndPitchOfCapturedWindows) {
  struct Case {
    const char* name;
    int rate, channels;
    double hz, amplitude;
    // For a sine wave this is the amplitude over √2: 0.1 gives 0.0707 and 0.9 gives 0.636.
    double rms;
  } cases[] = {
      {"silence", 44100, 2, 0, 0, 0},
      {"quiet low tone, stereo", 44100, 2, 220, 0.1, 0.0707},
      {"loud tone, mono", 22050, 1, 1000, 0.9, 0.636},
      {"high tone, 48 kHz", 48000, 2, 5000, 0.5, 0.354},
  };
  auto dir = std::filesystem::temp_directory_path();
  for (const Case& c : cases) {
    std::vector<double> frames(static_cast<std::size_t>(c.rate));  // one second
    for (std::size_t i = 0; i < frames.size(); ++i)
      frames[i] = c.amplitude * std::sin(2 * M_PI * c.hz * static_cast<double>(i) / c.rate);
    // The process id in the name keeps concurrent runs from sharing a file.
    auto path = dir / ("harness-audio-" + std::to_string(getpid()) + ".wav");
    writeFile(path, wavOf(c.rate, c.channels, frames));
    Audio audio = readWav(path);
    std::filesystem::remove(path);
    // Exactly one second is expected, so the trailing half frame must not count.
    EXPECT_NEAR(audio.seconds(), 1.0, 1e-6) << c.name;
    // Only the middle half second is judged, both for loudness and for pitch.
    EXPECT_NEAR(rms(audio, 0.25, 0.75), c.rms, 0.002) << c.name;
    if (c.hz > 0) {
      EXPECT_NEAR(dominantFrequency(audio, 0.25, 0.75), c.hz, 1.0) << c.name;
    }
  }
}

}  // namespace
