/*
 * Builds the published pages of one competition from what a TAushangLeser holds. Each page
 * function starts from Rahmen, which supplies the title, a subtitle carrying the stage and the
 * navigation, and then fills tables row by row with UTF-8 cells looked up through TNamen.
 * WettbewerbsSeite dispatches on TTeil, and WettbewerbsSeiten builds all six pages in enum order.
 * IndexSeite and GrossbildSeite work from results already built, overviews and pages, which they
 * match by the literal stage texts of StandText and by the page names of SeitenName. Those strings
 * therefore have to stay in step across the functions.
 */
#include "model/aushang/AushangSeiten.h"

#include <algorithm>

#include "model/ablauf/Beendet.h"
#include "model/aushang/AushangLeser.h"
#include "model/elimination/DAVarianten.h"
#include "model/lesen/Lesemodell.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/print/DruckHtml.h"
#include "model/print/DruckListen.h"
#include "model/print/DruckRangliste.h"
#include "model/state/Ansi.h"
#include "model/state/Einstellungen.h"
#include "model/state/DAGefecht.h"
#include "model/state/Texte.h"

namespace {

// Pairs of file part and navigation label, in the same order as TTeil. Rahmen walks this array, so
// a page added to TTeil also needs a row here to appear in every navigation bar.
const char* const Teile[][2] = {{"teilnehmer", "Teilnehmer"}, {"pools", "Pools"},       {"rangliste", "Rangliste"},
                                {"setzliste", "Setzliste"},   {"tableaus", "Tableaus"}, {"finale", "Finale"}};

std::string Utf8(std::string_view ansi) { return AnsiNachUtf8(ansi); }
std::string Zahl(int32_t z) { return ZahlOderLeer(z); }

// The read model's texts in UTF-8; nation and club empty for an unknown fencer.
class TNamen {
 public:
  // Holds a reference to the read model returned by leser.Namen(). WettbewerbsSeite builds a fresh
  // TNamen for each page, and its lifetime is bounded by that one call.
  explicit TNamen(const TAushangLeser& leser) : m_(leser.Namen()) {}
  const TLesemodell& Modell() const { return m_; }
  const TLeseZeile* Suche(const std::string& id) const { return m_.Suche(id); }
  // A null fencer, meaning an ID not found in the model, still gets a name cell from
  // TLesemodell::Unbekannt(). Nation and club stay empty for it.
  std::string Name(const TLeseZeile* t) const { return Utf8((t ? *t : TLesemodell::Unbekannt()).Name()); }
  std::string Nation(const TLeseZeile* t) const { return t ? Utf8(t->Nation) : std::string(); }
  std::string Verein(const TLeseZeile* t) const { return t ? Utf8(t->Verein) : std::string(); }

