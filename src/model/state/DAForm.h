#pragma once

#include <cstdint>
#include <string>

// The direct elimination as the competition file stores it: "DirektA" its size
// (1 = 16, 2 = 32, 3 = 64, 4 = 128, 5 = 256) and "HLauf" the repechage
// (1 = two lives down to the last eight, for 16, 32 and 64; 2 = two lives up
// to the 32, for 64 only).
inline constexpr int MaxDirektA = 5;

// The fencers of the first tableau; 0 for a value outside 1..5.
int32_t DAGroesseVon(int direktA);
// The "DirektA" value of a size; 0 for a size the program has no bracket of.
int DirektAVon(int32_t groesse);
// Whether the size offers that repechage.
bool HoffnungslaufMoeglich(int direktA, int hLauf);
// The bracket variant (DAArt, 2..10) of a size and repechage; 0 without a
// size. A repechage the size does not offer counts as none.
int32_t DAArtVon(int direktA, int hLauf);
// "64-er DA mit Hoffnungslauf bis 32" as the DA view's title shows it.
std::string DASystemText(int direktA, int hLauf);
