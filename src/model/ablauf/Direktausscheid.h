#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ablauf/Schritt.h"
#include "model/elimination/DABaum.h"

class TZustand;

// Stage steps of the direct elimination and its final.

// One confirmed bout of a tableau as its column shows it.
struct TDABestaetigung {
  int Nummer = 0;
  std::string Fechter1, Fechter2;
  std::string Ergebnis1, Ergebnis2;
};

// The results of tableau c go into "DA.txt": the bracket takes them over
// (places, refilled and cleared dependents) and the file is stored at once.
// When results entered in other tableaux would be cleared, the operator is
// asked first (VerlustText); his cancel leaves everything as it was and is
// not Ok without a message. Not Ok with a message when "DA.txt" could not be
// written; the results stay in memory. A result for a bout whose two fencers
// are not yet known is refused with a message, and nothing changes.
TSchritt DATableauBestaetigen(TZustand& z, TDABaum& baum, int c, TDASicht sicht,
                              const std::vector<TDABestaetigung>& gefechte);
// "Tableau E (Hoffnungslauf, 2. Runde): 8 Ergebnisse, Halbfinale: 1 Ergebnis werden gelöscht"
std::string VerlustText(const std::vector<TDAVerlust>& verluste, int32_t daArt);

// From the DA to its final ("--> &Finale") and back.
TSchritt ZumFinale(TZustand& z);
TSchritt ZumDA(TZustand& z);
