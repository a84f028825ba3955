/*
 * Defines the screen-size globals and reads both settings files with fscanf.
 */
#include "config.h"

#include <cstdio>

int width = 0;
int height = 0;
int i = 0;
bool fullscreen = false;

namespace {

bool pouzitelnyRozmer(int rozmer) {
  return rozmer >= 1 && rozmer <= NAJVACSI_ROZMER;
}

}  // namespace

FILE *otvorNaZapis(const char *subor) {
  FILE *f = fopen(subor, "w");
  if (!f) printf("Subor %s sa neda zapisat\n", subor);
  return f;
}

bool GetResolution() {
  FILE *subor = fopen(MENU_CFG, "r");
  if (!subor) return false;
  // With the "%d\n%d\n%d" format, a file holding 1024 and 768 and no third line gives 2.
  int precitane = fscanf(subor, "%d\n%d\n%d", &width, &height, &i);
  fclose(subor);
  // A missing or different third value leaves fullscreen unchanged.
  if (precitane >= 3 && i == 1) fullscreen = true;
  return precitane >= 2 && pouzitelnyRozmer(width) && pouzitelnyRozmer(height);
}

std::optional<int> GetLanguage() {
  printf("Choosing language...\n");
  FILE *subor = fopen(LANGUAGE_CFG, "r");
  if (!subor) return std::nullopt;
  int jazyk = 0;
  int precitane = fscanf(subor, "%d", &jazyk);
  fclose(subor);
  // An empty file makes fscanf return EOF, which counts as no number.
  if (precitane != 1) return std::nullopt;
  printf("Language sucesfully chosen!\n");
  return jazyk;
}
