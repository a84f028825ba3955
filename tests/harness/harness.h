// End-to-end test harness: runs a real program under its own Xvfb, drives it
// with XTest keys and mouse, reads the screen with XGetImage and the sound it
// played from an ALSA capture file.
//
// Typical test (one Display per test: ctest runs every test in its own
// process, so each test has its own X server; declare the Display before the
// Program so the program is stopped before its server):
//
//   using namespace std::chrono_literals;      // 10s, 150ms
//   harness::Display display;                  // own Xvfb, 1024x768x16
//   harness::Program game(display);            // fresh copy of the run folder
//   harness::writeFile(game.dir() / "cfg/menu.cfg", "...");
//   game.start("./levels");
//   ASSERT_TRUE(game.waitForLine("some console line", 10s));
//   ASSERT_TRUE(game.waitForPixel(512, 384, harness::rgb565(0, 0, 255), 5s));
//   // An input waits for its effect and is given again when it was missed:
//   ASSERT_TRUE(harness::tapKeyUntil(display, XK_Return, [&](harness::Millis t) {
//     return game.waitForLine("the next screen's line", t);
//   }));
//   EXPECT_EQ(game.waitForExit(5s), 0);
//   EXPECT_GT(harness::rms(game.audio(), 0.5, 1.5), 0.05);
//
// Waits return testing::AssertionResult: on failure its message says what was
// awaited and what was seen last (console tail, pixel value, a screenshot
// saved in the program's temporary folder, which is then kept).
// Setup faults (no Xvfb, no run folder, a program that cannot start) throw
// harness::Error with one line naming the thing at fault.
#pragma once

