/*
 * Builds the printed documents of the direct elimination: bracket pages per tableau, bout slips
 * and the final page. Each builder starts from DruckRahmen and returns only a note when no bracket
 * is loaded or nothing is seated. Otherwise it adds sections of HTML blocks. Bouts are read by
 * number from z.DAListe, fencer details from the Lesemodell, and seeding ranks from the first pool
 * list.
 */
#include "model/print/DruckDA.h"

#include <algorithm>
#include <map>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/elimination/DATeil.h"
#include "model/elimination/DAVarianten.h"
#include "model/lesen/Lesemodell.h"
#include "model/print/DruckHtml.h"
#include "model/print/DruckListen.h"
#include "model/state/DAGefecht.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

const char* const NichtGeladen = "Der Direktausscheid ist nicht geladen.";

const TDAGefecht& Gefecht(const TZustand& z, int n) { return z.DAListe.Gefecht(n); }

// Hits per elimination bout come from the competition setting TiDA, with 5 as the fallback of
// ZahlOder.
int TrefferDA(const TZustand& z) { return ZahlOder(z.WettListe.Lesen("TiDA"), 5); }

// An empty seat prints a blank, a bye prints its marker in italics, and anything else prints the
// bold upper-case name form.
std::string FechterName(const TLesemodell& m, const std::string& id) {
  if (id.empty()) return "&nbsp;";
  if (id == Kampflos) return "<i>– kampflos –</i>";
  return "<b>" + HtmlAnsi(m.Zeile(id).Name(TNamenForm::NameGross)) + "</b>";
}

std::string Klein(const std::string& html) {
  return "<span style=\"font-size:7pt; color:#505050\">" + html + "</span>";
}

// A slip row holds number, name, nation and club, plus two empty wide cells for the referee to
// fill in. Only ids that pass IstFechter are looked up.
std::string ZettelZeile(const TLesemodell& m, const std::string& id) {
  const TLeseZeile* t = IstFechter(id) ? m.Suche(id) : nullptr;
  return "<tr><td width=\"8%\" align=\"center\">" + (t ? ZahlOderLeer(t->SNR) : std::string()) +
         "</td><td width=\"40%\">" + FechterName(m, id) + "</td><td width=\"10%\">" +
         (t ? HtmlAnsi(t->Nation) : std::string()) + "</td><td width=\"22%\">" +
         (t ? HtmlAnsi(t->Verein) : std::string()) +
         "</td><td width=\"10%\" style=\"font-size:16pt\">&nbsp;</td><td width=\"10%\" "
         "style=\"font-size:16pt\">&nbsp;</td></tr>";
}

// One slip per bout: a header with round, hit count and bout number, both fencers' rows, and a
// line for referee and signature.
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
  // Only a decided bout marks a winner, whose name and result are set in bold; a found fencer's
  // origin appears small below the name.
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

// A bracket cell spanning several rows, so that a later round sits beside the bouts feeding it.
std::string Baumzelle(int zeilen, int prozent, const std::string& inhalt) {
  return "<td rowspan=\"" + std::to_string(zeilen) + "\" width=\"" + std::to_string(prozent) +
         "%\" valign=\"middle\">" + inhalt + "</td>";
}

const std::vector<TDruckSpalte> PlatzSpalten = {{8, true}, {8, true}, {36}, {12}, {36}};

// The tableau at `position`, or with 0 every ready one, in bracket order.
std::vector<int> Positionen(const TDABaum& baum, int position) {
  // A position outside 1..Anzahl gives an empty list, which the callers report as not seated.
  std::vector<int> positionen;
  if (position == 0) {
    for (int k = 1; k <= baum.Anzahl(); ++k)
      if (baum.Tableau(k).Bereit) positionen.push_back(k);
  } else if (position >= 1 && position <= baum.Anzahl()) {
    positionen.push_back(position);
  }
  return positionen;
}

// A printed bracket page holds this many bouts; a larger tableau is split.
constexpr int GefechteJeSeite = 16;

// The round of a tableau as the bracket print names it; where two tableaux
// of the variant share a round (the second table of 32 of a 64 with
// repechage up to the 32), the letter tells them apart.
std::string RundenTitel(int32_t daArt, char buchstabe) {
  // The letter is appended only when another tableau of the same variant yields the same round
  // name.
  std::string runde = DARundenName(daArt, buchstabe);
  for (const TDAZeile& zeile : DAVariante(daArt))
    if (zeile.Buchstabe != buchstabe && DARundenName(daArt, zeile.Buchstabe) == runde)
      return runde + " (Tableau " + std::string(1, buchstabe) + ")";
  return runde;
}

