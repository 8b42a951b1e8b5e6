#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class TZustand;

// A run of HTML blocks. A block is never split across pages; the head (a
// table's header row) is repeated at the top of every page the section
// continues on.
struct TDruckAbschnitt {
  std::string Kopf;
  std::vector<std::string> Bloecke;
  bool NeueSeite = false;      // begins on a page of its own
  bool Schnittlinien = false;  // a cutting line between neighbouring blocks
};

// A document for the print service, all texts UTF-8. The page frame (header
// lines, competition, weapon, stage, time of printing, page numbers) is drawn
// on every page from the fields; the body is the sections.
struct TDruckDokument {
  std::string Titel;
  std::array<std::string, 3> Turnier;  // the tournament's three header lines
  std::string Wettbewerb;              // designation of the competition
  std::string Waffe;
  std::string Stufe;
  std::vector<TDruckAbschnitt> Abschnitte;
  // Why there is nothing to print; the operator is told instead.
  std::string Hinweis;
  // Pages that are handed out as they are (certificates) carry no frame.
  bool OhneRahmen = false;

  // Everything the document says, frame and body, in order.
  std::string Text() const;
};

// The frame of the open competition with an empty body.
TDruckDokument DruckRahmen(const TZustand& z, const std::string& titel);
// The file name (without ".pdf") a document is proposed under: competition,
// document and pass, "Herrendegen – Auf- Absteiger – 2.Durchgang", so that
// competitions and passes do not overwrite each other's files.
std::string DokumentDateiname(const TDruckDokument& d);
// "Degen", "Florett", "Säbel"; empty when none is chosen.
std::string WaffenText(int waffe);
