// The standard text size of both programs' screens.
#pragma once

#include "layout.h"

// H / 36.923076 at extended precision: 20 at 768 rows.
inline int standardnePismo(int H) {
  return diel(H, 36.923076);
}
