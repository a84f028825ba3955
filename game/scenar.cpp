// The mission script's data: the commander's briefings and the enemy fleets.
#include "scenar.h"

const char *const kUvitanie =
    "Vitaj na palube!!!\n\nVolam sa Velmor Quellan, a ododneska som tvojim\nnadriadenym.Budes "
    "plnit moje rozkazy,\na odmenou ti bude skvely pocit\nze si sluzil pod mojim velenim.\n\n"
    "Zverime ti do ruk najmodernejsiu\ndnesnu ponorku so skusenou posadkou,\na ty nam predvedies, "
    "co vies.\n\nTvojou prvou uloho bude znicit\nnepriatelsku ponorku.\n\nVela stastia!";
const char *const kPoPrvej =
    "VYNIKAJUCE!!!\n\nTeraz ta zavediem do obchodu,\nkde si za utrzene financie nakupis "
    "torpeda\na navnady, pretoze vedz, ze vlada ta \nzasobovat nebude.Od nej dostanes\nakurat "
    "100$ za kazdu ponorku,\nktoru znicis.\n\nHor sa nakupovat!!!";
const char *const kPredDruhou =
    "Vitam ta na dalsej misii!!!\n\nTvoj minuly vykon bol tak ohromujuci,\nze sa nasi nepriatelia "
    "rozhodli\ndostat ta za kazdu cenu.\n\nZ nasich tajnych zdrojov vieme,\nze sa na teba plavi "
    "pat-clenna flotila\nroznych druhov ponoriek.\nNiekolko rychlych,slabsich,\nale aj zopar "
    "tazko ozbrojenych,\nnalozenych vybusninami.\n\nPozor na ne!!!";
const char *const kNaKoniec = "Neskutocne!!!\n\nSkvela praca!!!";

namespace {

// One row of mission 2's fleet: the starting height, a speed passed as both speed arguments, a
// health passed as both health arguments, and the last argument of Pridaj.
struct Nepriatel {
  double py, rychlost;
  int zdravie, vybuch;
};

// Heights step by 100 from 100 to 500. The fast ships (1.0) carry 1000 health and 50, the slow
// ones (0.3) 2000 and 200, and the middle one 0.5, 1500 and 100.
const Nepriatel flotila[VELKOST_FLOTILY] = {
    {100, 1.0, 1000, 50},  {200, 0.3, 2000, 200}, {300, 0.5, 1500, 100},
    {400, 0.3, 2000, 200}, {500, 1.0, 1000, 50},
};

}  // namespace

void prvaMisiaNepriatel(Spravca &s) {
  // Starts at x 1024, the right edge of the 1024-wide playfield, at y 384.
  s.Pridaj(TypNepr1, 1024, 384, 0.3, 0.3, 270, 1500, 1500, 0.2, 100);
}

// ktora indexes flotila without a check, so it must lie in 0 to VELKOST_FLOTILY - 1.
void pridajLodFlotily(Spravca &s, int ktora) {
  const Nepriatel &n = flotila[ktora];
  s.Pridaj(TypNepr1, 2048, n.py, n.rychlost, n.rychlost, 270, n.zdravie, n.zdravie, 0.2, n.vybuch);
}

void druhaMisiaNepriatelia(Spravca &s) {
  for (int ktora = 0; ktora < VELKOST_FLOTILY; ktora++) pridajLodFlotily(s, ktora);
}
