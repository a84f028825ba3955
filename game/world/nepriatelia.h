// The enemy submarine.
#pragma once

#include "objekt.h"

class Nepr1 : public Objekt {
 public:
  Nepr1();
  void Nakresli() override;
};