 private:
  const TLesemodell& m_;
};

std::string WettbewerbsName(const TZustand& z) { return Utf8(z.WettListe.Lesen("Name3")); }

// For n = 3 and teil "pools" the page is "w3-pools". The subtitle is the tournament name, " · "
// and the stage, or the stage alone when no tournament name is set. The navigation has eight
// links: overview, the six parts, then the projector page.
TAushangSeite Rahmen(const TAushangLeser& leser, int n, const char* teil, const std::string& titel) {
  const TZustand& z = leser.Zustand();
  TAushangSeite s;
  s.Name = SeitenName(n, teil);
  s.Titel = WettbewerbsName(z) + " – " + titel;
  s.Untertitel = z.TurnPara.Name1.empty() ? StandText(leser) : Utf8(z.TurnPara.Name1) + " · " + StandText(leser);
  s.Navigation.push_back({"index.html", "Übersicht"});
  for (const auto& t : Teile) s.Navigation.push_back({SeitenName(n, t[0]) + ".html", t[1]});
  s.Navigation.push_back({"aushang.html", "Aushang"});
  return s;
}

TAushangSeite TeilnehmerSeite(const TAushangLeser& leser, int n, const TNamen& namen) {
  TAushangSeite s = Rahmen(leser, n, "teilnehmer", "Teilnehmer");
  const std::vector<const TLeseZeile*>& liste = namen.Modell().Alphabetisch();
  // Fields in aggregate order are Titel, Spalten, Zeilen, Markiert, Hinweis and Art. With 12
  // fencers the title reads "12 Teilnehmer".
  TAushangTabelle t{std::to_string(liste.size()) + " Teilnehmer",
                    {"SNR", "Name", "Nation", "Verein", "Anwesend"},
                    {},
                    {},
                    "Es sind noch keine Teilnehmer gemeldet.",
                    ""};
  for (const TLeseZeile* p : liste)
    t.Zeilen.push_back(
        {{Zahl(p->SNR)}, {namen.Name(p)}, {namen.Nation(p)}, {namen.Verein(p)}, {p->Anwesend ? "ja" : "nein"}});
  s.Tabellen.push_back(std::move(t));
  return s;
}

// One pool as on the sheet: the result matrix, then the figures once evaluated.
TAushangTabelle PoolTabelle(const TTableau& pool, int nr, const TNamen& namen) {
  TAushangTabelle t{"Pool " + std::to_string(nr), {"Nr", "Name", "Nation"}, {}, {}, "Der Pool ist leer.", "matrix"};
  TBlatt blatt;
  // If the sheet cannot be loaded, groesse stays 0 and no matrix columns are made. The rows still
  // list every fencer with the figure columns.
  bool matrix = blatt.LadeBlatt(pool);
  int groesse = matrix ? blatt.n() : 0;
  for (int j = 1; j <= groesse; ++j) t.Spalten.push_back(std::to_string(j));
  for (const char* s : {"V", "TG", "TE", "Diff", "Index", "Platz"}) t.Spalten.push_back(s);
  for (size_t i = 0; i < pool.size(); ++i) {
    const TPoolEintrag& e = pool[i];
    const TLeseZeile* f = namen.Suche(e.ID);
    std::vector<TAushangZelle> zeile{{std::to_string(i + 1)}, {namen.Name(f)}, {namen.Nation(f)}};
    for (int j = 1; j <= groesse; ++j) {
      // Sheet cells are addressed 1-based by row and column, while pool entries are 0-based, hence
      // i + 1.
      const std::string& zelle = blatt.Zelle(int(i) + 1, j);
      // The diagonal, a fencer against themself, is an empty cell with class "x".
      if (int(i) + 1 == j)
        zeile.push_back({"", "x"});
      else
        zeile.push_back({Utf8(zelle), ZelleKomplett(zelle) ? (zelle[0] == 'V' ? "v" : "d") : ""});
    }
    // Unevaluated entries get five empty cells instead of the figures. Each row thus keeps 3 +
    // groesse + 6 cells, matching the columns even when groesse is 0.
    if (e.Ausgewertet)
      for (const auto& wert : {std::to_string(e.V), std::to_string(e.TG), std::to_string(e.TE), std::to_string(e.Diff),
                               IndexText(e.Index)})
        zeile.push_back({wert});
    else
      zeile.resize(zeile.size() + 5);
    // The place in the pass moves with every result of any pool.
    zeile.push_back({e.Ausgewertet ? Zahl(e.Platz) : std::string(), PlatzArt});
    t.Zeilen.push_back(std::move(zeile));
  }
  return t;
}

TAushangSeite PoolSeite(const TAushangLeser& leser, int n, const TNamen& namen) {
  const auto& durchgaenge = leser.Durchgaenge();
  TAushangSeite s =
      Rahmen(leser, n, "pools", durchgaenge.empty() ? "Pools" : std::to_string(durchgaenge.size()) + ". Durchgang");
  // A large pass has a hundred pools; a result changes one or two of them.
  s.Teile = true;
  // Teile is already set, so an empty pool page is still published in parts. Only the latest
  // pass's pools are shown.
  if (durchgaenge.empty()) return s;
  const auto& pools = durchgaenge.back();
  for (size_t k = 0; k < pools.size(); ++k) s.Tabellen.push_back(PoolTabelle(pools[k], int(k) + 1, namen));
  return s;
}

// Gives the number advancing from pass p. After the last pass it is capped by the DA size when one
// is set, so Auf 40 with DAGroesse 32 yields 32.
int AnzahlAuf(const TZustand& z, int p) {
  int auf = PassLesen(z.WettListe, p).Auf;
  if (p == z.WettPara.ARunden && z.WettPara.DAGroesse > 0) auf = std::min(auf, z.WettPara.DAGroesse);
  return auf;
}

// The ranking of pass p in the order of the ranking view.
TAushangTabelle RanglistenTabelle(const TZustand& z, const std::vector<TTableau>& pools, int p, const TNamen& namen) {
  int auf = AnzahlAuf(z, p);
  TAushangTabelle t{"Rangliste nach dem " + std::to_string(p) + ". Durchgang" +
                        (auf > 0 ? " (" + std::to_string(auf) + " steigen auf)" : std::string()),
                    {"Platz", "Name", "V", "Index", "Diff", "TG", "TE", "Gefechte", "Nation", "Verein"},
                    {},
                    {},
                    "Es gibt noch keine Ergebnisse.",
                    "rangliste"};
  // Rows whose pool entry is not evaluated are skipped together with their Markiert entry. This
  // keeps Markiert at exactly one flag per row. PoolNr and ZeileNr are used as indexes into these
  // same pools.
  for (const TAufAb& e : Rangfolge(pools)) {
    if (!pools[size_t(e.PoolNr)][size_t(e.ZeileNr)].Ausgewertet) continue;
    const TLeseZeile* f = namen.Suche(e.ID);
    // The figures beside the name: on a phone they stay in view, the origin scrolls in.
    t.Zeilen.push_back({{Zahl(e.Platz)},
                        {namen.Name(f)},
                        {std::to_string(e.V)},
                        {IndexText(e.Index)},
                        {std::to_string(e.Diff)},
                        {std::to_string(e.TG)},
                        {std::to_string(e.TE)},
                        {std::to_string(e.G)},
                        {namen.Nation(f)},
                        {namen.Verein(f)}});
    // Marks places 1 to auf. With auf 0 no row is marked and the title omits the advancing count.
    t.Markiert.push_back(e.Platz >= 1 && e.Platz <= auf);
  }
  return t;
}

TAushangSeite RanglistenSeite(const TAushangLeser& leser, int n, const TNamen& namen) {
  TAushangSeite s = Rahmen(leser, n, "rangliste", "Rangliste");
  const auto& durchgaenge = leser.Durchgaenge();
  // Counts down so the newest pass's ranking comes first. With no passes, p starts at 0 and the
  // loop does not run, so the size_t never wraps.
  for (size_t p = durchgaenge.size(); p >= 1; --p)
    s.Tabellen.push_back(RanglistenTabelle(leser.Zustand(), durchgaenge[p - 1], int(p), namen));
  return s;
}

TAushangSeite SetzlistenSeite(const TAushangLeser& leser, int n, const TNamen& namen) {
  TAushangSeite s = Rahmen(leser, n, "setzliste", "Setzliste des Direktausscheids");
  TAushangTabelle t{"Setzliste",
                    {"Rang", "Name", "V", "Index", "Diff", "Nation", "Verein"},
                    {},
                    {},
                    "Der Direktausscheid ist noch nicht erstellt.",
                    ""};
  for (const TPoolEintrag& e : leser.Setzliste()) {
    const TLeseZeile* f = namen.Suche(e.ID);
    t.Zeilen.push_back({{Zahl(e.Platz)},
                        {namen.Name(f)},
                        {std::to_string(e.V)},
                        {IndexText(e.Index)},
                        {std::to_string(e.Diff)},
                        {namen.Nation(f)},
                        {namen.Verein(f)}});
  }
  s.Tabellen.push_back(std::move(t));
  return s;
}

// An empty ID means the slot is not filled yet, giving an empty cell. The Kampflos marker gets its
// own text. Otherwise the name is shown, with the nation in parentheses when known.
std::string FechterText(const std::string& id, const TNamen& namen) {
  if (id.empty()) return "";
  if (id == Kampflos) return "– kampflos –";
  const TLeseZeile* f = namen.Suche(id);
  std::string nation = namen.Nation(f);
  return nation.empty() ? namen.Name(f) : namen.Name(f) + " (" + nation + ")";
}

// Letter then hits, so 'V' and 15 give "V 15". A missing result gives an empty cell.
std::string ErgebnisText(const TDAErgebnis& ergebnis) {
  if (!ergebnis.Vorhanden()) return "";
  return std::string(1, ergebnis.Buchstabe) + " " + std::to_string(ergebnis.Treffer);
}

// Letters that FinalRundenName knows are titled by that round name, with 'H' also naming its
// tableau. Others read "Tableau <letter> – <round name>", plus the losers' place when AbPlatz is
// positive.
std::string TableauTitel(const TDATableau& t, int32_t daArt) {
  if (std::string_view finale = FinalRundenName(t.Buchstabe); !finale.empty())
    return std::string(finale) + (t.Buchstabe == 'H' ? " (Tableau H)" : "");
  std::string titel = std::string("Tableau ") + t.Buchstabe + " – " + DARundenName(daArt, t.Buchstabe);
  if (t.AbPlatz > 0) titel += " – Verlierer auf Platz " + std::to_string(t.AbPlatz);
  return titel;
}

TAushangTabelle TableauTabelle(const TZustand& z, const TDATableau& t, const TNamen& namen) {
  TAushangTabelle tabelle{TableauTitel(t, z.WettPara.DAArt),
                          {"Gefecht", "Fechter", "", "Fechter", ""},
                          {},
                          {},
                          "Noch nicht besetzt.",
                          "gefechte"};
  // Rows are built for every bout but kept only if at least one bout has a fencer. An unfilled
  // tableau therefore shows its Hinweis instead of empty lines. A winner's name cell and result
  // cell share the "sieger" class.
  bool besetzt = false;
  std::vector<std::vector<TAushangZelle>> zeilen;
  for (int32_t nr = t.ErstesGefecht; nr <= t.LetztesGefecht(); ++nr) {
    const TDAGefecht& g = z.DAListe.Gefecht(nr);
    besetzt = besetzt || !g.Fechter1.empty() || !g.Fechter2.empty();
    bool entschieden = g.Entschieden();
    const char* art1 = entschieden && g.Sieger() == g.Fechter1 ? "sieger" : "";
    const char* art2 = entschieden && g.Sieger() == g.Fechter2 ? "sieger" : "";
    zeilen.push_back({{std::to_string(nr)},
                      {FechterText(g.Fechter1, namen), art1},
                      {ErgebnisText(g.Ergebnis1), art1},
                      {FechterText(g.Fechter2, namen), art2},
                      {ErgebnisText(g.Ergebnis2), art2}});
  }
  if (besetzt) tabelle.Zeilen = std::move(zeilen);
  return tabelle;
}

TAushangSeite TableauSeite(const TAushangLeser& leser, int n, const TNamen& namen) {
  TAushangSeite s = Rahmen(leser, n, "tableaus", "Direktausscheid");
  const TDABaum* baum = leser.Baum();
  if (!baum) return s;
  // The variant's rows up to "H"; the final page shows the semi-finals on.
  for (int k = 1; k <= std::min(baum->Anzahl(), baum->VariantenZeilen()); ++k)
    s.Tabellen.push_back(TableauTabelle(leser.Zustand(), baum->Tableau(k), namen));
  return s;
}

TAushangSeite FinalSeite(const TAushangLeser& leser, int n, const TNamen& namen) {
  const TZustand& z = leser.Zustand();
  TAushangSeite s = Rahmen(leser, n, "finale", "Finale und Platzierungen");
  const TDABaum* baum = leser.Baum();
  // Final tableaus are shown only at stage ARunden + 2, from the position of 'H' to the last
  // tableau. The k >= 1 test ends the loop at once when Position gives a value below 1.
  if (baum && z.Stufe == z.WettPara.ARunden + 2)
    for (int k = baum->Position('H'); k >= 1 && k <= baum->Anzahl(); ++k) {
      const TDATableau& t = baum->Tableau(k);
      // Tableau 'J' is left out unless the competition setting "Platz3" is "1".
      if (t.Buchstabe == 'J' && z.WettListe.Lesen("Platz3") != "1") continue;
      s.Tabellen.push_back(TableauTabelle(z, t, namen));
    }
  const std::vector<const TLeseZeile*>& platziert = namen.Modell().Endstand();
  // The placing list is always the page's last table, which GrossbildSeite relies on to find the
  // final standing.
  TAushangTabelle liste{StandText(leser) == "beendet" ? "Endstand" : "Platzierungen bisher",
                        {"Platz", "Name", "Nation", "Verein", "ausgeschieden in"},
                        {},
                        {},
                        "Es steht noch kein Platz fest.",
                        ""};
  for (const TLeseZeile* t : platziert)
    liste.Zeilen.push_back({{std::to_string(t->EndPlatz)},
                            {namen.Name(t)},
                            {namen.Nation(t)},
                            {namen.Verein(t)},
                            {EndRundenText(t->EndRunde, z.WettPara.DAArt)}});
  s.Tabellen.push_back(std::move(liste));
  return s;
}

}  // namespace

