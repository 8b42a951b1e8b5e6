#pragma once

#include <cstdint>

// One elimination round of the bracket ("Tableau" A..K), addressed by its
// position 1..11 in the order of the variant's table.
struct TDATableau {
  bool Paarweise = false;     // filled pairwise from source A; else seeded
  int32_t ErstesGefecht = 0;  // number of its first bout, 0 = position not in use
  int32_t QuelleA = 0;        // position of the first source, 0 = the DA seeding list
  int32_t AnzahlA = 0;
  bool SiegerA = false;
  int32_t QuelleB = 0;  // 0 = none
  int32_t AnzahlB = 0;
  bool SiegerB = false;
  int32_t AbPlatz = 0;  // first place of its losers, 0 = they go on into the repechage
  int32_t Gefechte = 0;
  bool Bereit = false;
  bool Komplett = false;
  char Buchstabe = 0;
  bool Verwendet = false;  // a tableau fed by this one is ready

  int32_t LetztesGefecht() const { return ErstesGefecht + Gefechte - 1; }
};
