#pragma once

#include "model/print/DruckDokument.h"

class TDABaum;
class TZustand;

// Without a bracket (none loaded) they only say why there is nothing to print.

// One slip per bout of the tableau at `position`, for the referee to fill
// in; position 0 gives the slips of every bout still open in a ready tableau.
TDruckDokument GefechtszettelDokument(const TZustand& z, const TDABaum* baum, int position);
// The final eight as a bracket with results, and places 1 to 8.
TDruckDokument FinalDokument(const TZustand& z, const TDABaum* baum);
