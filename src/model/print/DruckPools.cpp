/*
 * Prints pools in two forms. The referee's score sheet covers one pool: an empty matrix, the bout
 * order and a signature line. The pass results show every pool's matrix with its stored cells and
 * figures, followed by the pass ranking. Both forms share Matrix, which splits the page width
 * between the fixed columns, the name column and n result cells. Only its mitErgebnissen flag
 * decides whether cells and figures are filled in. Fencer rows are looked up in the read model by
 * each pool entry's ID.
 */
#include "model/print/DruckPools.h"

#include <algorithm>
#include <vector>

#include "model/lesen/Lesemodell.h"
#include "model/pools/Gefechtsfolge.h"
#include "model/print/DruckHtml.h"
#include "model/print/DruckRangliste.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

struct TErgebnisSpalte {
  const char* Titel;
  int Prozent;
};

// Blank on the score sheet, for the referee to fill in.
const std::vector<TErgebnisSpalte> BlattSpalten = {{"V", 5}, {"T.g", 5}, {"T.e", 5}, {"Diff", 5}, {"Pl.", 5}};
// Widths in percent. Both sets leave the rest of the page for the name and the matrix cells:
// BlattSpalten takes 25 and DurchgangSpalten 33.
const std::vector<TErgebnisSpalte> DurchgangSpalten = {{"V", 4},    {"T.g", 5},   {"T.e", 5},
                                                       {"Diff", 5}, {"Index", 8}, {"Platz", 6}};

// A centred cell of the matrix; stil is further CSS.
std::string Zelle(int prozent, std::string_view inhalt, std::string_view stil = {}) {
  return "<td width=\"" + std::to_string(prozent) + "%\" align=\"center\" style=\"white-space:nowrap;" +
         std::string(stil) + "\">" + std::string(inhalt) + "</td>";
}

const char* const Diagonale = " background-color:#808080;";

// Cell j of a fencer's row as stored, nothing for an empty one.
std::string ZellenInhalt(const std::vector<TPoolZelle>& zellen, int j) {
  // j counts from 1, so j equal to the size still names the last stored cell. A row holding fewer
  // cells than there are fencers prints the missing ones blank.
  return size_t(j) <= zellen.size() ? HtmlAnsi(zellen[size_t(j - 1)].Text()) : std::string();
}

// The matrix of one pool. Without results the cells stay empty for the
// referee; with them every row carries its figures and its place in the pass.
std::string Matrix(const TLesemodell& m, const TTableau& pool, int runde, bool mitErgebnissen) {
  const auto& rechts = mitErgebnissen ? DurchgangSpalten : BlattSpalten;
  int n = int(pool.size());
  // Width left for the n result cells after Nr (4), SNR (6), the name's minimum of 27 and the
  // right-hand columns are taken.
  int rest = 100 - 4 - 6 - 27;
  for (const auto& s : rechts) rest -= s.Prozent;
  // The remainder of the integer division goes to the name column. Example: a score sheet for 7
  // fencers has rest 63 - 25 = 38, so each cell gets 5 and the name gets 27 + 38 - 35 = 30, and
  // the row still sums to 100. An empty pool gets no cells.
  int zellenBreite = n > 0 ? rest / n : 0;
  int namenBreite = 27 + rest - zellenBreite * n;
  // Room for the referee's pen.
  const char* zellenStil = mitErgebnissen ? "" : " font-size:19pt;";

  std::string html =
      "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
      "style=\"border-collapse:collapse; border-color:#000000\"><tr bgcolor=\"#e0e0e0\">";
  html += Zelle(4, "<b>Nr</b>") + Zelle(6, "<b>SNR</b>");
  // The head of the name column names the pool instead and takes the computed width.
  html += "<td width=\"" + std::to_string(namenBreite) + "%\"><b>Runde " + std::to_string(runde) + "</b></td>";
  for (int j = 1; j <= n; ++j) html += Zelle(zellenBreite, "<b>" + std::to_string(j) + "</b>");
  for (const auto& s : rechts) html += Zelle(s.Prozent, std::string("<b>") + s.Titel + "</b>");
  html += "</tr>";
  for (int i = 1; i <= n; ++i) {
    const TPoolEintrag& e = pool[size_t(i - 1)];
    const TLeseZeile& t = m.Zeile(e.ID);
    html += "<tr>" + Zelle(4, "<b>" + std::to_string(i) + "</b>") + Zelle(6, ZahlOderLeer(t.SNR));
    html += "<td width=\"" + std::to_string(namenBreite) + "%\"><b>" + HtmlAnsi(t.Name(TNamenForm::NameGross)) +
            "</b><br><span style=\"font-size:7pt; color:#505050\">" + HtmlAnsi(t.Herkunft) + "</span></td>";
    for (int j = 1; j <= n; ++j) {
      // The diagonal pairs a fencer with themself, so it is greyed and never filled.
      if (i == j) {
        html += Zelle(zellenBreite, "&nbsp;", Diagonale);
        continue;
      }
      std::string inhalt = mitErgebnissen ? ZellenInhalt(e.Zellen, j) : std::string();
      if (!inhalt.empty() && inhalt[0] == 'V') inhalt = "<b>" + inhalt + "</b>";
      html += Zelle(zellenBreite, inhalt.empty() ? "&nbsp;" : inhalt, zellenStil);
    }
    if (mitErgebnissen) {
      // Until the entry is evaluated its figures and index stay blank. The place is printed
      // anyway, left blank only when it is 0.
      bool mitZahlen = e.Ausgewertet;
      auto zahl = [&](int32_t wert) { return mitZahlen ? std::to_string(wert) : std::string(); };
      html += Zelle(4, zahl(e.V)) + Zelle(5, zahl(e.TG)) + Zelle(5, zahl(e.TE)) + Zelle(5, zahl(e.Diff)) +
              Zelle(8, mitZahlen ? IndexText(e.Index) : "") + Zelle(6, "<b>" + ZahlOderLeer(e.Platz) + "</b>");
    } else {
      // The score sheet leaves the right-hand figures empty, in the large font, for the referee.
      for (const auto& s : rechts) html += Zelle(s.Prozent, "&nbsp;", zellenStil);
    }
    html += "</tr>";
  }
  return html + "</table>";
}

