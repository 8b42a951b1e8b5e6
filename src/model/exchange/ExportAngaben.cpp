#include "model/exchange/ExportAngaben.h"

#include <chrono>

#include "model/ablauf/Aenderung.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Ortszeit.h"
#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

std::string Heute() { return OrtszeitText(std::chrono::system_clock::now(), "%d.%m.%Y"); }

bool Ziffern(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

TExportAngaben ExportAngabenLesen(const TKeyValueListe& wettListe) {
  TExportAngaben a;
  if (std::string g = GrossAscii(wettListe.Lesen("Geschlecht")); !g.empty()) a.Geschlecht = g;
  if (std::string k = wettListe.Lesen("Kategorie"); !k.empty()) a.Kategorie = k;
  a.Datum = wettListe.Lesen("Datum");
  if (a.Datum.empty()) a.Datum = Heute();
  return a;
}

TSchritt ExportAngabenAendern(TZustand& z, const TExportAngaben& angaben) {
  return Aendern(z, [&]() -> TSchritt {
    const TKeyValueListe vorher = z.WettListe;
    z.WettListe.Schreiben("Geschlecht", angaben.Geschlecht);
    z.WettListe.Schreiben("Kategorie", angaben.Kategorie);
    z.WettListe.Schreiben("Datum", angaben.Datum);
    if (!WettbewerbSpeichernProtokolliert(z, vorher, "Angaben f\xfcr den Export ge\xe4ndert"))
      return Gescheitert("Die Angaben für den Export sind nicht gespeichert.");
    return {};
  });
}

std::string ExportAngabenFehler(const TExportAngaben& a) {
  if (a.Geschlecht != "M" && a.Geschlecht != "F" && a.Geschlecht != "X")
    return "Geschlecht muss M (Herren), F (Damen) oder X (gemischt) sein.";
  if (a.Kategorie.empty()) return "Die Kategorie fehlt.";
  const std::string& d = a.Datum;
  if (d.size() != 10 || d[2] != '.' || d[5] != '.' || !Ziffern(d.substr(0, 2)) || !Ziffern(d.substr(3, 2)) ||
      !Ziffern(d.substr(6, 4)))
    return "Das Datum muss die Form TT.MM.JJJJ haben.";
  return {};
}
