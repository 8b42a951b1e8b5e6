#pragma once

#include <string>

#include "model/ablauf/Schritt.h"

class TKeyValueListe;
class TZustand;

// Settings of a competition that only the result export needs, kept as the
// keys "Geschlecht", "Kategorie" and "Datum" of "Wettbewerb.txt". Files
// without them read with the defaults below.
struct TExportAngaben {
  std::string Geschlecht = "X";  // "M", "F" or "X" (mixed)
  std::string Kategorie = "S";   // FIE category code, e.g. "S" seniors, "J" juniors
  std::string Datum;             // "TT.MM.JJJJ"; default today
};

TExportAngaben ExportAngabenLesen(const TKeyValueListe& wettListe);
// Stores the three keys; false when "Wettbewerb.txt" could not be written.
TSchritt ExportAngabenAendern(TZustand& z, const TExportAngaben& angaben);
// Why the values cannot be exported, or empty.
std::string ExportAngabenFehler(const TExportAngaben& angaben);
