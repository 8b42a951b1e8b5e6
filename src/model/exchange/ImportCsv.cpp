/*
 * Reads a CSV export into TImportDaten. UTF-16 bytes are refused; otherwise the text becomes UTF-8
 * (BOM stripped, or converted from Windows-1252), the separator is guessed from the first line and
 * Zerlegen splits the text into rows. The first non-empty row is the header, mapped to columns
 * through Spalten, and every later non-empty row fills a TImportZeile through the member pointers.
 */
#include <array>
#include <string_view>
#include <vector>

#include "model/exchange/ImportLesen.h"
#include "model/exchange/Umschrift.h"
#include "model/state/Ansi.h"
#include "model/state/Texte.h"

namespace {

// The columns a header may name, in German (as office lists spell them) and
// in FIE terms, each in the shape Kopfform gives it.
struct TSpalte {
  // Member of TImportZeile that the column's values are written to.
  std::string TImportZeile::*Feld;
  std::vector<std::string_view> Namen;
};

// The order matters: index 0 must stay Name, because the header check tests for column 0.
const std::array<TSpalte, 8> Spalten{{
    {&TImportZeile::Name, {"NAME", "NACHNAME", "FAMILIENNAME", "NOM"}},
    {&TImportZeile::Vorname, {"VORNAME", "PRENOM"}},
    {&TImportZeile::Nation, {"NATION", "LAND", "NAT", "NATIONALITAET", "NATIONALIT\xC3\xA4T", "NATIONALIT\xC3\x84T"}},
    {&TImportZeile::Verein, {"VEREIN", "CLUB", "KLUB"}},
    {&TImportZeile::Classement,
     {"RL", "RLPLATZ", "RANGLISTE", "RANGLISTENPLATZ", "RANGLISTENPOSITION", "CLASSEMENT", "RANKING"}},
    {&TImportZeile::Lizenz, {"LIZENZ", "LIZENZNR", "LIZENZNUMMER", "LICENCE", "LICENCENAT"}},
    {&TImportZeile::Geburtsdatum, {"GEBURTSDATUM", "GEBDATUM", "GEBOREN", "DATENAISSANCE"}},
    {&TImportZeile::Geschlecht, {"GESCHLECHT", "SEXE"}},
}};

// Shown to the operator when no header is recognised.
const char* const ErwarteteSpalten =
    "Name (Nachname, Nom), Vorname (Prenom), Nation (Land), Verein (Club), RL (Rangliste, Ranglistenplatz, "
    "Classement), Lizenz (Licence), Geburtsdatum (DateNaissance), Geschlecht (Sexe)";

// A header field as the table above spells it: ASCII letters in capitals,
// without blanks, dots, hyphens and underscores ("Geb.-Datum" is GEBDATUM).
std::string Kopfform(std::string_view name) {
  std::string form;
  for (char c : GrossAscii(name))
    if (c != ' ' && c != '.' && c != '-' && c != '_' && c != '\t') form += c;
  return form;
}

// Blank for text that holds only blanks and tabs.
std::string Getrimmt(std::string_view text) {
  size_t anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return {};
  return std::string(text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1));
}

// Splits the text into rows of fields. A field in double quotes may hold the
// separator, line breaks and doubled quotes. Each row keeps the number of the
// line it starts on.
struct TRohZeile {
  int Zeile = 0;
  std::vector<std::string> Felder;
};

