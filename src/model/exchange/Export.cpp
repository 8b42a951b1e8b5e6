/*
 * Decides whether a competition can be exported, proposes and completes file names, and drives a
 * whole export. ErgebnisseExportieren opens the competition on a fresh TZustand with a logging
 * operator, loading the catalogues, the tournament, the competition and its participants before
 * any check reads them. It then checks the lock, the export settings and the Zusatz file, builds
 * XML or CSV and writes the result as lines.
 */
#include "model/exchange/Export.h"

#include "model/exchange/ExportAngaben.h"
#include "model/exchange/ImportLesen.h"
#include "model/exchange/ProtokollBediener.h"
#include "model/state/Ansi.h"
#include "model/state/Dateiname.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

std::string ExportGesperrt(const TZustand& z) {
  if (z.WettPara.Status == 0)
    return "Der Wettbewerb ist noch in der Anmeldung; es gibt keine Ergebnisse zu exportieren.";
  int waffe = ZahlOder(z.WettListe.Lesen("Waffe"), 0);
  // Only weapon values 0 to 2 are accepted.
  if (waffe < 0 || waffe > 2) return "Für den Export muss eine Waffe gewählt sein.";
  // Without the pools of the first pass the file would hold no stage at all.
  std::error_code ec;
  // With the error_code overload a path that cannot be checked counts as missing instead of
  // throwing.
  if (!fs::exists(z.RundenDatei(1), ec))
    return "Die Runden des 1. Durchgangs fehlen (" + z.RundenDatei(1).filename().string() +
           "); es gibt keine Ergebnisse zu exportieren.";
  return {};
}

fs::path MitEndung(const fs::path& datei, bool csv) {
  // A path whose extension FormatVon recognises is kept as given.
  if (FormatVon(datei)) return datei;
  fs::path mit = datei;
  mit += csv ? ".csv" : ".xml";
  return mit;
}

std::string ExportDateiVorschlag(const TZustand& z, bool csv) {
  // The texts a new tournament and competition start with name nothing.
  std::string turnier = z.TurnPara.Name1 == "Turnierbezeichnung" ? "" : z.TurnPara.Name1;
  std::string wettbewerb = z.WettListe.Lesen("Name3");
  if (wettbewerb.empty() || wettbewerb == "Wettbewerbsbezeichnung") wettbewerb = z.WettListe.Lesen("Tab");
  std::string name;
  // Each part is cleaned and capped at 60 characters, and a part already contained in the name is
  // skipped: tournament "Stadtpokal 2025" with competition "Stadtpokal" gives just "Stadtpokal
  // 2025".
  for (const std::string& teil : {turnier, wettbewerb}) {
    const std::string sauber = Dateiname(DateinamenTeil(AnsiNachUtf8(teil)), "", 60);
    if (sauber.empty() || name.find(sauber) != std::string::npos) continue;
    name += (name.empty() ? "" : " - ") + sauber;
  }
  return Dateiname(name, "Ergebnis") + (csv ? ".csv" : ".xml");
}

std::string ErgebnisseExportieren(const fs::path& programmPfad, int wettNr, const fs::path& ziel) {
  // The format is checked before anything is loaded.
  auto format = FormatVon(ziel);
  if (!format) return "Unbekanntes Dateiformat „" + ziel.filename().string() + "“: erwartet wird .xml oder .csv.";
  TProtokollBediener bediener;
  TZustand z(programmPfad, bediener);
  z.NationenLaden();
  z.VereineLaden();
  z.TurnierOeffnen("Turnier");
  z.WettNr = wettNr;
  z.WettbewerbOeffnen(wettNr);
  z.TeilnehmerLaden();
  // The checks run in order and the first reason is returned; on any of them nothing is written.
  if (std::string grund = ExportGesperrt(z); !grund.empty()) return grund;
  const TExportAngaben angaben = ExportAngabenLesen(z);
  if (std::string grund = ExportAngabenFehler(angaben); !grund.empty()) return grund;
  const std::optional<TZusatzListe> zusatz = ZusatzLaden(z);
  // An export without licences would look complete; better none at all.
  if (!zusatz) return "Zusatz.txt (Lizenzen der Teilnehmer) kann nicht gelesen werden; es wurde nichts exportiert.";
  std::string text = *format == TImportFormat::Xml ? ErgebnisXml(z, *zusatz, angaben) : ErgebnisCsv(z, *zusatz);
  std::vector<std::string> zeilen = ZeilenTrennen(text);
  // A write error is returned as text with FehlerText's description.
  if (std::error_code ec = TextDateiSchreiben(ziel, zeilen))
    return "Die Datei „" + ziel.string() + "“ kann nicht geschrieben werden:\n" + FehlerText(ec);
  return {};
}
