#pragma once

#include <filesystem>
#include <string>

#include "model/state/Zusatz.h"

class TZustand;
struct TExportAngaben;

// The results of the competition open in z (participants and catalogues
// loaded) as FIE XML "CompetitionIndividuelle" 3.3 in UTF-8: fencers with
// their final places, each pool pass as "TourDePoules", the direct
// elimination as "PhaseDeTableaux" with main tableaux and repechage.
// Reads the pool files and "DA.txt" itself; z stays as it is.
std::string ErgebnisXml(const TZustand& z, const TZusatzListe& zusatz, const TExportAngaben& angaben);

// The final ranking Platz;Name;Vorname;Nation;Verein;Lizenz, UTF-8 with
// byte-order mark, lines in place order (equal places by name), unplaced
// participants last in list order.
std::string ErgebnisCsv(const TZustand& z, const TZusatzListe& zusatz);

// Why competition z cannot be exported (still in registration, no weapon, no
// pools of the first pass), or empty.
std::string ExportGesperrt(const TZustand& z);

// The file the operator named, with the extension of the type he chose
// when it has neither .xml nor .csv ("ergebnis" becomes "ergebnis.csv").
std::filesystem::path MitEndung(const std::filesystem::path& datei, bool csv);

// A file name (UTF-8) for the results of the open competition: tournament
// and competition name as the header shows them, placeholders left out,
// without the characters file systems refuse ("Stadtpokal 2025 - Degen
// Herren.xml"); "Ergebnis" when neither is named.
std::string ExportDateiVorschlag(const TZustand& z, bool csv);

// Opens competition wettNr of the program folder on a state of its own (so
// the program's open competition stays untouched), builds the file its
// extension asks for (.xml or .csv) and writes it atomically. Returns an
// empty text on success, else the German reason.
std::string ErgebnisseExportieren(const std::filesystem::path& programmPfad, int wettNr,
                                  const std::filesystem::path& ziel);
