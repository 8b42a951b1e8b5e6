#include <algorithm>

#include "model/exchange/Export.h"
#include "model/state/Ansi.h"
#include "model/state/Zustand.h"

namespace {

// A field in quotes when it holds the separator, a quote or a line break.
std::string CsvFeld(std::string_view ansi) {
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
  std::vector<const TTeiln*> liste;
  for (const auto& t : z.TeilnListe) liste.push_back(t.get());
  std::stable_sort(liste.begin(), liste.end(), [](const TTeiln* a, const TTeiln* b) {
    auto platz = [](const TTeiln* t) { return t->EndPlatz > 0 ? t->EndPlatz : INT32_MAX; };
    return platz(a) < platz(b);
  });
  std::string text = "\xEF\xBB\xBFPlatz;Name;Vorname;Nation;Verein;Lizenz\r\n";
  for (const TTeiln* t : liste) {
    const TZusatz* zs = ZusatzVon(zusatz, t->ID, t->Name, t->Vorname);
    text += (t->EndPlatz > 0 ? std::to_string(t->EndPlatz) : std::string()) + ';' + CsvFeld(t->Name) + ';' +
            CsvFeld(t->Vorname) + ';' + CsvFeld(z.NationText(t->Nation)) + ';' + CsvFeld(z.VereinText(t->Verein)) +
            ';' + (zs ? CsvFeld(zs->Lizenz) : std::string()) + "\r\n";
  }
  return text;
}
