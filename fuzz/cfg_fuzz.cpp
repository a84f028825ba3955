// The launcher's settings readers given arbitrary file contents: the same
// bytes stand in for cfg/menu.cfg, cfg/language.cfg, cfg/score.cfg and
// cfg/credits.cfg, and what each reader hands on must be usable.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <cstring>

#include "config.h"
#include "credits.h"
#include "fuzz_support.h"
#include "high_score.h"
#include "texts.h"

namespace {

constexpr int VYSKA = 768;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

void citajRozlisenie() {
  if (!GetResolution()) return;
  check(width >= 1 && width <= NAJVACSI_ROZMER);
  check(height >= 1 && height <= NAJVACSI_ROZMER);
}

void citajJazyk() {
  const std::optional<int> jazyk = GetLanguage();
  if (!jazyk) return;
  SetLanguage(*jazyk);
  for (const char *text : {s1, s2, s4, s5, s6, s7, s10}) check(strlen(text) < POPIS_DLZKA);
  for (const char *text : {s8, s9}) check(strlen(text) < SKORE_TEXT_DLZKA);
}

void citajSkore() {
  const NajlepsiCas cas = citajNajlepsiCas(SCORE_CFG);
  check(cas.sekundy > -60 && cas.sekundy < 60);
}

// The credits the values give must scroll: every line's start row and its
// end test are computed without overflow (UBSan stops on one).
void citajTitulky() {
  const NastavenieTitulkov n = citajNastavenieTitulkov(CREDITS_CFG);
  check(n.pismo >= 1 && n.pismo <= 1024);
  const RozlozenieTitulkov r = rozlozenieTitulkov(VYSKA, n.pismo);
  Titulky titulky = postavTitulky(VYSKA, r.riadok);
  posunTitulky(titulky, r.krok);
  dobehli(titulky, n.pismo);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  workInTempFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  for (const char *subor : {MENU_CFG, LANGUAGE_CFG, SCORE_CFG, CREDITS_CFG})
    writeFile(subor, data, size);
  citajRozlisenie();
  citajJazyk();
  citajSkore();
  citajTitulky();
  return 0;
}
