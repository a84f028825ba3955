// What the end-to-end tests of the menu's screens share: a launcher at
// 1024x768 with tone tracks in place of its music, the menu's click points,
// and where a colour shows on the screen.
#pragma once

#include <cstdint>
#include <string>

#include "harness.h"

// Click points at 1024x768: inside each label, and inside the facts hot zone.
constexpr int POPIS_X = 520;
constexpr int HIGH_SCORE_Y = 270 + 10;
constexpr int SOUNDTRACK_Y = 308 + 10;
constexpr int OPTIONS_Y = 346 + 10;
constexpr int CREDITS_Y = 384 + 10;
constexpr int FAKTY_X = 950, FAKTY_Y = 450;

// Pitches of the tone tracks that stand in for the music, each its own.
constexpr double MENU_HZ = 440;
constexpr double MIX1_HZ = 880;  // track 3
constexpr double RUTO_HZ = 660;  // the credits music, track 2

// Replaces the menu music, mix 1 and the credits music with long tones.
void nahradHudbu(harness::Program &program);

// Starts the launcher in English at 1024x768 (full screen) and waits for the
// menu, the pointer away from the labels.
void spustiMenu(harness::Display &display, harness::Program &program);

// Clicks a point of the menu until the screen it opens shows `ucinok`, and
// moves the pointer away again.
testing::AssertionResult klikni(harness::Display &display, int x, int y,
                                const harness::Effect &ucinok);

// Holds `kluc` until the menu is back on the screen.
testing::AssertionResult vratSa(harness::Display &display, harness::Program &program,
                                unsigned long kluc = XK_Escape);

// The columns of a band of rows [od, po] holding exactly `farba`.
struct Rozsah {
  int od = -1, po = -1;  // -1: nowhere
  bool najdeny() const { return od >= 0; }
};
Rozsah rozsahFarby(const harness::Image &obraz, int od, int po, std::uint16_t farba);

// A band of rows shows the colour somewhere.
testing::AssertionResult cakajNaFarbu(harness::Program &program, int od, int po,
                                      std::uint16_t farba, const std::string &co,
                                      harness::Millis timeout);

// A band of rows shows the colour, as an input's effect.
harness::Effect ukazeFarbu(harness::Program &program, int od, int po, std::uint16_t farba,
                           const std::string &co);

// After waiting `po`, the last second of captured sound is the tone `hz`
// (within two percent), or silence for hz 0.
testing::AssertionResult znie(harness::Program &program, double hz, harness::Millis po);
// Waits until the last second of sound is the tone `hz`, as znie tells it.
testing::AssertionResult zaznie(harness::Program &program, double hz, harness::Millis timeout);
