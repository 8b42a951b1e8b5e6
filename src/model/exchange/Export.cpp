#include "model/exchange/Export.h"

#include "model/exchange/ExportAngaben.h"
#include "model/exchange/ImportLesen.h"
#include "model/exchange/ProtokollBediener.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

std::string ExportGesperrt(const TZustand& z) {
  if (z.WettPara.Status == 0)
    return "Der Wettbewerb ist noch in der Anmeldung; es gibt keine Ergebnisse zu exportieren.";
  int waffe = ZahlOder(z.WettListe.Lesen("Waffe"), 0);
  if (waffe < 0 || waffe > 2) return "Für den Export muss eine Waffe gewählt sein.";
  // Without the pools of the first pass the file would hold no stage at all.
  std::error_code ec;
  if (!fs::exists(z.RundenDatei(1), ec))
    return "Die Runden des 1. Durchgangs fehlen (" + z.RundenDatei(1).filename().string() +
           "); es gibt keine Ergebnisse zu exportieren.";
  return {};
}

std::string ErgebnisseExportieren(const fs::path& programmPfad, int wettNr, const fs::path& ziel) {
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
  if (std::string grund = ExportGesperrt(z); !grund.empty()) return grund;
  const TExportAngaben angaben = ExportAngabenLesen(z.WettListe);
  if (std::string grund = ExportAngabenFehler(angaben); !grund.empty()) return grund;
  TZusatzListe zusatz = ZusatzLaden(z);
  std::string text = *format == TImportFormat::Xml ? ErgebnisXml(z, zusatz, angaben) : ErgebnisCsv(z, zusatz);
  std::vector<std::string> zeilen = ZeilenTrennen(text);
  if (std::error_code ec = TextDateiSchreiben(ziel, zeilen))
    return "Die Datei „" + ziel.string() + "“ kann nicht geschrieben werden:\n" + FehlerText(ec);
  return {};
}
