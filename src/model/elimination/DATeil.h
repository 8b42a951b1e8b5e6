#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/elimination/DATableau.h"

// A tableau of more than 16 bouts is shown and entered in parts of 16 (two
// columns of eight), the most a screen of 768 lines shows readably.
inline constexpr int32_t DATeilGefechte = 16;

// The parts of a tableau of that many bouts; 1 for an empty one.
int DATeile(int32_t gefechte);

// Part `teil` (from 0) of a tableau: the number of its first bout and how
// many bouts it has; none for a part the tableau lacks.
struct TDATeil {
  int32_t Erstes = 0;
  int32_t Anzahl = 0;
  bool operator==(const TDATeil&) const = default;
};
TDATeil DATeilVon(const TDATableau& tableau, int teil);

// Where the winners or the losers of some bouts go on: the tableau's letter
// and the bouts they may meet in: those a pairwise tableau gives them, every
// bout of a seeded one, whose pairings the seeding decides.
struct TDAZiel {
  char Buchstabe = 0;
  bool Sieger = false;
  bool Gesetzt = false;
  int32_t Von = 0;
  int32_t Bis = 0;
  bool operator==(const TDAZiel&) const = default;
};
// The ways on of bouts von..bis (numbers of the whole bracket) of the tableau
// with that letter, the final tableaux included ("J" whatever the setting),
// winners first; none where they fence no more.
std::vector<TDAZiel> DATeilZiele(int32_t daArt, char buchstabe, int32_t von, int32_t bis);
// "Sieger → Tableau M, Gefechte 145–152 · Verlierer → Tableau O".
std::string DAZielText(const std::vector<TDAZiel>& ziele);
