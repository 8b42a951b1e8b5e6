#pragma once

#include <string>

// The documents the print commands produce.
enum class TDokument {
  NachTitel,        // follows from the title and the view on show
  Teilnehmerliste,  // "Meldeliste" / "Teilnehmerliste"
  Rangliste,        // ranking of the pass, or the DA seeding list
  Poolblatt,        // the referee's score sheet of one pool
  Durchgang,        // every pool of the pass and its ranking
  Gefechtszettel,   // one slip per bout of a DA tableau still to be fenced
  AlleZettel,       // one slip per bout of a DA tableau, byes and decided bouts too
  Finale,           // the final eight and places 1 to 8
  Ergebnisliste,    // every participant with a place
  Urkunden,         // one certificate per fencer placed 1 to 8
  Protokoll,        // the competition's journal, newest first
  Turnierprotokoll, // the tournament's journal
  DATableau,        // the bracket of a DA tableau, its bouts with results and winners
};

// What a print command asks for besides its title. Nummer is the pool
// (1..k) of a score sheet or the tableau position of bout slips and of a
// tableau's bracket; 0 leaves it to the print service.
struct TDruckAuftrag {
  TDokument Dokument = TDokument::NachTitel;
  int Nummer = 0;
  std::string Filter = {};  // of a journal: only its lines holding this text (Windows-1252)
};

// The print service every print command calls with its document title.
// Printing never changes the competition state.
class TDruckdienst {
 public:
  virtual ~TDruckdienst() = default;
  virtual void Drucken(const std::string& titel, const TDruckAuftrag& auftrag) = 0;
  void Drucken(const std::string& titel) { Drucken(titel, TDruckAuftrag{}); }
};
