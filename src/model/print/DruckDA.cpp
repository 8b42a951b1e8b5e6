#include "model/print/DruckDA.h"

#include <algorithm>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/lesen/Lesemodell.h"
#include "model/print/DruckHtml.h"
#include "model/print/DruckListen.h"
#include "model/state/DAGefecht.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

const char* const NichtGeladen = "Der Direktausscheid ist nicht geladen.";

const TDAGefecht& Gefecht(const TZustand& z, int n) { return z.DAListe.Gefecht(n); }

int TrefferDA(const TZustand& z) { return ZahlOder(z.WettListe.Lesen("TiDA"), 5); }

std::string FechterName(const TLesemodell& m, const std::string& id) {
  if (id.empty()) return "&nbsp;";
  if (id == Kampflos) return "<i>– kampflos –</i>";
  return "<b>" + HtmlAnsi(m.Zeile(id).Name(TNamenForm::NameGross)) + "</b>";
}

std::string Klein(const std::string& html) {
  return "<span style=\"font-size:7pt; color:#505050\">" + html + "</span>";
}

std::string ZettelZeile(const TLesemodell& m, const std::string& id) {
  const TLeseZeile* t = IstFechter(id) ? m.Suche(id) : nullptr;
  return "<tr><td width=\"8%\" align=\"center\">" + (t ? ZahlOderLeer(t->SNR) : std::string()) +
         "</td><td width=\"40%\">" + FechterName(m, id) + "</td><td width=\"10%\">" +
         (t ? HtmlAnsi(t->Nation) : std::string()) + "</td><td width=\"22%\">" +
         (t ? HtmlAnsi(t->Verein) : std::string()) +
         "</td><td width=\"10%\" style=\"font-size:16pt\">&nbsp;</td><td width=\"10%\" "
         "style=\"font-size:16pt\">&nbsp;</td></tr>";
}

std::string Zettel(const TZustand& z, const TLesemodell& m, char buchstabe, int n) {
  const TDAGefecht& g = Gefecht(z, n);
  std::string html =
      "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse:collapse\">"
      "<tr bgcolor=\"#e0e0e0\"><td colspan=\"3\"><b>" +
      HtmlText(EndRundenText(buchstabe, z.WettPara.DAArt)) + "</b> &nbsp; Gefechte auf " +
      std::to_string(TrefferDA(z)) +
      " Treffer</td><td colspan=\"3\" align=\"right\" style=\"font-size:12pt\"><b>Gefecht Nr. " + std::to_string(n) +
      "</b></td></tr>"
      "<tr><td width=\"8%\" align=\"center\">SNR</td><td width=\"40%\">Fechter</td><td width=\"10%\">Land</td>"
      "<td width=\"22%\">Verein</td><td width=\"10%\" align=\"center\">Treffer</td>"
      "<td width=\"10%\" align=\"center\">V / D</td></tr>";
  html += ZettelZeile(m, g.Fechter1) + ZettelZeile(m, g.Fechter2);
  html +=
      "<tr><td colspan=\"6\">&nbsp;<br>Schiedsrichter: ______________________________ &nbsp; &nbsp; "
      "Unterschrift: ______________________________</td></tr></table>";
  return html;
}

// One bout of the bracket: both fencers with origin and result, the winner in bold.
std::string Paarung(const TZustand& z, const TLesemodell& m, int n) {
  const TDAGefecht& g = Gefecht(z, n);
  bool entschieden = g.Entschieden();
  auto zeile = [&](const std::string& id, const TDAErgebnis& e) {
    const std::string ergebnis = DAErgebnisText(e);
    const TLeseZeile* t = IstFechter(id) ? m.Suche(id) : nullptr;
    bool sieger = entschieden && id == g.Sieger();
    std::string name = id.empty()         ? "&nbsp;"
                       : id == Kampflos   ? "<i>– kampflos –</i>"
                                          : HtmlAnsi(m.Zeile(id).Name(TNamenForm::NameGross));
    if (sieger) name = "<b>" + name + "</b>";
    std::string herkunft = t ? "<br>" + Klein(HtmlAnsi(t->Herkunft)) : std::string();
    return "<tr><td width=\"80%\">" + name + herkunft + "</td><td width=\"20%\" align=\"center\">" +
           (sieger ? "<b>" + HtmlAnsi(ergebnis) + "</b>" : HtmlAnsi(ergebnis)) + "</td></tr>";
  };
  return Klein("Gefecht " + std::to_string(n)) +
         "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse:collapse\">" +
         zeile(g.Fechter1, g.Ergebnis1) + zeile(g.Fechter2, g.Ergebnis2) + "</table>";
}

std::string Baumzelle(int zeilen, int prozent, const std::string& inhalt) {
  return "<td rowspan=\"" + std::to_string(zeilen) + "\" width=\"" + std::to_string(prozent) +
         "%\" valign=\"middle\">" + inhalt + "</td>";
}

const std::vector<TDruckSpalte> PlatzSpalten = {{8, true}, {8, true}, {36}, {12}, {36}};

}  // namespace