std::string SeitenName(int n, const char* teil) { return "w" + std::to_string(n) + "-" + teil; }

// The order of the tests matters: registration first, then the finished check, so a finished
// competition reads "beendet" whatever its Stufe. With ARunden 2, Stufe 1 and 2 give passes, 3
// gives "Direktausscheid", and any later stage gives "Finale".
std::string StandText(const TAushangLeser& leser) {
  const TZustand& z = leser.Zustand();
  const int aRunden = z.WettPara.ARunden;
  if (z.WettPara.Status == 0) return "Anmeldung";
  if (WettbewerbBeendet(z)) return "beendet";
  if (z.Stufe <= aRunden) return std::to_string(z.Stufe) + ". Durchgang";
  if (z.Stufe == aRunden + 1) return "Direktausscheid";
  return "Finale";
}

// The switch has no default. Finale, and any value outside the enum, fall through to FinalSeite.
TAushangSeite WettbewerbsSeite(const TAushangLeser& leser, int n, TTeil teil) {
  TNamen namen(leser);
  switch (teil) {
    case TTeil::Teilnehmer: return TeilnehmerSeite(leser, n, namen);
    case TTeil::Pools: return PoolSeite(leser, n, namen);
    case TTeil::Rangliste: return RanglistenSeite(leser, n, namen);
    case TTeil::Setzliste: return SetzlistenSeite(leser, n, namen);
    case TTeil::Tableaus: return TableauSeite(leser, n, namen);
    case TTeil::Finale: break;
  }
  return FinalSeite(leser, n, namen);
}

