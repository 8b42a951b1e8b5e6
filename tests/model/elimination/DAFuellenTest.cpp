/*
 * Tests how the tableaux of a bracket are filled and refilled. They cover when a tableau becomes
 * ready, how winners and losers of earlier bouts are paired, what a changed result clears, and how
 * entrants of a seeded tableau are ordered. They also check how repeat bouts are avoided by
 * exchange with the mirror bout, and how byes are decided. The DAFuellen helpers address a tableau
 * by its letter through baum.Position. DAWiederholung prepares a 32-bracket with repechage whose
 * tableau E has just been seeded.
 */
#include <gtest/gtest.h>

#include "DAFixture.h"

namespace {

struct DAFuellen : TDAFixture {
  bool Bereit(char buchstabe) { return baum.Tableau(baum.Position(buchstabe)).Bereit; }
  // "|" is the stored value of a bout with neither fencer nor result, so Frei holds only while
  // every bout of the tableau is empty.
  bool Frei(char buchstabe) {
    const TDATableau& t = baum.Tableau(baum.Position(buchstabe));
    for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n)
      if (Wert(n) != "|") return false;
    return true;
  }
  // Uses the DA view and lets the first fencer win every real bout.
  void Spielen(char buchstabe) { TDAFixture::Spielen(baum.Position(buchstabe)); }
};

}  // namespace

TEST_F(DAFuellen, TableauxBecomeReadyWhenAllTheirSourcesAreComplete) {
  // Variant 5 with 32 entrants: at the start only A is ready, and every later tableau is both not
  // ready and empty.
  Anlegen(5, 32);
  EXPECT_TRUE(Bereit('A'));
  for (char b : {'D', 'B', 'E', 'C', 'F', 'G', 'H'}) {
    EXPECT_FALSE(Bereit(b)) << b;
    EXPECT_TRUE(Frei(b)) << b;
  }
  Spielen('A');
  EXPECT_TRUE(Bereit('D'));
  EXPECT_TRUE(Bereit('B'));
  EXPECT_TRUE(baum.Tableau(1).Verwendet);
  EXPECT_FALSE(Bereit('E'));
  // D pairs the losers of consecutive bouts of A, B their winners.
  EXPECT_EQ(Paar(17), (std::vector<std::string>{baum.GefechtFechter(1, false), baum.GefechtFechter(2, false)}));
  EXPECT_EQ(Paar(32), (std::vector<std::string>{baum.GefechtFechter(15, true), baum.GefechtFechter(16, true)}));
  // E waits for both: the losers of B and the winners of D.
  Spielen('B');
  EXPECT_FALSE(Bereit('E'));
  EXPECT_TRUE(Frei('E'));
  EXPECT_TRUE(Bereit('C'));
  Spielen('D');
  EXPECT_TRUE(Bereit('E'));
  EXPECT_FALSE(Bereit('F'));
  EXPECT_FALSE(Bereit('G'));
  // The same flags come back when the views open again.
  ASSERT_TRUE(baum.DASpeichern());
  DASichtOeffnen();
  for (char b : {'A', 'D', 'B', 'E', 'C'}) EXPECT_TRUE(Bereit(b)) << b;
  for (char b : {'F', 'G', 'H'}) EXPECT_FALSE(Bereit(b)) << b;
  EXPECT_TRUE(baum.Tableau(baum.Position('B')).Verwendet);
  EXPECT_FALSE(baum.Tableau(baum.Position('E')).Verwendet);
}

