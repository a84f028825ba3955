/*
 * Gives a millisecond clock on steady_clock and a spin wait that polls it until a deadline.
 */
#include "sleep.h"

#include <chrono>

namespace cakanie {

long long hodiny() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleep(unsigned int ms) {
  long long koniec = hodiny() + ms;
  while (hodiny() < koniec) {
  }
}

}  // namespace cakanie
