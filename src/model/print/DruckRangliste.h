#pragma once

#include <cstdint>
#include <string>

#include "model/print/DruckDokument.h"

class TZustand;

// The ranking of the current pools (the pass, or in the DA stage the DA
// seeding list) by the places their entries carry. Rows inside the
// promotion zone are marked when zoneMarkieren is set.
TDruckAbschnitt RanglistenAbschnitt(const TZustand& z, bool zoneMarkieren);
// "Auf-/Absteiger": the ranking with its heading and the promotion zone.
TDruckDokument RanglistenDokument(const TZustand& z);
// The victory index as printed: 667 gives "0,667".
std::string IndexText(int32_t index);
