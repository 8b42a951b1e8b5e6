/*
 * Writes the final ranking as semicolon-separated UTF-8 with a byte-order mark and CRLF line ends.
 * It lists the read model's Endstand first, then every row without a final place, each with its
 * licence from the Zusatz list.
 */
#include "model/exchange/Export.h"
#include "model/lesen/Lesemodell.h"
#include "model/state/Ansi.h"
#include "model/state/Zustand.h"

namespace {

// A field in quotes when it holds the separator, a quote or a line break.
std::string CsvFeld(std::string_view ansi) {
  // A field that needs quoting doubles its inner quotes: Ab"c becomes "Ab""c".
  std::string text = AnsiNachUtf8(ansi);
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string feld = "\"";
  for (char c : text) {
    if (c == '"') feld += '"';
    feld += c;
  }
  return feld + '"';
}

}  // namespace

std::string ErgebnisCsv(const TZustand& z, const TZusatzListe& zusatz) {
  const TLesemodell& m = Lesemodell(z);
  std::vector<const TLeseZeile*> liste = m.Endstand();
  // Rows without a place follow in Zeilen order, with an empty Platz field.
  for (const TLeseZeile& t : m.Zeilen())
    if (t.EndPlatz <= 0) liste.push_back(&t);
  std::string text = "\xEF\xBB\xBFPlatz;Name;Vorname;Nation;Verein;Lizenz\r\n";
  for (const TLeseZeile* t : liste) {
    const TZusatz* zs = ZusatzVon(zusatz, t->ID, t->Nachname, t->Vorname);
    text += (t->EndPlatz > 0 ? std::to_string(t->EndPlatz) : std::string()) + ';' + CsvFeld(t->Nachname) + ';' +
            CsvFeld(t->Vorname) + ';' + CsvFeld(t->Nation) + ';' + CsvFeld(t->Verein) + ';' +
            (zs ? CsvFeld(zs->Lizenz) : std::string()) + "\r\n";
  }
  return text;
}
