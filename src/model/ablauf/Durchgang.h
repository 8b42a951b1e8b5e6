#pragma once

#include "model/ablauf/Schritt.h"

class TBlatt;
class TZustand;
struct TLosGruppe;

// Stage steps of a pool pass.

// After results were entered or a pool's composition changed: the pass is
// ranked and its pool file stored; then a running deadline is cancelled and
// the status becomes "not complete", or "complete" when every pool is
// evaluated. Nothing of the status moves when the pool file was not written.
TSchritt PoolsGeaendert(TZustand& z);

// OK of the result sheet of pool k: its entries take the evaluation of the
// sheet, the bouts whose result changed are journaled with what they were,
// then as PoolsGeaendert.
TSchritt PoolBestaetigen(TZustand& z, const TBlatt& blatt, int k);

// Between the pools and the ranking of a pass (or the bracket and the DA
// seeding list): only the view changes.
TSchritt PhaseWechseln(TZustand& z, TPhase phase);

// With the protest deadline expired and no tie left, the ranking becomes
// final: every ranked participant's place and stage are stored, then
// Stand 4. False with an empty message when it is not yet time; false with a
// message when the participants could not be stored (the stage stays).
// Without `sichern` the step that asks has taken the backup already.
TSchritt RanglisteFinalisieren(TZustand& z, bool sichern = true);

// Whenever a step leaves the ranking of a pass shown with its deadline
// expired, it finalises the ranking at once unless a tie waits for a lot
// draw; the view only shows.
TSchritt FinalisierenWennFaellig(TZustand& z, bool sichern = true);

// The places a lot draw gave the tied rows of `gruppe` (AufAbListe holds
// them): journaled from the last place up, written into the pools, and the
// ranking finalised when no tie is left.
TSchritt LosentscheidEintragen(TZustand& z, const TLosGruppe& gruppe);