// Unquoted fields are trimmed, quoted ones kept as they are. A row ends at CR, LF or CRLF outside
// quotes.
std::vector<TRohZeile> Zerlegen(std::string_view text, char trenner) {
  std::vector<TRohZeile> zeilen;
  TRohZeile zeile{1, {}};
  std::string feld;
  bool inQuotes = false, feldBegonnen = false;
  int nr = 1;
  auto feldEnde = [&] {
    zeile.Felder.push_back(feldBegonnen ? feld : Getrimmt(feld));
    feld.clear();
    feldBegonnen = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        feld += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        if (c == '\n') ++nr;
        feld += c;
      }
    } else if (c == '"' && Getrimmt(feld).empty()) {
      feld.clear();
      inQuotes = feldBegonnen = true;
    } else if (c == trenner) {
      feldEnde();
    } else if (c == '\r' || c == '\n') {
      // CRLF counts as one line break.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      feldEnde();
      zeilen.push_back(std::move(zeile));
      zeile = TRohZeile{++nr, {}};
    } else if (!feldBegonnen) {
      feld += c;
    }
  }
  // Keeps a last row that has no line break; a text ending in a line break adds no empty row.
  if (!feld.empty() || !zeile.Felder.empty() || feldBegonnen) {
    feldEnde();
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

// Counts on the first line only, quoted characters included. A semicolon wins ties when present:
// "Name;Verein,Ort" gives ';', a line with neither gives ','.
char TrennerVon(std::string_view text) {
  std::string_view kopf = text.substr(0, text.find_first_of("\r\n"));
  size_t semikolons = 0, kommas = 0;
  for (char c : kopf) {
    semikolons += c == ';';
    kommas += c == ',';
  }
  return semikolons >= kommas && semikolons > 0 ? ';' : ',';
}

// True for a row such as ";;;" whose fields are all empty.
bool Leer(const TRohZeile& zeile) {
  for (const auto& f : zeile.Felder)
    if (!f.empty()) return false;
  return true;
}

}  // namespace

TImportDaten CsvImportLesen(std::string_view bytes) {
  TImportDaten daten;
  if (std::string kodierung = Utf16Kodierung(bytes); !kodierung.empty()) {
    daten.Fehler = "Die CSV-Datei ist in " + kodierung +
                   " kodiert; gelesen werden UTF-8 und Windows-1252. Bitte die Tabelle als „CSV UTF-8“ "
                   "oder „CSV (Trennzeichen-getrennt)“ speichern und erneut importieren.";
    return daten;
  }
  std::string text;
  // Bytes after a BOM are taken as UTF-8 unchecked; without a BOM, only invalid UTF-8 is converted
  // from Windows-1252.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
    text = bytes.substr(3);
  else if (IstUtf8(bytes))
    text = bytes;
  else
    text = AnsiNachUtf8(bytes);
  std::vector<TRohZeile> zeilen = Zerlegen(text, TrennerVon(text));
  size_t kopf = 0;
  while (kopf < zeilen.size() && Leer(zeilen[kopf])) ++kopf;
  // Column of each field of the header, -1 for a field this program does not read.
  std::vector<int> zuordnung;
  bool mitName = false;
  if (kopf < zeilen.size())
    for (const auto& name : zeilen[kopf].Felder) {
      const std::string form = Kopfform(name);
      int spalte = -1;
      for (size_t s = 0; s < Spalten.size() && spalte < 0; ++s)
        for (std::string_view n : Spalten[s].Namen)
          if (form == n) spalte = int(s);
      // A column named twice is read from its first place.
      for (int frueher : zuordnung)
        if (frueher == spalte) spalte = -1;
      // The header counts only if it names the Name column.
      mitName |= spalte == 0;
      zuordnung.push_back(spalte);
    }
  if (!mitName) {
    daten.Fehler = std::string("Die CSV-Datei hat keine erkennbare Kopfzeile. Erwartet werden die Spalten ") +
                   ErwarteteSpalten + " (mindestens der Name), getrennt durch „;“ oder „,“.";
    return daten;
  }
  for (size_t z = kopf + 1; z < zeilen.size(); ++z) {
    if (Leer(zeilen[z])) continue;
    TImportZeile zeile;
    zeile.Zeile = zeilen[z].Zeile;
    // Fields beyond the header are ignored and missing fields stay empty; quoted fields are
    // trimmed here as well.
    for (size_t f = 0; f < zeilen[z].Felder.size() && f < zuordnung.size(); ++f)
      if (zuordnung[f] >= 0) zeile.*(Spalten[size_t(zuordnung[f])].Feld) = Getrimmt(zeilen[z].Felder[f]);
    // An unreadable gender is moved to Verworfen instead of refusing the row.
    GeschlechtUebernehmen(zeile, zeile.Geschlecht);
    daten.Zeilen.push_back(std::move(zeile));
  }
  return daten;
}
