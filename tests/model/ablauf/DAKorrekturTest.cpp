#include <gtest/gtest.h>

#include <map>

#include "model/ablauf/Direktausscheid.h"
#include "model/elimination/DAFixture.h"

namespace {

// A bracket played through to the final by the stronger seed, then one bout corrected.
struct DAKorrektur : TDAFixture {
  struct TStand {
    TDAListe Gefechte;
    std::map<std::string, std::pair<int32_t, char>> Plaetze;
    std::string DADatei, TeilnDatei;
    bool operator==(const TStand&) const = default;
  };

  void Durchspielen(int daArt, int anzahl, bool platz3) {
    Anlegen(daArt, anzahl, platz3);
    DASpielen([](const TDAGefecht&) { return true; });
    FinaleSpielen([](const TDAGefecht&) { return true; });
    ASSERT_TRUE(baum.DASpeichern());
  }
  TStand Stand() {
    TStand s{
        z.DAListe, {}, ordner.Lesen("Turnier/Wettbewerb1/DA.txt"), ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt")};
    for (const auto& t : z.TeilnListe) s.Plaetze[t->ID] = {t->EndPlatz, t->EndRunde};
    return s;
  }
  // Opens the view that owns the letter and confirms its bout `index` (from 0)
  // with the winner kept (new touches) or reversed.
  TSchritt Korrigieren(char buchstabe, int index, bool siegerTauschen) {
    const bool finale = buchstabe >= 'H';
    if (finale)
      FinalSichtOeffnen();
    else
      DASichtOeffnen();
    const int c = baum.Position(buchstabe);
    const int n = baum.Tableau(c).ErstesGefecht + index;
    const TDAGefecht g = Gefecht(n);
    const bool ersterSiegt = (g.Ergebnis1.Buchstabe == 'V') != siegerTauschen;
    return DATableauBestaetigen(
        z, baum, c, finale ? TDASicht::Finale : TDASicht::DA,
        {{n, g.Fechter1, g.Fechter2, ersterSiegt ? "V10" : "D07", ersterSiegt ? "D07" : "V10"}});
  }
  // Bouts that held a result before and hold another pair or none now, by letter.
  std::vector<TDAVerlust> Geloescht(const TStand& vorher, int ausser) {
    std::vector<TDAVerlust> verluste;
    for (int n = 1; n <= 60; ++n) {
      const TDAGefecht war = vorher.Gefechte.Gefecht(n), ist = Gefecht(n);
      // A bout against a bye was never typed; it is decided again at once.
      if (n == ausser || !war.Entschieden() || !IstFechter(war.Fechter1) || !IstFechter(war.Fechter2) ||
          (ist.Entschieden() && ist.Fechter1 == war.Fechter1 && ist.Fechter2 == war.Fechter2 &&
           ist.Ergebnis1 == war.Ergebnis1))
        continue;
      const char b = baum.GefechtBuchstabe(n);
      if (verluste.empty() || verluste.back().Buchstabe != b) verluste.push_back({b, 0});
      ++verluste.back().Ergebnisse;
    }
    return verluste;
  }
};

struct TFall {
  int daArt, anzahl;
  bool platz3;
  char buchstabe;
  int index;
};

// Every round of both variants, the repechage and the final tableaux among them.
const TFall Faelle[] = {
    {5, 32, true, 'A', 3},  {5, 32, true, 'D', 0}, {5, 32, true, 'B', 4},  {5, 32, true, 'E', 7},
    {5, 32, true, 'C', 1},  {5, 32, true, 'F', 2}, {5, 32, true, 'G', 0},  {5, 32, true, 'H', 3},
    {5, 32, true, 'I', 1},  {5, 32, true, 'J', 0}, {2, 10, false, 'B', 2}, {2, 10, false, 'H', 0},
    {2, 10, false, 'I', 1}, {3, 16, true, 'F', 1}, {3, 16, true, 'G', 2},  {3, 16, true, 'I', 0},
};

}  // namespace

TEST_F(DAKorrektur, ACorrectionThatKeepsTheWinnerChangesNothingElse) {
  for (const TFall& f : Faelle) {
    SCOPED_TRACE(std::string(1, f.buchstabe) + " DAArt " + std::to_string(f.daArt));
    Durchspielen(f.daArt, f.anzahl, f.platz3);
    ASSERT_FALSE(HasFatalFailure());
    const TStand vorher = Stand();
    bediener.Fragen.clear();
    ASSERT_TRUE(Korrigieren(f.buchstabe, f.index, false));
    EXPECT_TRUE(bediener.Fragen.empty()) << bediener.Fragen[0];
    const int n = baum.Tableau(baum.Position(f.buchstabe)).ErstesGefecht + f.index;
    EXPECT_EQ(Stand().Plaetze, vorher.Plaetze);
    EXPECT_EQ(Geloescht(vorher, n), std::vector<TDAVerlust>{});
    for (int k = 1; k <= baum.Anzahl(); ++k)
      EXPECT_TRUE(!baum.Tableau(k).Bereit || baum.Tableau(k).Komplett) << baum.Tableau(k).Buchstabe;
  }
}

TEST_F(DAKorrektur, ANewWinnerIsAnnouncedWithWhatItClearsAndCancelKeepsEverything) {
  int gefragteFaelle = 0;
  for (const TFall& f : Faelle) {
    SCOPED_TRACE(std::string(1, f.buchstabe) + " DAArt " + std::to_string(f.daArt));
    Durchspielen(f.daArt, f.anzahl, f.platz3);
    ASSERT_FALSE(HasFatalFailure());
    const TStand vorher = Stand();
    const int n = baum.Tableau(baum.Position(f.buchstabe)).ErstesGefecht + f.index;
    const TDAGefecht g = Gefecht(n);
    // A bye cannot win; its bout has nothing to correct.
    if (!IstFechter(g.Fechter1) || !IstFechter(g.Fechter2)) continue;

    bediener.Fragen.clear();
    bediener.Antworten = {TBediener::Antwort::Abbruch};
    const TSchritt abgebrochen = Korrigieren(f.buchstabe, f.index, true);
    const bool gefragt = !bediener.Fragen.empty();
    gefragteFaelle += gefragt;
    if (gefragt) {
      EXPECT_FALSE(abgebrochen);
      EXPECT_TRUE(abgebrochen.Meldung.empty());
      EXPECT_EQ(Stand(), vorher);
      bediener.Antworten = {TBediener::Antwort::Ok};
      bediener.Fragen.clear();
      ASSERT_TRUE(Korrigieren(f.buchstabe, f.index, true));
    } else {
      EXPECT_TRUE(abgebrochen);
      bediener.Antworten.clear();
    }
    // The question named exactly the results that went, tableau by tableau.
    const std::vector<TDAVerlust> geloescht = Geloescht(vorher, n);
    EXPECT_EQ(gefragt, !geloescht.empty());
    if (gefragt) {
      EXPECT_EQ(bediener.Fragen.back(), VerlustText(geloescht, f.daArt));
    }
    // Bouts whose pair stayed in a tableau still ready kept their results.
    for (int k = 1; k <= baum.Anzahl(); ++k) {
      const TDATableau& t = baum.Tableau(k);
      for (int m = t.ErstesGefecht; t.Bereit && m <= t.LetztesGefecht(); ++m) {
        const TDAGefecht war = vorher.Gefechte.Gefecht(m), ist = Gefecht(m);
        if (m != n && war.Fechter1 == ist.Fechter1 && war.Fechter2 == ist.Fechter2) {
          EXPECT_EQ(ist.Ergebnis1, war.Ergebnis1) << m;
        }
      }
    }
    // What was confirmed is on disk.
    const std::vector<std::string> zeilen = z.DAListe.Zeilen();
    ASSERT_TRUE(baum.DALaden());
    EXPECT_EQ(z.DAListe.Zeilen(), zeilen);
  }
  // Only the bouts for third place and the final clear nothing.
  EXPECT_GE(gefragteFaelle, 12);
}

TEST_F(DAKorrektur, ANewQuarterFinalWinnerClearsOneSemiFinalAndWhatFollows) {
  // DA 16 without repechage: the first quarter-final feeds the first semi-final only.
  Durchspielen(2, 16, true);
  ASSERT_FALSE(HasFatalFailure());
  const std::string zweitesHalbfinale = Wert(14);
  bediener.Antworten = {TBediener::Antwort::Ok};
  ASSERT_TRUE(Korrigieren('H', 0, true));
  EXPECT_EQ(bediener.Fragen,
            std::vector<std::string>{
                "Halbfinale: 1 Ergebnis, Gefecht um Platz 3: 1 Ergebnis, Finale: 1 Ergebnis werden gelöscht"});
  EXPECT_EQ(Wert(14), zweitesHalbfinale);
  EXPECT_EQ(Gefecht(13).Fechter1, Gefecht(9).Sieger());
  EXPECT_EQ(Wert(15), "|");
  EXPECT_EQ(Wert(16), "|");
  for (int n : {13, 14})
    for (const std::string& id : Paar(n)) EXPECT_EQ(Teiln(id).EndPlatz, 0) << id;
}

TEST_F(DAKorrektur, AfterANewWinnerAndRefencingThePlacesAreThoseOfARunWithItFromTheStart) {
  // The better seed wins; the corrected bout goes the other way from then on.
  int korrigiert = 0;
  const auto regel = [&](const TDAGefecht& g) {
    return (std::stoi(g.Fechter1) < std::stoi(g.Fechter2)) != (gespielt == korrigiert);
  };
  const auto zuEnde = [&] {
    DASpielen(regel);
    FinaleSpielen(regel);
    ASSERT_TRUE(baum.DASpeichern());
  };
  std::vector<TFall> faelle(std::begin(Faelle), std::end(Faelle));
  // The smallest case: seed 8 beats seed 1 in the quarter-final, and seed 1 must keep place 5.
  faelle.push_back({2, 9, false, 'H', 0});
  faelle.push_back({5, 32, false, 'H', 3});
  for (const TFall& f : faelle) {
    SCOPED_TRACE(std::string(1, f.buchstabe) + " DAArt " + std::to_string(f.daArt) + " " + std::to_string(f.anzahl));
    korrigiert = 0;
    Anlegen(f.daArt, f.anzahl, f.platz3);
    zuEnde();
    ASSERT_FALSE(HasFatalFailure());
    const int n = baum.Tableau(baum.Position(f.buchstabe)).ErstesGefecht + f.index;
    // A bye cannot win; its bout has nothing to correct.
    if (!IstFechter(Gefecht(n).Fechter1) || !IstFechter(Gefecht(n).Fechter2)) continue;
    bediener.Antworten.assign(1, TBediener::Antwort::Ok);
    ASSERT_TRUE(Korrigieren(f.buchstabe, f.index, true));
    korrigiert = n;
    const TDAGefecht g = Gefecht(n);
    // Who lost in the corrected tableau holds his place before anything is fenced again.
    if (const TDATableau& t = baum.Tableau(baum.Position(f.buchstabe)); t.AbPlatz != 0) {
      EXPECT_EQ(Teiln(g.Verlierer()).EndRunde, f.buchstabe);
      EXPECT_GE(Teiln(g.Verlierer()).EndPlatz, t.AbPlatz);
    }
    zuEnde();
    ASSERT_FALSE(HasFatalFailure());
    const auto korrigiertePlaetze = Stand().Plaetze;

    Anlegen(f.daArt, f.anzahl, f.platz3);
    zuEnde();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(korrigiertePlaetze, Stand().Plaetze);
    for (int r = 1; r <= f.anzahl; ++r) EXPECT_GT(Teiln(Id(r)).EndPlatz, 0) << Id(r);
  }
}

TEST_F(DAKorrektur, TheQuestionNamesOnlyTypedResultsByTheirRound) {
  // 12 entrants of DA 16 with repechage: every bout of F pairs a loser of B with a bye.
  Anlegen(3, 12);
  const auto besser = [](const TDAGefecht& g) { return std::stoi(g.Fechter1) < std::stoi(g.Fechter2); };
  TDAFixture::Spielen(baum.Position('B'), TDASicht::DA, besser);
  TDAFixture::Spielen(baum.Position('C'), TDASicht::DA, besser);
  const int f = baum.Position('F');
  ASSERT_TRUE(baum.Tableau(f).Komplett);
  ASSERT_TRUE(baum.DASpeichern());
  bediener.Antworten = {TBediener::Antwort::Ok};
  // Seed 9 beats seed 8 now: F pairs seed 8 with the bye instead of seed 9, C seed 9 with seed 1.
  ASSERT_TRUE(Korrigieren('B', 1, true));
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Tableau C (Runde der letzten 8): 1 Ergebnis wird gelöscht"});
  EXPECT_EQ(Paar(baum.Tableau(f).ErstesGefecht), (std::vector<std::string>{"0", Id(8)}));
  EXPECT_TRUE(baum.Tableau(f).Komplett);
}

TEST_F(DAKorrektur, ABoutWithoutTwoFencersTakesNoResult) {
  // Four entrants of DA 16: byes decide everything up to the semi-finals; the final waits for them.
  Anlegen(2, 4);
  ASSERT_TRUE(baum.DASpeichern());
  FinalSichtOeffnen();
  const int k = baum.Position('K');
  const int n = baum.Tableau(k).ErstesGefecht;
  ASSERT_EQ(Wert(n), "|");
  const TStand vorher = Stand();
  for (const std::string& fechter1 : {std::string(), Id(1)}) {
    const TSchritt schritt = DATableauBestaetigen(z, baum, k, TDASicht::Finale, {{n, fechter1, "", "V15", "D10"}});
    EXPECT_EQ(schritt.Ausgang, TAusgang::Gescheitert);
    EXPECT_NE(schritt.Meldung.find("Gefecht " + std::to_string(n)), std::string::npos) << schritt.Meldung;
    EXPECT_EQ(Stand(), vorher);
  }
}

TEST(DAVerlustText, NamesEveryRoundAsTheViewsDoWithItsCount) {
  EXPECT_EQ(VerlustText({{'E', 8}, {'F', 4}}, 5),
            "Tableau E (Hoffnungslauf, 2. Runde): 8 Ergebnisse, Tableau F (Hoffnungslauf, 3. Runde): 4 Ergebnisse "
            "werden gelöscht");
  EXPECT_EQ(VerlustText({{'B', 2}, {'H', 1}}, 4),
            "Tableau B (Runde der letzten 16): 2 Ergebnisse, Viertelfinale: 1 Ergebnis werden gelöscht");
  EXPECT_EQ(VerlustText({{'K', 1}}, 2), "Finale: 1 Ergebnis wird gelöscht");
}
