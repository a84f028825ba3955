#include "nepriatelia.h"

#include "subory.h"

Nepr1::Nepr1() {
  Reload = 500;
  Prebijanie = 0;
  Otacanie = 0.1;
  Obrazok = nacitajBitmapu("gfx/submarine/nepriatel.tga");
}

void Nepr1::Nakresli() {
  // Drawn pointing left; the 50x25 image centred on the position.
  kresliOtoceny(448, static_cast<int>(Px) - 25, static_cast<int>(Py - 12.5));
}
