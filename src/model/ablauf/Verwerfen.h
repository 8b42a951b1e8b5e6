#pragma once

#include "model/ablauf/Schritt.h"

class TZustand;

// "Durchgang &verwerfen" and "DA verwerfen": back to the ranking of the pass
// before with its deadline expired, or to registration from the first pass.
// The files of the discarded stage stay until the stage is reached again.
TSchritt StufeVerwerfen(TZustand& z);

// Removes the competition's files, never its folder nor its journal and
// backups: the status first, so that what is left at any moment is a
// competition in registration. Not Ok when the backup before it failed.
TSchritt WettbewerbLoeschen(TZustand& z);