std::vector<TAushangSeite> WettbewerbsSeiten(const TAushangLeser& leser, int n) {
  std::vector<TAushangSeite> seiten;
  // TTeil(teil) relies on the enum values being 0 to 5 in page order. TeilAnzahl must equal the
  // number of enumerators.
  for (int teil = 0; teil < TeilAnzahl; ++teil) seiten.push_back(WettbewerbsSeite(leser, n, TTeil(teil)));
  return seiten;
}

TAushangUebersicht WettbewerbsUebersicht(const TAushangLeser& leser, int n) {
  const TZustand& z = leser.Zustand();
  std::string name = WettbewerbsName(z);
  // An unnamed competition is shown as, for example, "Wettbewerb 4". Begonnen is true for any
  // status other than 0.
  if (name.empty()) name = "Wettbewerb " + std::to_string(n);
  return {n, name, StandText(leser), int(z.TeilnListe.size()), z.WettPara.Status != 0};
}

TAushangSeite IndexSeite(const TAushangLeser& leser, const std::vector<TAushangUebersicht>& wettbewerbe) {
  const TTurnPara& turnier = leser.Zustand().TurnPara;
  TAushangSeite s;
  s.Name = "index";
  s.Titel = turnier.Name1.empty() ? "Turnier" : Utf8(turnier.Name1);
  s.Untertitel = Utf8(turnier.Name2);
  if (!turnier.Ort.empty()) s.Untertitel += (s.Untertitel.empty() ? "" : " · ") + Utf8(turnier.Ort);
  s.Navigation.push_back({"aushang.html", "Aushang für den Beamer"});
  TAushangTabelle t{"Wettbewerbe", {"Nr", "Wettbewerb", "Stand", "Teilnehmer"}, {}, {}, "", ""};
  for (const auto& w : wettbewerbe) {
    // A competition nobody registered for is not on the day's programme.
    if (!w.Begonnen && w.Teilnehmer == 0) continue;
    // The link defaults to pools once begun, else to participants. The stage then overrides this:
    // "Direktausscheid" leads to the bracket, while "Finale" and "beendet" lead to the final page.
    // The link is placed in the name cell.
    std::string ziel = SeitenName(w.Nr, w.Begonnen ? "pools" : "teilnehmer") + ".html";
    if (w.Stand == "Direktausscheid") ziel = SeitenName(w.Nr, "tableaus") + ".html";
    if (w.Stand == "Finale" || w.Stand == "beendet") ziel = SeitenName(w.Nr, "finale") + ".html";
    t.Zeilen.push_back({{std::to_string(w.Nr)}, {w.Name, "", ziel}, {w.Stand}, {std::to_string(w.Teilnehmer)}});
  }
  s.Tabellen.push_back(std::move(t));
  return s;
}

