#pragma once

#include <string>
#include <string_view>

#include "model/ablauf/Schritt.h"

class TZustand;

// Settings of a competition that only the result export needs, kept as the
// keys "Geschlecht", "Kategorie" and "Datum" of "Wettbewerb.txt". Files
// without them read with the defaults below.
struct TExportAngaben {
  std::string Geschlecht = "X";  // "M", "F" or "X" (mixed)
  std::string Kategorie = "S";   // FIE category code, e.g. "S" seniors, "J" juniors
  std::string Datum;             // "TT.MM.JJJJ"; default the tournament's, else today
};

// The date the tournament header gives with its place ("Ort, Datum":
// "Bonn, 3.5.2025", "Bonn, 03.-04.05.25", "Bonn, 3. Mai 2025"; of a span the
// first day) as TT.MM.JJJJ; empty when it gives none.
std::string TurnierDatum(std::string_view ort);

// The keys of the open competition; without a stored date the tournament's.
TExportAngaben ExportAngabenLesen(const TZustand& z);
// Stores the three keys; false when "Wettbewerb.txt" could not be written.
TSchritt ExportAngabenAendern(TZustand& z, const TExportAngaben& angaben);
// Why the values cannot be exported, or empty.
std::string ExportAngabenFehler(const TExportAngaben& angaben);
