/*
 * Sets up the launcher for the screen tests and gives them their checks. nahradHudbu swaps the
 * music for tones and spustiMenu brings the menu up; klikni and vratSa then move between screens.
 * rozsahFarby, cakajNaFarbu and ukazeFarbu find a colour on the screen, and znie and zaznie listen
 * to the captured sound.
 */
#include "screens_support.h"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "launcher_support.h"
#include "tone.h"

using namespace std::chrono_literals;

// Each track becomes a 90-second mono tone at its own pitch, so znie can tell which one is
// playing.
void nahradHudbu(harness::Program &program) {
  const struct {
    const char *subor;
    double hz;
  } tony[] = {{"sfx/music/menu.mp3", MENU_HZ},
              {"sfx/music/mix1.mp3", MIX1_HZ},
              {"sfx/credits/ruto.mp3", RUTO_HZ}};
  for (const auto &t : tony)
    writeFile((program.dir() / t.subor).string(), toneMp3({t.hz, 90, 44100, 1, 64}));
}

// After the menu appears, the pointer is moved off the labels and left there for 300 ms, so the
// tests start with no label hovered.
void spustiMenu(harness::Display &display, harness::Program &program) {
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  program.start("./Dravunel");
  ASSERT_TRUE(preskocIntro(display, program));
  ASSERT_TRUE(cakajNaMenu(program, 10s));
  display.moveMouse(100, 100);
  std::this_thread::sleep_for(300ms);
}

// The pointer is moved away even when no effect was seen, so a hovered label does not colour later
// captures.
testing::AssertionResult klikni(harness::Display &display, int x, int y,
                                const harness::Effect &ucinok) {
  testing::AssertionResult otvorene = harness::clickUntil(display, x, y, ucinok);
  display.moveMouse(100, 100);
  return otvorene;
}

testing::AssertionResult vratSa(harness::Display &display, harness::Program &program,
                                unsigned long kluc) {
  return harness::holdKeyUntil(
      display, kluc, [&program](harness::Millis cas) { return cakajNaMenu(program, cas); });
}

// Both row bounds are inclusive, so 149 to 169 scans 21 rows. od keeps the leftmost matching
// column and po the rightmost; for matches at 600 and then 562, od is 562 and po is 600.
Rozsah rozsahFarby(const harness::Image &obraz, int od, int po, std::uint16_t farba) {
  Rozsah r;
  for (int y = od; y <= po; y++)
    for (int x = 0; x < obraz.width; x++)
      if (obraz.at(x, y) == farba) {
        if (!r.najdeny() || x < r.od) r.od = x;
        if (x > r.po) r.po = x;
      }
  return r;
}

testing::AssertionResult cakajNaFarbu(harness::Program &program, int od, int po,
                                      std::uint16_t farba, const std::string &co,
                                      harness::Millis timeout) {
  return program.waitForScreen(
      [&](const harness::Image &obraz) { return rozsahFarby(obraz, od, po, farba).najdeny(); }, co,
      timeout);
}

harness::Effect ukazeFarbu(harness::Program &program, int od, int po, std::uint16_t farba,
                           const std::string &co) {
  // program is captured by reference and must outlive the effect. The rest is copied, so the
  // effect stays valid after this call returns.
  return [&program, od, po, farba, co](harness::Millis cas) {
    return cakajNaFarbu(program, od, po, farba, co, cas);
  };
}

// Only the last second of all captured sound counts. Silence means rms below 0.005. A tone needs
// rms above 0.01 and a pitch within 2%, so 440 Hz accepts 431.2 to 448.8.
testing::AssertionResult znie(harness::Program &program, double hz, harness::Millis po) {
  std::this_thread::sleep_for(po);
  const harness::Audio zvuk = program.audio();
  const double koniec = zvuk.seconds();
  const double hlasitost = harness::rms(zvuk, koniec - 1.0, koniec);
  const double vyska = harness::dominantFrequency(zvuk, koniec - 1.0, koniec);
  const bool ok =
      hz == 0 ? hlasitost < 0.005 : hlasitost > 0.01 && std::fabs(vyska - hz) < hz * 0.02;
  if (ok) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "expected " << (hz == 0 ? "silence" : std::to_string(hz) + " Hz") << ", heard " << vyska
         << " Hz at rms " << hlasitost;
}

// Checks at once, then every 200 ms until the deadline, and returns the last result so a failure
// shows what was heard last.
testing::AssertionResult zaznie(harness::Program &program, double hz, harness::Millis timeout) {
  const auto koniec = std::chrono::steady_clock::now() + timeout;
  testing::AssertionResult tak = znie(program, hz, 0ms);
  while (!tak && std::chrono::steady_clock::now() < koniec) tak = znie(program, hz, 200ms);
  return tak;
}
