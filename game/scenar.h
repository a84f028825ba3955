// The mission script's data: the commander's four briefings and the enemies
// of each mission.
#pragma once

#include "spravca.h"

extern const char *const kUvitanie;    // before mission 1
extern const char *const kPoPrvej;     // after mission 1, before the shop
extern const char *const kPredDruhou;  // before mission 2
extern const char *const kNaKoniec;    // after mission 2

constexpr int VELKOST_FLOTILY = 5;

// Mission 1's lone enemy.
void prvaMisiaNepriatel(Spravca &s);
// One ship (0 to VELKOST_FLOTILY - 1) of mission 2's fleet, 1024 pixels
// beyond the right edge.
void pridajLodFlotily(Spravca &s, int ktora);
// Mission 2's whole fleet.
void druhaMisiaNepriatelia(Spravca &s);
