// The game's way from its start to the first shop, driven without a plan:
// every key held at once sinks mission 1's only enemy with the blasts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

// The top of the sea at (5, 150): drawn, not loaded, so it shows even when
// every picture is damaged.
constexpr std::uint16_t MORE = harness::rgb565(62, 17, 255);

// The shop at 1024x768: the corners of its CONTINUE box, grey until hovered.
constexpr int POKRACUJ_X1 = 352, POKRACUJ_Y1 = 517, POKRACUJ_X2 = 671, POKRACUJ_Y2 = 562;
bool jeObchod(const harness::Image &obraz);
bool jeMore(const harness::Image &obraz);

// Every key of a usual keyboard, modifiers and keypad included; the second
// form leaves out both Enter keys, which end a briefing.
std::vector<unsigned long> vsetkyKlavesy();
std::vector<unsigned long> vsetkyKlavesyOkremEnteru();

// Holds the keys for ten seconds, all at once.
void drzVsetky(harness::Display &display, const std::vector<unsigned long> &klavesy);

// Holds Enter until the screen after the briefing shows.
testing::AssertionResult preskocBriefing(harness::Display &display, harness::Program &hra,
                                         std::function<bool(const harness::Image &)> dalsia,
                                         const std::string &co);

// In the mission, every key held: the first enemy gone, the next briefing
// on the screen.
testing::AssertionResult dobiMisiu(harness::Display &display, harness::Program &hra);
