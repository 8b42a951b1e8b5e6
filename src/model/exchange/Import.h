#pragma once

#include <string>
#include <vector>

#include "model/exchange/ImportLesen.h"
#include "model/state/Zusatz.h"
#include "model/state/Records.h"

class TZustand;

// One participant the import will add, in the bytes of the files.
struct TImportEintrag {
  int Zeile = 0;  // as in TImportZeile
  TTeiln Teiln;  // Nation and Verein still empty: the keys are made when it is added
  std::string NationText;
  std::string VereinText;
  TZusatz Zusatz;
};

// What an import will do, worked out before anything changes. Texts for the
// operator are UTF-8; catalogue texts are Windows-1252 like the catalogues.
struct TImportPlan {
  std::vector<TImportEintrag> Neu;
  std::vector<std::string> Doppelt;       // entries already present, skipped
  std::vector<std::string> NeueNationen;  // Windows-1252, as they will be added
  std::vector<std::string> NeueVereine;
  std::vector<std::string> Umschrieben;  // "Łukasz → Lukasz"
  std::vector<std::string> Abgelehnt;    // "Zeile 4: Name fehlt"
  std::vector<std::string> Verworfen;    // "Zeile 5: Meyer, Anna – Ranglistenplatz „1200“ …"
};

// Empty while the open competition is in registration; otherwise why an import is refused.
std::string ImportGesperrt(const TZustand& z);

// Names normalised like typed ones (controls become blanks), nations in
// capitals, clubs capitalised and matched to the catalogue without regard to
// case. A ranking place outside 1–999 and values the reader could not use
// are dropped and said; 0 or none means unranked. An entry counts as present when its licence or its surname, first
// name and nation (without regard to case) match a participant or an earlier
// entry of the same file.
TImportPlan ImportPlanen(const TZustand& z, const std::vector<TImportZeile>& zeilen);

// The figures, then the lists of the plan for the operator: what needs a
// look first (refused rows, dropped values, skipped entries, rewritten
// names), the new catalogue entries, last every participant to be added.
std::string VorschauText(const TImportPlan& plan);

// Adds the catalogue entries, the participants and their side data and writes
// every file before it returns (catalogues, side file, participant file).
// Returns an empty text on success, else the German reason; a failed write
// leaves the participant list as it was.
std::string ImportAusfuehren(TZustand& z, const TImportPlan& plan);
