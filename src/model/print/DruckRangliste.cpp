/*
 * Builds the ranking of the current stage, both as a section that the pass results reuse and as a
 * document of its own. During a pool pass the document is titled as promoted and relegated
 * fencers: the promoted rows are highlighted, and a note appears while the pass is not final. At
 * any other stage it is titled as the seeding list and has no highlighting.
 */
#include "model/print/DruckRangliste.h"

#include <vector>

#include "model/lesen/Lesemodell.h"
#include "model/print/DruckHtml.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// Eleven columns adding up to 100, in the order of the head row.
const std::vector<TDruckSpalte> RanglistenSpalten = {{6, true}, {6, true}, {25},      {8},       {19},     {5, true},
                                                     {5, true}, {6, true}, {6, true}, {6, true}, {8, true}};

// A pool pass is a stage from 1 up to the number of pool passes, ARunden.
bool Poolrunde(const TZustand& z) { return z.Stufe >= 1 && z.Stufe <= z.WettPara.ARunden; }

}  // namespace

std::string IndexText(int32_t index) {
  // The index is held in thousandths, with the fraction padded to three digits: 1234 gives "1,234"
  // and 57 gives "0,057".
  std::string tausendstel = std::to_string(index % 1000);
  return std::to_string(index / 1000) + "," + std::string(3 - tausendstel.size(), '0') + tausendstel;
}

TDruckAbschnitt RanglistenAbschnitt(const TZustand& z, bool zoneMarkieren) {
  const TLesemodell& m = Lesemodell(z);
  TDruckAbschnitt abschnitt;
  abschnitt.Kopf = Tabellenzeile(RanglistenSpalten,
                                 {"Platz", "SNR", "Name", "Land", "Verein", "G", "V", "T.g", "T.e", "Diff", "Index"},
                                 TZeilenArt::Kopf);
  for (const TAufAb& e : m.Stand()) {
    const TLeseZeile& t = m.Zeile(e.ID);
    // Only ranked rows (Platz above 0) up to AnzAuf are highlighted, so with AnzAuf 0 none are.
    bool aufsteiger = zoneMarkieren && e.Platz > 0 && e.Platz <= z.DurchPara.AnzAuf;
    abschnitt.Bloecke.push_back(Tabellenzeile(
        RanglistenSpalten,
        {"<b>" + ZahlOderLeer(e.Platz) + "</b>", ZahlOderLeer(t.SNR), "<b>" + HtmlAnsi(t.Name()) + "</b>",
         HtmlAnsi(t.Nation), HtmlAnsi(t.Verein), std::to_string(e.G), std::to_string(e.V), std::to_string(e.TG),
         std::to_string(e.TE), std::to_string(e.Diff), IndexText(e.Index)},
        aufsteiger ? TZeilenArt::Hervorgehoben : TZeilenArt::Normal));
  }
  return abschnitt;
}

TDruckDokument RanglistenDokument(const TZustand& z) {
  bool poolrunde = Poolrunde(z);
  TDruckDokument d = DruckRahmen(z, poolrunde ? "Auf- / Absteiger" : "Setzliste");
  TDruckAbschnitt rangliste = RanglistenAbschnitt(z, poolrunde);
  if (rangliste.Bloecke.empty()) {
    d.Hinweis = "Es gibt noch keine Rangliste zu drucken.";
    return d;
  }
  // The ranking has one block per fencer, so the block count gives the number of starters.
  int32_t starter = int32_t(rangliste.Bloecke.size());
  std::string kopf = "Teilnehmer: <b>" + std::to_string(starter) + "</b>";
  if (poolrunde) {
    int32_t auf = z.DurchPara.AnzAuf;
    kopf += " &nbsp; Aufsteiger: <b>" + std::to_string(auf) + "</b> " + ProzentText(starter, auf);
    if (auf > 0) kopf += "<br>Hervorgehoben: die Aufsteiger (Platz 1 bis " + std::to_string(auf) + ")";
    // While Stand is below Endgueltig the ranking may still change, and the head says so.
    if (z.Stand < TStand::Endgueltig)
      kopf += "<br><i>Vorläufige Rangliste: der Durchgang ist noch nicht abgeschlossen.</i>";
  }
  d.Abschnitte.push_back({{}, {Absatz(kopf)}});
  d.Abschnitte.push_back(std::move(rangliste));
  return d;
}