std::string Folge(int n) {
  auto folge = Gefechtsfolge(n);
  // Gefechtsfolge gives no pairs for a pool size it has no order for; the sheet then says so
  // instead of printing a table.
  if (folge.empty()) return Absatz("Für " + std::to_string(n) + " Fechter ist keine Gefechtsfolge hinterlegt.");
  constexpr int ProZeile = 8;
  std::string html = Absatz("<b>Gefechtsfolge</b> (" + std::to_string(folge.size()) + " Gefechte)") +
                     "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">";
  for (size_t k = 0; k < folge.size(); ++k) {
    // Eight bouts to a row of 12% cells. A row closes after its eighth bout or after the last
    // bout, so a short final row is closed too.
    if (k % ProZeile == 0) html += "<tr>";
    html += "<td width=\"12%\"><span style=\"color:#505050\">" + std::to_string(k + 1) + ".</span> <b>" +
            std::to_string(folge[k].first) + " – " + std::to_string(folge[k].second) + "</b></td>";
    if (k % ProZeile == ProZeile - 1 || k + 1 == folge.size()) html += "</tr>";
  }
  return html + "</table>";
}

std::string Unterschrift() {
  return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>"
         "<td width=\"17%\" valign=\"bottom\" style=\"white-space:nowrap\">Schiedsrichter:</td>"
         "<td width=\"33%\" style=\"border-bottom:1px solid black\">&nbsp;<br>&nbsp;</td>"
         "<td width=\"3%\"></td><td width=\"15%\" valign=\"bottom\" style=\"white-space:nowrap\">Unterschrift:</td>"
         "<td width=\"32%\" style=\"border-bottom:1px solid black\">&nbsp;<br>&nbsp;</td></tr></table>";
}

}  // namespace

TDruckDokument PoolblattDokument(const TZustand& z, int runde) {
  TDruckDokument d = DruckRahmen(z, "Tableau Runde " + std::to_string(runde));
  // runde counts pools from 1. A value of 0, or one past the list, gives the frame with only a
  // notice.
  if (runde < 1 || size_t(runde) > z.TableauListe.size()) {
    d.Hinweis = "Es ist kein Tableau zum Drucken ausgewählt.";
    return d;
  }
  const TTableau& pool = z.TableauListe[size_t(runde - 1)];
  std::string kopf = "<b>Runde " + std::to_string(runde) + " von " + std::to_string(z.TableauListe.size()) +
                     "</b> &nbsp; " + std::to_string(pool.size()) + " Fechter &nbsp; Gefechte auf " +
                     std::to_string(ZahlOder(z.WettListe.Lesen("TidR"), 5)) + " Treffer";
  // The heading and the matrix form one block, so they never land on different pages. The bout
  // order and the signature line follow as sections of their own.
  d.Abschnitte.push_back({{}, {Absatz(kopf) + Matrix(Lesemodell(z), pool, runde, false)}});
  d.Abschnitte.push_back({{}, {Folge(int(pool.size()))}});
  d.Abschnitte.push_back({{}, {Unterschrift()}});
  return d;
}

TDruckDokument DurchgangsDokument(const TZustand& z) {
  TDruckDokument d = DruckRahmen(z, "Durchgangsergebnisse");
  if (z.TableauListe.empty()) {
    d.Hinweis = "Der Durchgang hat keine Tableaus.";
    return d;
  }
  const TLesemodell& m = Lesemodell(z);
  // A section each, so that the pools keep their distance on the page.
  for (size_t k = 0; k < z.TableauListe.size(); ++k)
    d.Abschnitte.push_back({{}, {Matrix(m, z.TableauListe[k], int(k + 1), true)}});
  TDruckAbschnitt rangliste = RanglistenAbschnitt(z, true);
  // The title goes in front of the ranking's Kopf, so it repeats with the column heads on every
  // page the ranking continues on. The true passed above highlights the promoted fencers.
  rangliste.Kopf = Absatz("<b>Rangliste " + HtmlAnsi(z.DurchPara.Titel) + "</b>", "font-size:11pt") + rangliste.Kopf;
  d.Abschnitte.push_back(std::move(rangliste));
  return d;
}
