#pragma once

#include <string>

#include "model/ablauf/Schritt.h"

class TZustand;

// Opens competition n as the open one with its participants. Its deadline is
// settled first, and a ranking left due is finalised:
// fristMarke says it ran out while another competition was open; one with
// no counter any more (the program ended) has run out too. Then the files
// are checked against each other: a status that claims more than the pool
// files, the DA seeding list and "DA.txt" hold is taken back to the last
// stage they support, stored, and the operator is told. Nothing is deleted.
// Not Ok only when the corrected status could not be stored.
TSchritt WettbewerbAufnehmen(TZustand& z, int n, bool fristMarke);
