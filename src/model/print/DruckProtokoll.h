#pragma once

#include <string_view>

#include "model/print/DruckDokument.h"

class TZustand;

// The journal of the open competition, or of the tournament, as the journal
// dialog shows it: newest first, only the lines holding filter (Windows-1252).
TDruckDokument ProtokollDokument(const TZustand& z, bool turnier, std::string_view filter);
