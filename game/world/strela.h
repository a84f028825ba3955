// What is fired: the player's homing torpedo, the decoy, the enemy's homing
// torpedo and the machine-gun bullet.
#pragma once

#include "objekt.h"

// The homing torpedo, the player's and the enemy's alike but for their
// reload, turn rate and acceleration: the same sprite, drawn the same way.
class Torpedo : public Objekt {
 public:
  void Nakresli() override;

 protected:
  Torpedo(int reload, double otacanie, double zrychlenie);
};

class Strela1 : public Torpedo {
 public:
  Strela1();
};

class Strela2 : public Objekt {
 public:
  Strela2();
  void Nakresli() override;
};

class Strela3 : public Torpedo {
 public:
  Strela3();
};

class Strela4 : public Objekt {
 public:
  Strela4();
  void Nakresli() override;
};
