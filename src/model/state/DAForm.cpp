/*
 * Maps the stored DirektA and HLauf values to bracket size, bracket variant and the title text,
 * folding a repechage the size does not offer into none.
 */
#include "model/state/DAForm.h"

// Size doubles per step: 1 gives 16, 3 gives 64 and 5 gives 256.
int32_t DAGroesseVon(int direktA) { return direktA >= 1 && direktA <= MaxDirektA ? 16 << (direktA - 1) : 0; }

int DirektAVon(int32_t groesse) {
  for (int d = 1; d <= MaxDirektA; ++d)
    if (DAGroesseVon(d) == groesse) return d;
  return 0;
}

bool HoffnungslaufMoeglich(int direktA, int hLauf) {
  return hLauf == 0 || (hLauf == 1 && direktA >= 1 && direktA <= 3) || (hLauf == 2 && direktA == 3);
}

int32_t DAArtVon(int direktA, int hLauf) {
  if (DAGroesseVon(direktA) == 0) return 0;
  if (!HoffnungslaufMoeglich(direktA, hLauf)) hLauf = 0;
  switch (direktA) {
    case 1:
    case 2:
      // Values: 1 gives 2 or 3, 2 gives 4 or 5, and 3 gives 6, 7 or 8 by repechage; 4 gives 9 and
      // 5 gives 10.
      return 2 * direktA + hLauf;
    case 3:
      return 6 + hLauf;
    default:
      return direktA + 5;
  }
}

std::string DASystemText(int direktA, int hLauf) {
  if (!HoffnungslaufMoeglich(direktA, hLauf)) hLauf = 0;
  // An unknown size prints as "0-er DA".
  std::string text = std::to_string(DAGroesseVon(direktA)) + "-er DA " + (hLauf != 0 ? "mit" : "ohne") + " Hoffnungslauf";
  // Only the repechage up to 32 adds " bis 32".
  return hLauf == 2 ? text + " bis 32" : text;
}