TAushangSeite GrossbildSeite(const std::vector<TAushangSeite>& seiten, const TAushangUebersicht& wettbewerb) {
  TAushangSeite s;
  s.Name = "aushang";
  s.Titel = wettbewerb.Name;
  s.Untertitel = wettbewerb.Stand;
  s.Grossbild = true;
  std::vector<TAushangTabelle> folien;
  const std::string finale = SeitenName(wettbewerb.Nr, "finale");
  // Once a competition is over, the hall wants its final standing, not two
  // minutes of pools first; the standing is the final page's last table.
  const bool beendet = wettbewerb.Stand == "beendet";
  // Points into seiten, so it is only valid while seiten is unchanged during this call. It lets
  // nimm skip the standing by address so it is not shown twice.
  const TAushangTabelle* endstand = nullptr;
  for (const auto& seite : seiten)
    if (beendet && seite.Name == finale && !seite.Tabellen.empty()) endstand = &seite.Tabellen.back();
  if (endstand) folien.push_back(*endstand);
  auto nimm = [&](const std::string& name, bool nurErste) {
    for (const auto& seite : seiten)
      if (seite.Name == name)
        for (const auto& t : seite.Tabellen) {
          // Empty tables are dropped. With nurErste only the first table is looked at, which is
          // the ranking of the latest pass. If that one has no rows, no ranking slide is taken.
          if (!t.Zeilen.empty() && &t != endstand) folien.push_back(t);
          if (nurErste) break;
        }
  };
  nimm(SeitenName(wettbewerb.Nr, "pools"), false);
  nimm(SeitenName(wettbewerb.Nr, "rangliste"), true);
  nimm(SeitenName(wettbewerb.Nr, "tableaus"), false);
  nimm(finale, false);
  // A screenful at 1920 × 1080 in the big type: about fifteen rows.
  s.Tabellen = InStuecken(folien, 15);
  return s;
}
