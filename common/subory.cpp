/*
 * Wraps the Allegro and AllegroFont loaders so that each failed path is reported once, and screens
 * pictures with overHlavicku before Allegro reads them.
 */
#include "subory.h"

#include <cstdio>
#include <set>
#include <string>

#include "hlavicka.h"

namespace {

template <class T>
T *ohlasChybu(T *nacitany, const char *druh, const char *cesta) {
  // Each instantiation has its own set, so BITMAP, SAMPLE and ALFONT_FONT failures are remembered
  // separately, even for the same path.
  static std::set<std::string> nahlasene;
  if (!nacitany && nahlasene.insert(cesta).second) printf("%s %s sa neda nacitat\n", druh, cesta);
  return nacitany;
}

}  // namespace

BITMAP *nacitajBitmapu(const char *cesta) {
  return ohlasChybu(overHlavicku(cesta) ? load_bitmap(cesta, nullptr) : nullptr, "Obrazok", cesta);
}

SAMPLE *nacitajZvuk(const char *cesta) {
  return ohlasChybu(load_sample(cesta), "Zvuk", cesta);
}

ALFONT_FONT *nacitajPismo(const char *cesta) {
  return ohlasChybu(alfont_load_font(cesta), "Pismo", cesta);
}

Pismo nacitajPismo(const char *cesta, int velkost) {
  Pismo pismo(nacitajPismo(cesta));
  alfont_set_font_size(pismo.get(), velkost);
  return pismo;
}
