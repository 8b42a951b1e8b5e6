/*
 * Reads, checks and stores the gender, category and date a competition needs for export. The date
 * falls back from the stored key, to one parsed from the tournament's place line by TurnierDatum,
 * to today. ExportAngabenAendern writes all three keys inside Aendern and saves them with a log
 * entry, passing a copy of the list as it was before.
 */
#include "model/exchange/ExportAngaben.h"

#include <chrono>
#include <cstdio>
#include <regex>

#include "model/ablauf/Aenderung.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Ortszeit.h"
#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// Today's local date as TT.MM.JJJJ.
std::string Heute() { return OrtszeitText(std::chrono::system_clock::now(), "%d.%m.%Y"); }

bool Ziffern(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// Month names by their first three letters, ASCII in capitals, umlauts small (Windows-1252).
const char* const Monate[] = {"JAN", "FEB", "M\xe4R", "APR", "MAI", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"};

// Upper-cases ASCII, then turns the Windows-1252 capital Ä into the small one, so both spellings
// meet the table. "Mai" gives "MAI" and month 5; "März" gives "M\xe4RZ" and month 3; "Maerz" and
// "Jänner" are caught by the two special prefixes.
int MonatVon(const std::string& wort) {
  std::string gross = GrossAscii(wort);
  for (char& c : gross)
    if (c == '\xc4') c = '\xe4';
  if (gross.starts_with("MAER")) return 3;
  if (gross.starts_with("J\xe4N")) return 1;  // Jänner
  for (int m = 0; m < 12; ++m)
    if (gross.starts_with(Monate[m])) return m + 1;
  return 0;
}

}  // namespace

std::string TurnierDatum(std::string_view ort) {
  // Day, optionally "-"/"–"/"/" and a last day, then month as number or
  // name, then year with two or four digits.
  static const std::regex muster(
      R"((^|[^0-9])([0-9]{1,2})\.\s*(?:[-/\x96]\s*[0-9]{1,2}\.\s*)?([0-9]{1,2}\.|[A-Za-z\xc4\xe4]{3,}\.?)\s*([0-9]{4}|[0-9]{2})($|[^0-9]))");
  // Group 2 is the day, group 3 the month (digits with their dot, or a name), and group 4 the
  // year. The outer groups demand an edge or a non-digit, so no day is cut out of a longer number.
  // "Bonn, 03.-04.05.25" gives day 03, skips "-04.", month "05.", year 25 → "03.05.2025".
  const std::string text(ort);
  for (std::sregex_iterator it(text.begin(), text.end(), muster), ende; it != ende; ++it) {
    const std::smatch& m = *it;
    const int tag = ZahlOder(m[2].str(), 0);
    const std::string monatText = m[3].str();
    // A numeric month keeps its dot in the group, so the dot is stripped before the digit test; a
    // name with a trailing dot fails that test and goes to MonatVon.
    const int monat = Ziffern(monatText.substr(0, monatText.size() - 1)) && monatText.back() == '.'
                          ? ZahlOder(monatText.substr(0, monatText.size() - 1), 0)
                          : MonatVon(monatText);
    int jahr = ZahlOder(m[4].str(), 0);
    // Two-digit years are read as 20xx.
    if (m[4].length() == 2) jahr += 2000;
    // A match with an impossible day or month is passed over for the next one.
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12) continue;
    char datum[16];
    std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", tag, monat, jahr);
    return datum;
  }
  return {};
}

TExportAngaben ExportAngabenLesen(const TZustand& z) {
  const TKeyValueListe& wettListe = z.WettListe;
  TExportAngaben a;
  // An empty stored value keeps the default "X" or "S"; gender is upper-cased.
  if (std::string g = GrossAscii(wettListe.Lesen("Geschlecht")); !g.empty()) a.Geschlecht = g;
  if (std::string k = wettListe.Lesen("Kategorie"); !k.empty()) a.Kategorie = k;
  a.Datum = wettListe.Lesen("Datum");
  if (a.Datum.empty()) a.Datum = TurnierDatum(z.TurnPara.Ort);
  if (a.Datum.empty()) a.Datum = Heute();
  return a;
}

TSchritt ExportAngabenAendern(TZustand& z, const TExportAngaben& angaben) {
  return Aendern(z, [&]() -> TSchritt {
    // The copy from before the writes is handed to the logged save.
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
  // Only the exact upper-case codes pass.
  if (a.Geschlecht != "M" && a.Geschlecht != "F" && a.Geschlecht != "X")
    return "Geschlecht muss M (Herren), F (Damen) oder X (gemischt) sein.";
  if (a.Kategorie.empty()) return "Die Kategorie fehlt.";
  const std::string& d = a.Datum;
  // Checks the shape only: ten characters, dots at positions 2 and 5, digits everywhere else.
  if (d.size() != 10 || d[2] != '.' || d[5] != '.' || !Ziffern(d.substr(0, 2)) || !Ziffern(d.substr(3, 2)) ||
      !Ziffern(d.substr(6, 4)))
    return "Das Datum muss die Form TT.MM.JJJJ haben.";
  return {};
}
