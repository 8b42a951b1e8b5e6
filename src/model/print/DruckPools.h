#pragma once

#include "model/print/DruckDokument.h"

class TZustand;

// The referee's score sheet of pool `runde` (1..k): the fencers, the empty
// matrix, the order of the bouts and a line for the signature.
TDruckDokument PoolblattDokument(const TZustand& z, int runde);
// Every pool of the pass with its results, then the ranking of the pass.
TDruckDokument DurchgangsDokument(const TZustand& z);
