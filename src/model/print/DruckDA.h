#pragma once

#include "model/print/DruckDokument.h"

class TDABaum;
class TZustand;

// Without a bracket (none loaded) they only say why there is nothing to print.

// Which bouts get a slip: those still to be fenced (neither decided nor
// against a bye), or every bout with fencers.
enum class TZettelAuswahl { Offen, Alle };

// One slip per bout of the tableau at `position`, for the referee to fill
// in; position 0 gives the open bouts of every ready tableau.
TDruckDokument GefechtszettelDokument(const TZustand& z, const TDABaum* baum, int position,
                                      TZettelAuswahl auswahl = TZettelAuswahl::Offen);
// The bracket of the tableau at `position` (0: every ready tableau): its
// bouts with both fencers, results and winners, at most 16 bouts a page, each
// page naming its round and part and, at its foot, where winners and losers
// go next.
TDruckDokument TableauDokument(const TZustand& z, const TDABaum* baum, int position);
// The final eight as a bracket with results, and places 1 to 8.
TDruckDokument FinalDokument(const TZustand& z, const TDABaum* baum);