#include <gtest/gtest.h>
#include <X11/keysym.h>  // XK_Return, XK_Escape, ... for the key functions

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace harness {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// A setup fault that stops the test: the message names what failed.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 16-bit 5-6-5 value of a colour, as makecol(r, g, b) gives at depth 16.
constexpr std::uint16_t rgb565(int r, int g, int b) {
  return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// "0xf800 (248,0,0)": a pixel value as a report shows it.
std::string describeColour(std::uint16_t pixel);

// A rectangle of the screen in 5-6-5 pixels; coordinates are screen coordinates.
struct Image {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<std::uint16_t> pixels;  // row by row

  std::uint16_t at(int screenX, int screenY) const;
  bool contains(int screenX, int screenY) const;
  // Writes a PNG picture.
  void save(const std::filesystem::path& path) const;
};

// Its own Xvfb (1024x768, depth 16, a free display number from -displayfd),
// stopped by its process id on destruction, with one X connection for input
// and screen reads.
class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  const std::string& name() const { return name_; }  // ":N", the DISPLAY value

  // Keys by X keysym (XK_Return, XK_Left, XK_a ...). Allegro programs poll the
  // key array, so a press must last several polls: holdKey's default does.
  void keyDown(unsigned long keysym);
  void keyUp(unsigned long keysym);
  void holdKey(unsigned long keysym, Millis duration = 150ms);

  // Moves the pointer to (x, y), arriving from a neighbouring pixel: Allegro
  // ignores the motion that comes as its window appears, a second one counts.
  void moveMouse(int x, int y);
  void buttonDown(int button = 1);  // 1 left, 2 middle, 3 right
  void buttonUp(int button = 1);
  // Moves to (x, y), presses, holds, releases.
  void click(int x, int y, int button = 1, Millis hold = 100ms);

  // A top-level window shown on the screen: its origin and size.
  struct Window {
    int x, y, width, height;
  };
  std::vector<Window> windows();

  std::uint16_t pixel(int x, int y);
  Image capture(int x, int y, int width, int height);
  Image captureScreen();
  void saveScreenshot(const std::filesystem::path& path);

 private:
  struct Server;
  std::unique_ptr<Server> server_;
  std::string name_;
};

// Captured audio: interleaved samples scaled to -1..1. The capture's header
// says signed 16-bit but Allegro writes unsigned samples; they are read as
// unsigned (silence 32768).
struct Audio {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;

  double seconds() const;
};

// What a program is started with besides its path and arguments.
struct Options {
  // The folder copied as the working folder; by default the build's run folder.
  std::filesystem::path runDir;
  // Paces the captured audio to real time, so the program's sound runs by
  // the clock as a player hears it; unpaced, Allegro's mixer runs about 2.3
  // times faster than the clock and WAV time and wall time differ. Paced,
  // the capture trails what the program just did by its sound buffer (about
  // 0.3 s): audio().seconds() read at an event marks a moment a little
  // before the sound of that event.
  bool realTimeAudio = true;
  // Extra environment variables for the program.
  std::vector<std::pair<std::string, std::string>> env;
};

// One program run in a fresh temporary copy of the run folder, HOME set to a
// temporary folder whose .asoundrc sends ALSA's default device to a WAV file,
// DISPLAY set to the Display. Output (stdout and stderr, line-buffered through
// a terminal) is collected. The destructor kills the program and everything
// it started; the temporary folder is removed unless the test has failed.
class Program {
 public:
  explicit Program(Display& display, Options options = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The working copy of the run folder: read and write files here before and
  // after a run.
  const std::filesystem::path& dir() const { return dir_; }
  const std::filesystem::path& home() const { return home_; }
  const std::filesystem::path& wavPath() const { return wav_; }

  // Starts a program: "./levels" runs from dir(); an absolute path runs any
  // executable, still with dir() as the working folder.
  void start(const std::string& path, const std::vector<std::string>& args = {});
  bool running();

  // Waits for an output line containing text. Each match is consumed: the
  // next wait looks only at lines after it.
  testing::AssertionResult waitForLine(const std::string& text, Millis timeout);
  // Everything the program has printed so far.
  std::string output() const;

  // Waits for a file of dir() to hold exactly `text`.
  testing::AssertionResult waitForFile(const std::filesystem::path& file, const std::string& text,
                                       Millis timeout);

  // Waits for the pixel at (x, y) to equal colour (or to satisfy a condition
  // described by what), or for a condition on the whole screen.
  testing::AssertionResult waitForPixel(int x, int y, std::uint16_t colour, Millis timeout);
  testing::AssertionResult waitForPixel(int x, int y, std::function<bool(std::uint16_t)> test,
                                        const std::string& what, Millis timeout);
  testing::AssertionResult waitForScreen(std::function<bool(const Image&)> test,
                                         const std::string& what, Millis timeout);

  // Waits for the program to end and returns its exit code (128 + signal if
  // a signal ended it). A program still running at the timeout is killed,
  // the timeout is reported as a test failure and -1 is returned.
  int waitForExit(Millis timeout);

  // The program's peak resident memory in KiB: its VmHWM while it runs, the
  // ru_maxrss of its end once reaped; -1 before it starts.
  long peakResidentKb();

  // Saves a screenshot into the temporary folder (kept when the test fails)
  // and returns its path.
  std::filesystem::path screenshot(const std::string& label);

  // The captured audio so far (see Audio). Each opening of the sound device
  // starts the capture anew: after a hand-over from one program to the
  // next, it holds the sound of the one that opened the device last.
  Audio audio() const;

 private:
  struct Run;
  testing::AssertionResult waitForCapture(int x, int y, int width, int height,
                                          const std::function<bool(const Image&)>& test,
                                          const std::string& what, Millis timeout);
  testing::AssertionResult failure(const std::string& awaited, const std::string& seen);

  Display& display_;
  std::unique_ptr<Run> run_;
  std::filesystem::path dir_, home_, wav_;
};

// A wait for what an input does, given how long it may take.
using Effect = std::function<testing::AssertionResult(Millis)>;

// How long an input's effect is awaited before the input is given again: long
// enough that an effect which merely came late on a loaded machine is seen
// first, so no input is acted on twice.
constexpr Millis kPatience = 15s;
constexpr int kAttempts = 3;

// Gives an input until its effect shows: `press` begins it, the effect is
// awaited up to `patience`, then `release` (if any) ends it; a missed input
// is given again, `attempts` times in all. A program that polls keys or the
// button sees an input held this way even when the machine keeps it from
// polling for a while.
testing::AssertionResult giveUntilSeen(const std::function<void()>& press, const Effect& effect,
                                       const std::function<void()>& release = {},
                                       Millis patience = kPatience, int attempts = kAttempts);

// A key held down until its effect shows.
testing::AssertionResult holdKeyUntil(Display& display, unsigned long keysym, const Effect& effect,
                                      Millis patience = kPatience);
// A key held about as long as a player taps it, tapped again when its effect
// does not show: for a key that repeats its action while held.
testing::AssertionResult tapKeyUntil(Display& display, unsigned long keysym, const Effect& effect,
                                     Millis patience = kPatience);
// The button pressed at (x, y) and held until its effect shows: for a screen
// that draws without pause and can miss a short press, and that does not
// act on a button still held when it ends.
testing::AssertionResult holdButtonUntil(Display& display, int x, int y, const Effect& effect,
                                         Millis patience = kPatience);
// A click at (x, y), released at once (the next screen must not see the button
// held), repeated when its effect does not show.
testing::AssertionResult clickUntil(Display& display, int x, int y, const Effect& effect,
                                    Millis patience = kPatience);

// Reads a WAV written by ALSA's file device, also while it is still growing.
Audio readWav(const std::filesystem::path& path);

// Root-mean-square level (0 silence, about 0.7 a full-scale sine) of the
// window [from, to) seconds, all channels together.
double rms(const Audio& audio, double from, double to);
// The strongest frequency in Hz of the window [from, to) seconds (channels
// mixed): enough to tell a tone's pitch.
double dominantFrequency(const Audio& audio, double from, double to);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace harness
