#pragma once

#include <cstdint>

// The stage of a competition. "Wettbewerb.txt" stores it as one number
// "Status" = Stufe × 100 + Stand × 4 + Phase; this is the one place that
// reads and builds that number.
//
// Stufe: 0 registration, 1..ARunden the pool passes, ARunden + 1 the direct
// elimination (DA), ARunden + 2 its final.
enum class TStand : int32_t {
  Offen = 0,            // not every pool of the pass is evaluated
  Komplett = 1,         // every pool is evaluated
  FristLaeuft = 2,      // the protest deadline runs
  FristAbgelaufen = 3,  // the deadline is over; ties may still wait for a lot draw
  Endgueltig = 4,       // the ranking is final, places and stage are stored
};

enum class TPhase : int32_t {
  Tableaus = 0,  // the pools, or the bracket in the DA
  AufAb = 1,     // the ranking of the pass, or the DA seeding list
};

struct TStatus {
  int32_t Stufe = 0;
  TStand Stand = TStand::Offen;
  TPhase Phase = TPhase::Tableaus;
};

TStatus StatusLesenAus(int32_t zahl);
int32_t StatusZahl(const TStatus& status);

// Whether a stored number fits a competition with these settings; one that
// does not would show views for stages the competition does not have.
bool StatusPasst(int32_t zahl, int32_t aRunden, int32_t daArt);