// "in der Runde der letzten 128", "im Hoffnungslauf, 2. Runde", "im Halbfinale".
std::string InRunde(const std::string& runde) { return (runde.starts_with("Runde") ? "in der " : "im ") + runde; }

// One bout prints as "Gefecht 5", a range as "Gefechte 1–16".
std::string GefechteText(int32_t von, int32_t bis) {
  return von == bis ? "Gefecht " + std::to_string(von)
                    : "Gefechte " + std::to_string(von) + "–" + std::to_string(bis);
}

// Where the winners (sieger) or the losers of bouts von..bis of tableau k
// fence next: the bouts a pairwise tableau gives them, the whole of a seeded
// one, whose pairings follow from the seeding. Empty when they fence no more.
std::string Weiter(const TZustand& z, const TDABaum& baum, int k, int32_t von, int32_t bis, bool sieger) {
  // Takes the first target for the requested side; the third-place tableau 'J' counts only when
  // Platz3 is "1". With no matching target the result is empty, and WeiterText falls back.
  for (const TDAZiel& ziel : DATeilZiele(z.WettPara.DAArt, baum.Tableau(k).Buchstabe, von, bis)) {
    if (ziel.Sieger != sieger || (ziel.Buchstabe == 'J' && z.WettListe.Lesen("Platz3") != "1")) continue;
    return std::string(sieger ? "Die Sieger fechten " : "Die Verlierer fechten ") +
           InRunde(RundenTitel(z.WettPara.DAArt, ziel.Buchstabe)) + ", " + GefechteText(ziel.Von, ziel.Bis) + ".";
  }
  return {};
}

// What the foot of a bracket page says about winners and losers of bouts von..bis.
std::string WeiterText(const TZustand& z, const TDABaum& baum, int k, int32_t von, int32_t bis) {
  // J and K end in fixed placings; other tableaux report where their winners and losers go next.
  const TDATableau& t = baum.Tableau(k);
  switch (t.Buchstabe) {
    case 'J':
      return "Der Sieger belegt Platz 3, der Verlierer Platz 4.";
    case 'K':
      return "Der Sieger belegt Platz 1, der Verlierer Platz 2.";
    default:
      break;
  }
  std::string text = Weiter(z, baum, k, von, bis, true);
  std::string verlierer = Weiter(z, baum, k, von, bis, false);
  // Losers who fence no more but have a starting place share a run of places: AbPlatz 9 with 8
  // bouts gives places 9–16.
  if (verlierer.empty() && t.AbPlatz > 0)
    verlierer = "Die Verlierer belegen nach der Setzliste die Plätze " + std::to_string(t.AbPlatz) + "–" +
                std::to_string(t.AbPlatz + t.Gefechte - 1) + ".";
  if (verlierer.empty() && t.Buchstabe == 'I') verlierer = "Die Verlierer belegen gemeinsam Platz 3.";
  if (!text.empty() && !verlierer.empty()) text += "<br>";
  return text + verlierer;
}

// Sixteen bouts of two fencers fill a page when each fencer keeps to one
// line: the name gets the most room, only the surname in bold; nation, club
// and winner are set smaller.
const std::vector<TDruckSpalte> BaumSpalten = {{5}, {5, true}, {44}, {24}, {6}, {16}};

// Width comes from the column, right alignment applies if the column asks for it, and zusatz adds
// further attributes.
std::string Spaltenzelle(const TDruckSpalte& spalte, const std::string& inhalt, const char* zusatz = "") {
  return "<td width=\"" + std::to_string(spalte.Prozent) + "%\"" + (spalte.Rechts ? " align=\"right\"" : "") +
         zusatz + ">" + inhalt + "</td>";
}

std::string Nachname(const TLeseZeile& t) { return "<b>" + HtmlAnsi(Grossbuchstaben(t.Nachname)) + "</b>"; }