TEST_F(DAFuellen, QuarterFinalPairsConsecutiveWinnersAndThirdPlaceWaitsForItsSetting) {
  // 16 entrants in variant 2; the rule compares IDs as text, which orders three-digit IDs like
  // numbers.
  Anlegen(2, 16);
  TDAFixture::Spielen(1, TDASicht::DA, [](const TDAGefecht& g) { return g.Fechter1 < g.Fechter2; });
  for (int e = 0; e < 4; ++e)
    EXPECT_EQ(Paar(9 + e),
              (std::vector<std::string>{baum.GefechtFechter(1 + 2 * e, true), baum.GefechtFechter(2 + 2 * e, true)}));
  // Bout 1 is 101 against 116, so 101 wins; bout 2 is 109 against 108, so 108 wins. Quarter-final
  // bout 9 therefore pairs 101 with 108.
  EXPECT_EQ(Paar(9), (std::vector<std::string>{"101", "108"}));
  ASSERT_TRUE(baum.DASpeichern());
  FinalSichtOeffnen();
  TDAFixture::Spielen(2, TDASicht::Finale);
  TDAFixture::Spielen(3, TDASicht::Finale);
  // Platz3 is not set here, so the third-place tableau 4 stays not ready and its bout 15 empty,
  // while tableau 5 is ready.
  EXPECT_FALSE(baum.Tableau(4).Bereit);
  EXPECT_EQ(Wert(15), "|");
  EXPECT_TRUE(baum.Tableau(5).Bereit);
}

TEST_F(DAFuellen, AChangedResultRefillsTheChangedBoutsOfTheDirectDependentsAndClearsTheRest) {
  Anlegen(5, 32);
  // Everything the DA view holds is played, up to the point where H (position 8) is ready and its
  // bout 53 is filled.
  DASpielen([](const TDAGefecht&) { return true; });
  ASSERT_TRUE(baum.Tableau(8).Bereit);
  ASSERT_NE(Wert(53), "|");
  const std::string a = Wert(1), d = Wert(17), b30 = Wert(30), c42 = Wert(42);
  ASSERT_TRUE(Gefecht(42).Entschieden());
  // Taken before the change: once bout 25 is lost by its first fencer, this second fencer is the
  // new winner.
  const std::string neuerSieger = Gefecht(25).Fechter2;

  Ergebnis(25, false);
  baum.ErgebnisUebernehmen(baum.Position('B'), TDASicht::DA);
  EXPECT_EQ(Wert(1), a);
  EXPECT_EQ(Wert(17), d);
  EXPECT_EQ(Wert(30), b30);
  // C and E are filled again: the changed winner's bout in C without a result,
  // the bout of two unchanged winners with its own.
  EXPECT_EQ(Gefecht(41).Fechter1, neuerSieger);
  EXPECT_FALSE(Gefecht(41).Ergebnis1.Vorhanden());
  EXPECT_EQ(Wert(42), c42);
  for (int n = 33; n <= 44; ++n) EXPECT_TRUE(IstFechter(Gefecht(n).Fechter1) && IstFechter(Gefecht(n).Fechter2)) << n;
  // The new winner is back in the competition, so his place is reset to 0.
  EXPECT_EQ(Teiln(neuerSieger).EndPlatz, 0);
  for (char b : {'F', 'G', 'H'}) {
    EXPECT_FALSE(Bereit(b)) << b;
    EXPECT_TRUE(Frei(b)) << b;
  }
  EXPECT_TRUE(Bereit('C'));
  EXPECT_TRUE(Bereit('E'));
  EXPECT_TRUE(baum.Tableau(baum.Position('B')).Verwendet);
}

TEST_F(DAFuellen, AChangedQuarterFinalRefillsTheSemiFinalsAndClearsTheFinals) {
  // Third place is switched on here, so tableau 4 exists as well as 5.
  Anlegen(2, 16, true);
  Spielen('B');
  ASSERT_TRUE(baum.DASpeichern());
  FinalSichtOeffnen();
  for (int k = 2; k <= 5; ++k) TDAFixture::Spielen(k, TDASicht::Finale);
  // The rule always lets the first fencer win, so the upper fencer of the final, bout 16, gets
  // first place.
  EXPECT_EQ(Teiln(Gefecht(16).Fechter1).EndPlatz, 1);
  Ergebnis(9, false);
  // Flipping quarter-final 9 puts its other fencer into semi-final 13 without a result, and
  // empties bouts 15 and 16 of the later tableaux.
  baum.ErgebnisUebernehmen(2, TDASicht::Finale);
  EXPECT_EQ(Gefecht(13).Fechter1, Gefecht(9).Fechter2);
  EXPECT_FALSE(Gefecht(13).Ergebnis1.Vorhanden());
  EXPECT_EQ(Wert(15), "|");
  EXPECT_EQ(Wert(16), "|");
  EXPECT_TRUE(baum.Tableau(3).Bereit);
  EXPECT_FALSE(baum.Tableau(4).Bereit);
  EXPECT_FALSE(baum.Tableau(5).Bereit);
}

