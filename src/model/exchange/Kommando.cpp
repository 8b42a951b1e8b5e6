/*
 * Runs an import or export from the command line, writing results to `aus` and German errors to
 * `fehler`. KommandoAusfuehren checks the arguments first, then takes the program-folder lock, and
 * keeps it for the rest of the call. An import opens the tournament and competition through a
 * TZustand that talks to a TProtokollBediener. That operator collects every message, and the
 * import refuses to go on if loading produced any. Every failure returns exit status 1 through
 * Fehler.
 */
#include "model/exchange/Kommando.h"

#include <ostream>

#include "model/exchange/Export.h"
#include "model/exchange/Import.h"
#include "model/exchange/ProtokollBediener.h"
#include "model/state/Ordnersperre.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

namespace {

const char* const Aufruf =
    "Aufruf: tirelo import DATEI [--wettbewerb N]\n"
    "        tirelo export DATEI [--wettbewerb N]\n"
    "(N von 1 bis 9, ohne Angabe 1; DATEI endet auf .xml oder .csv)";

struct TAuftrag {
  bool Import = false;
  fs::path Datei;
  int Wettbewerb = 1;
};

// The arguments after the command; a German message when they do not fit.
std::string AuftragLesen(const std::vector<std::string>& argumente, TAuftrag& auftrag) {
  // The caller has already made sure that argumente[0] is "import" or "export".
  auftrag.Import = argumente[0] == "import";
  for (size_t i = 1; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "--wettbewerb") {
      if (i + 1 >= argumente.size()) return "Nach --wettbewerb fehlt die Nummer.";
      auto n = ZahlLesen(argumente[++i]);
      if (!n || *n < 1 || *n > 9) return "Ungültige Wettbewerbsnummer „" + argumente[i] + "“: erlaubt sind 1 bis 9.";
      auftrag.Wettbewerb = *n;
    } else if (auftrag.Datei.empty() && a.rfind("--", 0) != 0) {
      auftrag.Datei = a;
    } else {
      return "Unbekanntes Argument „" + a + "“.";
    }
  }
  if (auftrag.Datei.empty()) return "Die Datei fehlt.";
  return {};
}

// Returns 1 so that every error path can return the exit status directly.
int Fehler(std::ostream& fehler, const std::string& text) {
  fehler << "tirelo: " << text << '\n';
  return 1;
}

int Importieren(const fs::path& programmPfad, const TAuftrag& auftrag, std::ostream& aus, std::ostream& fehler) {
  TProtokollBediener bediener;
  TZustand z(programmPfad, bediener);
  z.NationenLaden();
  z.VereineLaden();
  // The competition number must be in WettNr before WettbewerbOeffnen and TeilnehmerLaden run.
  z.TurnierOeffnen("Turnier");
  z.WettNr = auftrag.Wettbewerb;
  z.WettbewerbOeffnen(auftrag.Wettbewerb);
  z.TeilnehmerLaden();
  // A damaged file must not be overwritten behind the operator's back.
  if (!bediener.Meldungen.empty()) return Fehler(fehler, bediener.Meldungen.front());
  if (std::string grund = ImportGesperrt(z); !grund.empty()) return Fehler(fehler, grund);
  TImportDaten daten = ImportDateiLesen(auftrag.Datei);
  if (!daten.Fehler.empty()) return Fehler(fehler, daten.Fehler);
  TImportPlan plan = ImportPlanen(z, daten.Zeilen);
  // The preview is printed before execution, so it shows even when the import then fails.
  aus << VorschauText(plan);
  if (std::string grund = ImportAusfuehren(z, plan); !grund.empty()) {
    // Messages the operator collected during execution come before the reason, because they often
    // explain it.
    for (const auto& m : bediener.Meldungen) fehler << m << '\n';
    return Fehler(fehler, grund);
  }
  return 0;
}

}  // namespace

std::optional<int> KommandoAusfuehren(const fs::path& programmPfad, const std::vector<std::string>& argumente,
                                      std::ostream& aus, std::ostream& fehler) {
  if (argumente.empty() || (argumente[0] != "import" && argumente[0] != "export")) return std::nullopt;
  TAuftrag auftrag;
  // Bad arguments are reported, with the usage text, before the folder lock is taken.
  if (std::string grund = AuftragLesen(argumente, auftrag); !grund.empty())
    return Fehler(fehler, grund + "\n" + Aufruf);
  // The lock is released when sperre goes out of scope, that is, only after the import or export
  // has finished.
  TOrdnerSperre sperre(programmPfad);
  if (!sperre.Gehalten()) return Fehler(fehler, sperre.Meldung());
  if (auftrag.Import) return Importieren(programmPfad, auftrag, aus, fehler);
  if (std::string grund = ErgebnisseExportieren(programmPfad, auftrag.Wettbewerb, auftrag.Datei); !grund.empty())
    return Fehler(fehler, grund);
  aus << "Ergebnisse von Wettbewerb " << auftrag.Wettbewerb << " nach „" << auftrag.Datei.string() << "“ exportiert.\n";
  return 0;
}