// One bout of a bracket page: its number, both fencers with seeding rank,
// nation, club and result, and beside them the winner by surname.
std::string BaumGefecht(const TZustand& z, const TLesemodell& m, const std::map<std::string, int32_t>& raenge,
                        int n) {
  const TDAGefecht& g = Gefecht(z, n);
  const bool entschieden = g.Entschieden();
  auto fechter = [&](const std::string& id, const TDAErgebnis& e) {
    const TLeseZeile* t = IstFechter(id) ? m.Suche(id) : nullptr;
    // The seeding rank is looked up only for a found fencer; unranked fencers get an empty cell.
    const auto rang = t ? raenge.find(id) : raenge.end();
    const bool sieger = entschieden && id == g.Sieger();
    const std::string ergebnis = HtmlAnsi(DAErgebnisText(e));
    std::string name = FechterName(m, id);
    if (t) name = Nachname(*t) + (t->Vorname.empty() ? "" : ", " + HtmlAnsi(t->Vorname));
    return Spaltenzelle(BaumSpalten[1], rang != raenge.end() ? ZahlOderLeer(rang->second) : std::string()) +
           Spaltenzelle(BaumSpalten[2], name) +
           Spaltenzelle(BaumSpalten[3], t ? Klein("<b>" + HtmlAnsi(t->Nation) + "</b> " + HtmlAnsi(t->Verein)) : "") +
           Spaltenzelle(BaumSpalten[4], sieger ? "<b>" + ergebnis + "</b>" : ergebnis, " align=\"center\"");
  };
  // The winner's surname fills the last column, which spans both fencer rows like the bout number
  // does.
  const TLeseZeile* sieger = entschieden && IstFechter(g.Sieger()) ? m.Suche(g.Sieger()) : nullptr;
  const char* beide = " rowspan=\"2\" valign=\"middle\"";
  return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
         "style=\"border-collapse:collapse; border-bottom:1px solid #a0a0a0; font-size:8pt\"><tr>" +
         Spaltenzelle(BaumSpalten[0], "<b>" + std::to_string(n) + "</b>", beide) + fechter(g.Fechter1, g.Ergebnis1) +
         Spaltenzelle(BaumSpalten[5],
                      sieger ? "<span style=\"font-size:7pt\">" + Nachname(*sieger) + "</span>" : "&nbsp;", beide) + "</tr><tr>" +
         fechter(g.Fechter2, g.Ergebnis2) + "</tr></table>";
}

}  // namespace

// With position 0 every ready tableau is printed; otherwise only that one, with its round appended
// to the title. Tableaux without any seated fencer are skipped.
TDruckDokument TableauDokument(const TZustand& z, const TDABaum* b, int position) {
  TDruckDokument d = DruckRahmen(z, "Tableau");
  if (!b || b->Anzahl() == 0) {
    d.Hinweis = NichtGeladen;
    return d;
  }
  const TDABaum& baum = *b;
  const int32_t daArt = z.WettPara.DAArt;
  const std::vector<int> positionen = Positionen(baum, position);
  if (position != 0 && !positionen.empty()) d.Titel += " " + RundenTitel(daArt, baum.Tableau(position).Buchstabe);
  // The loaded bracket keeps its seeding list as the first pool.
  std::map<std::string, int32_t> raenge;
  // Ranks come from the Platz of each seeding entry; emplace keeps the first rank when an ID
  // repeats.
  if (!z.TableauListe.empty())
    for (const TPoolEintrag& e : z.TableauListe.front()) raenge.emplace(e.ID, e.Platz);
  const TLesemodell& m = Lesemodell(z);
  const std::string treffer = "Gefechte auf " + std::to_string(TrefferDA(z)) + " Treffer";
  const std::string kopfzeile = Tabellenzeile(
      BaumSpalten, {"Nr.", "Setz.", "Fechter", "Land, Verein", "Treffer", "Sieger"}, TZeilenArt::Kopf);
  for (int k : positionen) {
    const TDATableau& t = baum.Tableau(k);
    bool besetzt = false;
    for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n)
      besetzt = besetzt || !Gefecht(z, n).Fechter1.empty() || !Gefecht(z, n).Fechter2.empty();
    if (!besetzt) continue;
    const std::string runde = RundenTitel(daArt, t.Buchstabe);
    // Pages per tableau by rounding up: 32 bouts give 2 pages, and 20 bouts also give 2, the
    // second holding the last four. Each page starts a new print page and repeats the header.
    const int teile = (t.Gefechte + GefechteJeSeite - 1) / GefechteJeSeite;
    for (int teil = 0; teil < teile; ++teil) {
      const int32_t von = t.ErstesGefecht + teil * GefechteJeSeite;
      // The last page ends at the tableau's last bout rather than after a full sixteen.
      const int32_t bis = std::min(von + GefechteJeSeite - 1, t.LetztesGefecht());
      TDruckAbschnitt seite;
      seite.NeueSeite = true;
      const std::string titel =
          teile > 1 ? runde + ", Teil " + std::to_string(teil + 1) + " von " + std::to_string(teile) : runde;
      seite.Kopf = Absatz("<b>" + HtmlText(titel) + "</b> &nbsp; " + GefechteText(von, bis) + " &nbsp; " + treffer,
                          "font-size:11pt") +
                   kopfzeile;
      for (int32_t n = von; n <= bis; ++n) seite.Bloecke.push_back(BaumGefecht(z, m, raenge, n));
      if (std::string weiter = WeiterText(z, baum, k, von, bis); !weiter.empty())
        seite.Bloecke.push_back(Absatz(weiter, "margin-top:8px"));
      d.Abschnitte.push_back(std::move(seite));
    }
  }
  // No section at all means nothing is seated, worded for one tableau or for all of them.
  if (d.Abschnitte.empty())
    d.Hinweis = position == 0 ? "Es ist noch kein Tableau besetzt." : "Dieses Tableau ist noch nicht besetzt.";
  return d;
}