TEST_F(DAFuellen, EntrantsOfASeededTableauComeBySourceAndRankWithByesLast) {
  // 20 entrants in a bracket of 32 leave 12 byes, which lose in A, so E is seeded with some byes.
  Anlegen(5, 20);
  Spielen('A');
  Spielen('D');
  Spielen('B');
  baum.EinsteigerBilden(baum.Position('E'));
  ASSERT_EQ(z.SetzListe.size(), 16u);
  int byes = 0;
  for (size_t i = 0; i < 16; ++i) {
    const TSetzEintrag& e = z.SetzListe[i];
    // Keys never decrease along the list, so the list is ordered by key.
    if (i > 0) {
      EXPECT_LE(z.SetzListe[i - 1].Schluessel, e.Schluessel);
    }
    if (e.ID == "0") {
      ++byes;
      EXPECT_EQ(e.Schluessel, i < 8 ? 999 : 1999);
    } else {
      // A real entrant's key is his rank plus 1000 in the second half: a loser 105 of B gets 5, a
      // winner 112 of D gets 1012. Byes get 999 or 1999, which puts them last in their half.
      EXPECT_EQ(e.Schluessel, std::stoi(e.ID) - 100 + (i < 8 ? 0 : 1000)) << e.ID;
    }
  }
  EXPECT_GT(byes, 0);
  // The first eight are the losers of B, the rest the winners of D.
  for (int n = 25; n <= 32; ++n) {
    std::string verlierer = baum.GefechtFechter(n, false);
    EXPECT_TRUE(std::any_of(z.SetzListe.begin(), z.SetzListe.begin() + 8,
                            [&](const TSetzEintrag& e) { return e.ID == verlierer; }));
  }
}

namespace {

// A bracket of 32 with repechage, played up to the point where E is filled.
// Bouts of A may be rewritten freely then: E is seeded from B and D only.
struct DAWiederholung : DAFuellen {
  // Position of tableau E; einsteiger holds its 16 seeds in seeding order.
  int e = 0;
  std::vector<std::string> einsteiger;
  void SetUp() override {
    Anlegen(5, 32);
    Spielen('A');
    Spielen('D');
    Spielen('B');
    e = baum.Position('E');
    baum.EinsteigerBilden(e);
    for (const auto& s : z.SetzListe) einsteiger.push_back(s.ID);
    ASSERT_EQ(einsteiger.size(), 16u);
    // Cleared so that only the messages of the filling under test remain.
    bediener.Meldungen.clear();
  }
  // Seed s (from 1) of tableau E.
  const std::string& S(int s) const { return einsteiger[size_t(s - 1)]; }
};

}  // namespace

TEST_F(DAWiederholung, ARepeatInTheFirstBoutIsExchangedWithItsMirror) {
  baum.TableauFuellen(e);
  ASSERT_TRUE(bediener.Meldungen.empty()) << bediener.Meldungen[0];
  // Without earlier meetings E is paired as seeded: bout 33 is seed 1 against 16, bout 40 is seed
  // 15 against 2.
  EXPECT_EQ(Wert(33), S(1) + "|" + S(16) + "|");
  EXPECT_EQ(Wert(40), S(15) + "|" + S(2) + "|");

  // Seeds 1 and 16 of E met before (any earlier bout counts).
  z.DAListe.Schreiben(3, TDAGefecht::MitErgebnissen(S(16), S(1), V10, D04));
  baum.TableauFuellen(e);
  EXPECT_EQ(bediener.Meldungen, (std::vector<std::string>{"Tableau E (Hoffnungslauf, 2. Runde), Gefecht 33: Wiederholungsgefecht vermieden"}));
  // Bout 33 exchanges its lower fencer with the lower fencer of its mirror bout 40. Exchanged
  // bouts are stored without the trailing "|".
  EXPECT_EQ(Wert(33), S(1) + "|" + S(15));
  EXPECT_EQ(Wert(40), S(16) + "|" + S(2));
  EXPECT_FALSE(baum.Wiederholung(33, e));
}

