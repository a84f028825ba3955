// What is fired: the player's homing torpedo, the decoy, the enemy's homing
// torpedo and the machine-gun bullet.
#pragma once

#include "objekt.h"

class Strela1 : public Objekt {
 public:
  Strela1();
  void Nakresli() override;
};

class Strela2 : public Objekt {
 public:
  Strela2();
  void Nakresli() override;
};

class Strela3 : public Objekt {
 public:
  Strela3();
  void Nakresli() override;
};

class Strela4 : public Objekt {
 public:
  Strela4();
  void Nakresli() override;
};