// With TZettelAuswahl::Alle a slip is made for every seated bout; otherwise only for undecided
// bouts whose two seats both pass IstFechter. The section is drawn with cutting lines.
TDruckDokument GefechtszettelDokument(const TZustand& z, const TDABaum* b, int position, TZettelAuswahl auswahl) {
  TDruckDokument d = DruckRahmen(z, "Gefechtszettel");
  if (!b || b->Anzahl() == 0) {
    d.Hinweis = NichtGeladen;
    return d;
  }
  const TDABaum& baum = *b;
  const std::vector<int> positionen = Positionen(baum, position);
  if (position != 0 && !positionen.empty())
    d.Titel += " " + EndRundenText(baum.Tableau(position).Buchstabe, z.WettPara.DAArt);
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
    // An empty selection after seated bouts, or for all tableaux, means every bout is done; for
    // one unseated tableau the note says so.
    d.Hinweis = besetzt || position == 0 ? "Es gibt keine offenen Gefechte." : "Dieses Tableau ist noch nicht besetzt.";
    return d;
  }
  d.Abschnitte.push_back(std::move(zettel));
  return d;
}

TDruckDokument FinalDokument(const TZustand& z, const TDABaum* baum) {
  TDruckDokument d = DruckRahmen(z, "Finale");
  // A result of 0 for 'H' is treated as no bracket loaded, the same as a null pointer.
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
  // Four rows, one per quarter-final. Each semi-final spans the two rows of its quarter-finals,
  // and final and winner span all four, so the bracket reads left to right.
  for (int v = 0; v < 4; ++v) {
    baumHtml += "<tr>" + Baumzelle(1, 30, Paarung(z, m, e + v));
    if (v % 2 == 0) baumHtml += Baumzelle(2, 26, Paarung(z, m, e + 4 + v / 2));
    if (v == 0) baumHtml += Baumzelle(4, 26, Paarung(z, m, e + 7)) + Baumzelle(4, 18, sieger);
    baumHtml += "</tr>";
  }
  baumHtml += "</table>";
  d.Abschnitte.push_back({{}, {Absatz("Gefechte auf " + std::to_string(TrefferDA(z)) + " Treffer") + baumHtml}});
  // The third-place bout is printed only when Platz3 is set to "1".
  if (z.WettListe.Lesen("Platz3") == "1")
    d.Abschnitte.push_back(
        {{},
         {Absatz("<b>Gefecht um Platz 3</b>") + "<table width=\"50%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>" +
          Paarung(z, m, e + 6) + "</td></tr></table>"}});

  std::vector<const TLeseZeile*> plaetze;
  // Only placings 1 to 8 reached in a final tableau are listed, in the order of Endstand.
  for (const TLeseZeile* t : m.Endstand())
    if (t->EndPlatz <= 8 && IstFinalBuchstabe(t->EndRunde)) plaetze.push_back(t);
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
