#pragma once

#include <cstdint>

#include "model/elimination/DAVarianten.h"

// One elimination round of the bracket ("Tableau" A..K), addressed by its
// position 1..11 in the order of the variant's table.
// Its row of the variant says how it is fed: pairwise from source A or seeded,
// source position 0 = the DA seeding list, source B 0 = none, first place of
// its losers 0 = they go on into the repechage.
struct TDATableau : TDAZeile {
  int32_t ErstesGefecht = 0;  // number of its first bout, 0 = position not in use
  int32_t Gefechte = 0;
  bool Bereit = false;
  bool Komplett = false;
  bool Verwendet = false;  // a tableau fed by this one is ready

  int32_t LetztesGefecht() const { return ErstesGefecht + Gefechte - 1; }
};
