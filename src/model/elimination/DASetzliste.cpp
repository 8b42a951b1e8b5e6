/*
 * Turns ranking rows into DA seeding-list entries and finds a fencer's place in such a list.
 */
#include "model/elimination/DASetzliste.h"

TPoolEintrag SetzlistenEintrag(const TAufAb& zeile, int32_t platz) {
  TPoolEintrag e;
  // Assigns only the TWertung base of e from zeile; the ID is copied separately on the next line.
  static_cast<TWertung&>(e) = zeile;
  e.ID = zeile.ID;
  e.Ausgewertet = true;
  e.Platz = platz;
  return e;
}

int32_t SetzlistenRang(const TTableau& setzliste, std::string_view id) {
  if (id.empty()) return 0;
  for (const auto& eintrag : setzliste)
    if (eintrag.ID == id) return eintrag.Platz;
  return 0;
}
