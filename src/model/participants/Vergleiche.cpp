/*
 * Three-way comparators for the participant columns. Numeric keys give -1, 0 or 1, and names give
 * whatever VergleicheDeutsch returns, surname first and first name only on a tie.
 */
#include "model/participants/Vergleiche.h"

#include <limits>

#include "model/state/Texte.h"

namespace {

// Comparing instead of subtracting keeps extreme values from overflowing.
int Unterschied(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int32_t RLSchluessel(int32_t rl) { return rl == 0 ? std::numeric_limits<int32_t>::max() : rl; }

}  // namespace

int VglAnwesend(const TTeiln& a, const TTeiln& b) { return Unterschied(a.Anwesend, b.Anwesend); }

int VglSNR(const TTeiln& a, const TTeiln& b) { return Unterschied(a.SNR, b.SNR); }

int VglName(const TTeiln& a, const TTeiln& b) { return VglNamen(a.Name, a.Vorname, b.Name, b.Vorname); }

int VglNamen(std::string_view nameA, std::string_view vornameA, std::string_view nameB, std::string_view vornameB) {
  int name = VergleicheDeutsch(nameA, nameB);
  return name != 0 ? name : VergleicheDeutsch(vornameA, vornameB);
}

int VglRL(const TTeiln& a, const TTeiln& b) { return Unterschied(RLSchluessel(a.RLPlatz), RLSchluessel(b.RLPlatz)); }
