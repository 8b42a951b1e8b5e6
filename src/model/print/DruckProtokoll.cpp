/*
 * Prints the journal of the competition or of the tournament as a two-column table of time and
 * change. The lines are read from the file at the matching path and narrowed by ProtokollAuswahl
 * using the filter. A filtered print names its filter below the table.
 */
#include "model/print/DruckProtokoll.h"

#include <vector>

#include "model/print/DruckHtml.h"
#include "model/state/Ansi.h"
#include "model/state/Protokoll.h"
#include "model/state/Zustand.h"

namespace {

const std::vector<TDruckSpalte> ProtokollSpalten = {{22}, {78}};

}  // namespace

TDruckDokument ProtokollDokument(const TZustand& z, bool turnier, std::string_view filter) {
  TDruckDokument d = DruckRahmen(z, turnier ? "Turnierprotokoll" : "Protokoll");
  const std::vector<TProtokollZeile> zeilen =
      ProtokollAuswahl(ProtokollLesen(turnier ? z.TurnierPfad() : z.WettbewerbPfad()), filter);
  if (zeilen.empty()) {
    // The notice tells an empty journal apart from a filter that matched nothing.
    d.Hinweis = filter.empty() ? "Das Protokoll enthält noch keine Zeile."
                               : "Keine Zeile des Protokolls enthält „" + AnsiNachUtf8(filter) + "“.";
    return d;
  }
  TDruckAbschnitt liste;
  liste.Kopf = Tabellenzeile(ProtokollSpalten, {"Zeit", "Änderung"}, TZeilenArt::Kopf);
  for (const TProtokollZeile& zeile : zeilen)
    liste.Bloecke.push_back(Tabellenzeile(ProtokollSpalten, {HtmlAnsi(zeile.Zeit), HtmlAnsi(zeile.Text)}));
  d.Abschnitte.push_back(std::move(liste));
  // The line below the table shows which text the print was filtered by, so the pages are not
  // taken for the whole journal.
  if (!filter.empty())
    d.Abschnitte.push_back({{}, {Absatz(HtmlText("Nur Zeilen mit „" + AnsiNachUtf8(filter) + "“"))}});
  return d;
}