TDruckDokument GefechtszettelDokument(const TZustand& z, const TDABaum* b, int position, TZettelAuswahl auswahl) {
  TDruckDokument d = DruckRahmen(z, "Gefechtszettel");
  if (!b || b->Anzahl() == 0) {
    d.Hinweis = NichtGeladen;
    return d;
  }
  const TDABaum& baum = *b;
  std::vector<int> positionen;
  if (position == 0) {
    for (int k = 1; k <= baum.Anzahl(); ++k)
      if (baum.Tableau(k).Bereit) positionen.push_back(k);
  } else if (position >= 1 && position <= baum.Anzahl()) {
    positionen.push_back(position);
    d.Titel += " " + EndRundenText(baum.Tableau(position).Buchstabe, z.WettPara.DAArt);
  }
  const TLesemodell& m = Lesemodell(z);
  TDruckAbschnitt zettel;
  zettel.Schnittlinien = true;
  bool besetzt = false;
  for (int k : positionen) {
    const TDATableau& t = baum.Tableau(k);
    for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
      const TDAGefecht& g = Gefecht(z, n);
      const bool mitFechtern = !g.Fechter1.empty() || !g.Fechter2.empty();
      // A bout against a bye is never fenced.
      const bool offen = IstFechter(g.Fechter1) && IstFechter(g.Fechter2) && !g.Entschieden();
      besetzt = besetzt || mitFechtern;
      if (auswahl == TZettelAuswahl::Alle ? mitFechtern : offen)
        zettel.Bloecke.push_back(Zettel(z, m, t.Buchstabe, n));
    }
  }
  if (zettel.Bloecke.empty()) {
    d.Hinweis = besetzt || position == 0 ? "Es gibt keine offenen Gefechte." : "Dieses Tableau ist noch nicht besetzt.";
    return d;
  }
  d.Abschnitte.push_back(std::move(zettel));
  return d;
}

TDruckDokument FinalDokument(const TZustand& z, const TDABaum* baum) {
  TDruckDokument d = DruckRahmen(z, "Finale");
  int h = baum ? baum->Position('H') : 0;
  if (h == 0) {
    d.Hinweis = NichtGeladen;
    return d;
  }
  // The final tableaux follow "H" bout by bout: semi-finals, third place, final.
  int e = baum->Tableau(h).ErstesGefecht;
  const TLesemodell& m = Lesemodell(z);
  const TDAGefecht& finale = Gefecht(z, e + 7);
  std::string sieger = finale.Entschieden() ? FechterName(m, finale.Sieger()) : "&nbsp;";
  std::string baumHtml =
      "<table width=\"100%\" cellspacing=\"6\" cellpadding=\"0\"><tr>"
      "<td width=\"30%\" align=\"center\"><b>Viertelfinale</b></td><td width=\"26%\" "
      "align=\"center\"><b>Halbfinale</b></td>"
      "<td width=\"26%\" align=\"center\"><b>Finale</b></td><td width=\"18%\" align=\"center\"><b>Sieger</b></td></tr>";
  for (int v = 0; v < 4; ++v) {
    baumHtml += "<tr>" + Baumzelle(1, 30, Paarung(z, m, e + v));
    if (v % 2 == 0) baumHtml += Baumzelle(2, 26, Paarung(z, m, e + 4 + v / 2));
    if (v == 0) baumHtml += Baumzelle(4, 26, Paarung(z, m, e + 7)) + Baumzelle(4, 18, sieger);
    baumHtml += "</tr>";
  }
  baumHtml += "</table>";
  d.Abschnitte.push_back({{}, {Absatz("Gefechte auf " + std::to_string(TrefferDA(z)) + " Treffer") + baumHtml}});
  if (z.WettListe.Lesen("Platz3") == "1")
    d.Abschnitte.push_back(
        {{},
         {Absatz("<b>Gefecht um Platz 3</b>") + "<table width=\"50%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>" +
          Paarung(z, m, e + 6) + "</td></tr></table>"}});

  std::vector<const TLeseZeile*> plaetze;
  for (const TLeseZeile* t : m.Endstand())
    if (t->EndPlatz <= 8 && t->EndRunde >= 'H' && t->EndRunde <= 'K') plaetze.push_back(t);
  TDruckAbschnitt liste;
  liste.Kopf = Absatz("<b>Plätze 1 bis 8</b>", "font-size:11pt") +
               Tabellenzeile(PlatzSpalten, {"Platz", "SNR", "Name", "Land", "Verein"}, TZeilenArt::Kopf);
  for (const TLeseZeile* t : plaetze)
    liste.Bloecke.push_back(Tabellenzeile(
        PlatzSpalten, {"<b>" + std::to_string(t->EndPlatz) + ".</b>", ZahlOderLeer(t->SNR),
                       "<b>" + HtmlAnsi(t->Name()) + "</b>", HtmlAnsi(t->Nation), HtmlAnsi(t->Verein)}));
  if (liste.Bloecke.empty())
    d.Abschnitte.push_back({{}, {Absatz("Die Plätze 1 bis 8 stehen noch nicht fest.")}});
  else
    d.Abschnitte.push_back(std::move(liste));
  return d;
}
