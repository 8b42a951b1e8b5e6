#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/Zustand.h"

// The ranking of a pool pass across all its pools.

// Ranks every starter of the pass by the figures of his pool entry, appends
// each place to the entry and stores the pool file of the stage. False when
// the file could not be written; true without writing for a pass without starters.
bool BildeAufAbsteiger(TZustand& z);
// BildeAufAbsteiger, and the pool file stored even when no starter is left.
bool PoolsSpeichern(TZustand& z);

// The rows of a pass's pools with the places their entries carry (0 when none),
// in the order every ranking shows them (VglPlatz); equal rows in pool order.
std::vector<TAufAb> Rangfolge(const std::vector<TTableau>& pools);
// Rangfolge of the current pools into AufAbListe.
void AufAbAusTableaus(TZustand& z);

// Position of the first row of the first tie among the first AnzAuf + 1 rows,
// or -1. AufAbListe must be in place order.
int FindeKonflikte(const TZustand& z);

struct TLosGruppe {
  int Position = 0;  // first row of the tie in AufAbListe
  int Platz = 0;     // the place the tied rows share
  int Anzahl = 0;    // rows in the tie
};
// The first tie that a lot draw must settle, if any.
std::optional<TLosGruppe> LosGruppe(const TZustand& z);
// Of the `offen` rows still tied, the one at offset j gets the worst place
// still open; the list is sorted by place again, so the rest stay together.
void LosPlatzVergeben(TZustand& z, const TLosGruppe& gruppe, int offen, int j);

// Writes the places of the rows [von, bis) back into their pool entries and
// stores the pool file. False when it could not be written.
bool PlaetzeInTableaus(TZustand& z, int von, int bis);
