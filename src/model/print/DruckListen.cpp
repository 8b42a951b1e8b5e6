/*
 * Builds the participant list and the result list as printable documents. Each starts from the
 * competition's frame and gets one table section: its head row repeats on every page, and each
 * block is one fencer's row. A count paragraph follows in a section of its own. Rows come from the
 * read model of the state. An empty list or ranking only sets Hinweis and returns the frame
 * without sections.
 */
#include "model/print/DruckListen.h"

#include <algorithm>
#include <vector>

#include "model/elimination/DAVarianten.h"
#include "model/lesen/Lesemodell.h"
#include "model/print/DruckHtml.h"
#include "model/state/Zustand.h"

namespace {

// Shares of the page width for each column, each set adding up to 100, in the order of the head
// rows below.
const std::vector<TDruckSpalte> TeilnehmerSpalten = {{6, true}, {7, true}, {31}, {9}, {29}, {6, true}, {12, true}};
const std::vector<TDruckSpalte> ErgebnisSpalten = {{7, true}, {6, true}, {28}, {8}, {25}, {26}};

}  // namespace

std::string EndRundenText(char endRunde, int32_t daArt) {
  // A digit from '1' to '9' stands for a pool pass, so '2' gives "2.Durchgang"; the bracket
  // variant names any other letter.
  if (endRunde >= '1' && endRunde <= '9') return std::string(1, endRunde) + ".Durchgang";
  return DARundenName(daArt, endRunde);
}

TDruckDokument TeilnehmerlistenDokument(const TZustand& z, const std::string& titel) {
  TDruckDokument d = DruckRahmen(z, titel);
  if (z.TeilnListe.empty()) {
    d.Hinweis = "Die Liste enthält noch keine Teilnehmer.";
    return d;
  }
  const TLesemodell& m = Lesemodell(z);
  TDruckAbschnitt liste;
  liste.Kopf =
      Tabellenzeile(TeilnehmerSpalten, {"Pos", "SNR", "Name", "Land", "Verein", "RL", "anwesend"}, TZeilenArt::Kopf);
  int anwesend = 0;
  // Pos is the row's place in the read model's current order, counting from 1; it is not the start
  // number.
  for (size_t i = 0; i < m.Zeilen().size(); ++i) {
    const TLeseZeile& t = m.Zeilen()[i];
    anwesend += t.Anwesend ? 1 : 0;
    liste.Bloecke.push_back(Tabellenzeile(
        TeilnehmerSpalten,
        {std::to_string(i + 1), ZahlOderLeer(t.SNR), "<b>" + HtmlAnsi(t.Name()) + "</b>", HtmlAnsi(t.Nation),
         HtmlAnsi(t.Verein), ZahlOderLeer(t.RLPlatz), t.Anwesend ? "ja" : "–"}));
  }
  d.Abschnitte.push_back(std::move(liste));
  // The total counts the entries of TeilnListe, while the present count comes from the read
  // model's rows counted above.
  d.Abschnitte.push_back(
      {{},
       {Absatz(std::to_string(z.TeilnListe.size()) + " Teilnehmer, davon " + std::to_string(anwesend) + " anwesend")}});
  return d;
}

TDruckDokument ErgebnislistenDokument(const TZustand& z) {
  TDruckDokument d = DruckRahmen(z, "Ergebnisliste");
  const std::vector<const TLeseZeile*>& platziert = Lesemodell(z).Endstand();
  if (platziert.empty()) {
    d.Hinweis = "Es hat noch kein Teilnehmer einen Platz.";
    return d;
  }
  TDruckAbschnitt liste;
  liste.Kopf =
      Tabellenzeile(ErgebnisSpalten, {"Platz", "SNR", "Name", "Land", "Verein", "entschieden in"}, TZeilenArt::Kopf);
  for (const TLeseZeile* t : platziert)
    liste.Bloecke.push_back(Tabellenzeile(
        ErgebnisSpalten,
        {"<b>" + std::to_string(t->EndPlatz) + ".</b>", ZahlOderLeer(t->SNR), "<b>" + HtmlAnsi(t->Name()) + "</b>",
         HtmlAnsi(t->Nation), HtmlAnsi(t->Verein), HtmlText(EndRundenText(t->EndRunde, z.WettPara.DAArt))}));
  d.Abschnitte.push_back(std::move(liste));
  // Placed fencers are set against the whole participant list, for example "12 von 40 Teilnehmern
  // platziert".
  d.Abschnitte.push_back({{},
                          {Absatz(std::to_string(platziert.size()) + " von " + std::to_string(z.TeilnListe.size()) +
                                  " Teilnehmern platziert")}});
  return d;
}