TEST_F(DAWiederholung, AnUnavoidableRepeatStaysAndIsReported) {
  // Seed 16 has met both seed 1 and seed 2, so the exchange with bout 40 would only move the
  // repeat; the pairing stays and is reported.
  z.DAListe.Schreiben(3, TDAGefecht::MitErgebnissen(S(16), S(1), V10, D04));
  z.DAListe.Schreiben(4, TDAGefecht::MitErgebnissen(S(16), S(2), V10, D04));
  baum.TableauFuellen(e);
  EXPECT_EQ(bediener.Meldungen,
            (std::vector<std::string>{"Tableau E (Hoffnungslauf, 2. Runde), Gefecht 33: Wiederholungsgefecht NICHT VERMEIDBAR"}));
  EXPECT_EQ(Wert(33), S(1) + "|" + S(16));
  EXPECT_EQ(Wert(40), S(15) + "|" + S(2));
  EXPECT_TRUE(baum.Wiederholung(33, e));
}

TEST_F(DAWiederholung, ExchangingTwiceRestoresBothBouts) {
  baum.TableauFuellen(e);
  ASSERT_TRUE(bediener.Meldungen.empty()) << bediener.Meldungen[0];
  for (int n = 33; n <= 36; ++n) {
    // The mirror of a bout of E (33 to 40) is 73 - n: 33 and 40, 34 and 39.
    const int m = 73 - n;
    // The upper line of the odd position and the lower line of the even one stay.
    const int ungerade = (n - 32) % 2 == 1 ? n : m;
    const int gerade = ungerade == n ? m : n;
    auto vorU = Paar(ungerade), vorG = Paar(gerade);
    baum.GefechtTauschen(n, e);
    EXPECT_EQ(Paar(ungerade), (std::vector<std::string>{vorU[0], vorG[0]})) << n;
    EXPECT_EQ(Paar(gerade), (std::vector<std::string>{vorU[1], vorG[1]})) << n;
    // Exchanging from the mirror bout undoes the first exchange.
    baum.GefechtTauschen(m, e);
    EXPECT_EQ(Paar(ungerade), vorU) << n;
    EXPECT_EQ(Paar(gerade), vorG) << n;
  }
  // Bouts 2 and 7 of a tableau of 16 exchange seeds 9 and 10.
  baum.GefechtTauschen(34, e);
  EXPECT_EQ(Paar(34), (std::vector<std::string>{S(10), S(8)}));
  EXPECT_EQ(Paar(39), (std::vector<std::string>{S(7), S(9)}));
}

TEST_F(DAFuellen, TheQuarterFinalOfARepechageAvoidsRepeatsLikeTheOtherSeededTableaux) {
  // When the better seed always wins, every winner of C meets in H the fencer
  // he beat in C; the exchange with the mirror bout mends all four.
  for (int daArt : {3, 5}) {
    SCOPED_TRACE(daArt);
    Anlegen(daArt, daArt == 3 ? 16 : 32);
    bediener.Meldungen.clear();
    // The numerically better seed always wins, so winners of C meet the fencers they beat.
    DASpielen([](const TDAGefecht& g) { return std::stoi(g.Fechter1) < std::stoi(g.Fechter2); });
    const int h = baum.Position('H');
    const TDATableau& t = baum.Tableau(h);
    ASSERT_TRUE(t.Bereit);
    // After filling, no bout of H is a repeat; the only quarter-final messages are the two
    // exchanges of the first two bouts, which mend all four bouts.
    for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) EXPECT_FALSE(baum.Wiederholung(n, h)) << Wert(n);
    std::vector<std::string> imViertelfinale;
    for (const std::string& text : bediener.Meldungen)
      if (text.starts_with("Viertelfinale")) imViertelfinale.push_back(text);
    const std::string nr = "Viertelfinale, Gefecht ";
    EXPECT_EQ(imViertelfinale, (std::vector<std::string>{
                                   nr + std::to_string(t.ErstesGefecht) + ": Wiederholungsgefecht vermieden",
                                   nr + std::to_string(t.ErstesGefecht + 1) + ": Wiederholungsgefecht vermieden"}));
  }
}

