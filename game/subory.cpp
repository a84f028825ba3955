/*
 * Wraps Allegro's loaders so that a failed load prints its kind and path to the console and still
 * returns null.
 */
#include "subory.h"

#include <cstdio>

namespace {

template <class T>
T *ohlasChybu(T *nacitany, const char *druh, const char *cesta) {
  if (!nacitany) printf("%s %s sa neda nacitat\n", druh, cesta);
  return nacitany;
}

}  // namespace

BITMAP *nacitajBitmapu(const char *cesta) { return ohlasChybu(load_bitmap(cesta, nullptr), "Obrazok", cesta); }

SAMPLE *nacitajZvuk(const char *cesta) { return ohlasChybu(load_sample(cesta), "Zvuk", cesta); }
