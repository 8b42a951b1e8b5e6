/*
 * Collects the participants whose final place is above zero and stable-sorts them by that place,
 * breaking ties with the German name order of VglName.
 */
#include "model/participants/Endstand.h"

#include <algorithm>

#include "model/participants/Vergleiche.h"
#include "model/state/Zustand.h"

std::vector<const TTeiln*> Endstand(const TZustand& z) {
  std::vector<const TTeiln*> platziert;
  for (const auto& t : z.TeilnListe)
    if (t->EndPlatz > 0) platziert.push_back(t.get());
  std::stable_sort(platziert.begin(), platziert.end(), [](const TTeiln* a, const TTeiln* b) {
    if (a->EndPlatz != b->EndPlatz) return a->EndPlatz < b->EndPlatz;
    return VglName(*a, *b) < 0;
  });
  return platziert;
}
