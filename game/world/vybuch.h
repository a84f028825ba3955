// The explosion: a growing ring whose Health counts its remaining steps and
// whose Max_health is its blast radius.
#pragma once

#include "objekt.h"

class Vybuch1 : public Objekt {
 public:
  Vybuch1();
  void Nakresli() override;
};