TEST_F(DAFuellen, ByesNeverMakeARepeat) {
  // Three entrants in a bracket of 32 meet almost only byes; no repeat message may come from a
  // bye.
  Anlegen(5, 3);
  DASpielen([](const TDAGefecht&) { return true; });
  EXPECT_TRUE(baum.Tableau(7).Komplett);
  FinaleSpielen([](const TDAGefecht&) { return true; });
  EXPECT_TRUE(baum.Tableau(11).Komplett);
  EXPECT_TRUE(bediener.Meldungen.empty()) << bediener.Meldungen[0];
}

TEST_F(DAFuellen, ByesFillEveryTableauTheyMakeReadyAndTheBracketPlaysToTheEnd) {
  struct TFall {
    int daArt, anzahl;
  };
  std::vector<TFall> faelle;
  // 16 cases with variants 2 and 3 and 12 with variants 4 and 5, each played to the end with the
  // better seed winning.
  for (int art : {2, 3})
    for (int n = 2; n <= 9; ++n) faelle.push_back({art, n});
  for (int art : {4, 5})
    for (int n : {2, 3, 4, 5, 9, 17}) faelle.push_back({art, n});
  const auto besser = [](const TDAGefecht& g) { return std::stoi(g.Fechter1) < std::stoi(g.Fechter2); };
  // Each ready tableau names both sides of every bout, so the first real bout can be fenced.
  const auto besetzt = [&](const char* sicht) {
    for (int k = 1; k <= baum.Anzahl(); ++k) {
      const TDATableau& t = baum.Tableau(k);
      // The readiness check is part of the loop condition, so tableaux that are not ready are
      // skipped.
      for (int n = t.ErstesGefecht; t.Bereit && n <= t.LetztesGefecht(); ++n)
        EXPECT_TRUE(!Gefecht(n).Fechter1.empty() && !Gefecht(n).Fechter2.empty())
            << sicht << ": " << t.Buchstabe << " Nr." << n << " " << Wert(n);
    }
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE("DAArt " + std::to_string(f.daArt) + ", " + std::to_string(f.anzahl) + " Fechter");
    Anlegen(f.daArt, f.anzahl);
    besetzt("DA");
    DASpielen(besser);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(baum.DASpeichern());
    FinalSichtOeffnen();
    besetzt("Finale");
    FinaleSpielen(besser);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(baum.Tableau(baum.Position('K')).Komplett);
    for (int r = 1; r <= f.anzahl; ++r) EXPECT_GT(Teiln(Id(r)).EndPlatz, 0) << Id(r);
    // Every bout that holds a result also names both of its sides.
    for (const TDAEintrag& e : z.DAListe.Eintraege())
      if (e.Gefecht.Ergebnis1.Vorhanden() || e.Gefecht.Ergebnis2.Vorhanden()) {
        EXPECT_TRUE(!e.Gefecht.Fechter1.empty() && !e.Gefecht.Fechter2.empty()) << "Nr." << e.Nummer;
      }
  }
}

TEST_F(DAFuellen, BoutsAgainstAByeAreDecidedWhenTheirTableauIsFilled) {
  // 28 entrants: the four byes lose in A and meet fencers in the repechage D.
  Anlegen(5, 28);
  Spielen('A');
  const TDATableau& d = baum.Tableau(baum.Position('D'));
  int kampflos = 0;
  for (int n = d.ErstesGefecht; n <= d.LetztesGefecht(); ++n) {
    const TDAGefecht g = Gefecht(n);
    if (IstFechter(g.Fechter1) && IstFechter(g.Fechter2)) {
      EXPECT_EQ(Wert(n), g.Fechter1 + "|" + g.Fechter2 + "|") << n;
      continue;
    }
    ++kampflos;
    // A fencer against a bye wins "V10" against "D00", on whichever side he stands.
    const std::string erwartet = g.Fechter2 == "0" ? g.Fechter1 + "|0|V10|D00|" : "0|" + g.Fechter2 + "|D00|V10|";
    EXPECT_EQ(Wert(n), erwartet) << n;
  }
  EXPECT_EQ(kampflos, 4);
  // The real bouts of D still wait for results, so the byes alone do not complete D.
  EXPECT_FALSE(baum.Tableau(baum.Position('D')).Komplett);
}
