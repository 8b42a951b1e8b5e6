#pragma once

#include "model/print/DruckDokument.h"

class TZustand;

// One certificate page per fencer placed 1 to 8, in the order of places.
TDruckDokument UrkundenDokument(const TZustand& z);
