#include <gtest/gtest.h>

#include <deque>

#include "model/pools/Blatt.h"
#include "model/pools/ErgebnisEingabe.h"
#include "support/BedienerSkript.h"

namespace {

// Steps a simulation through as the dialog's timer does, nachPaar after each pair.
void Simulieren(
    TErgebnisEingabe& e, const TZufall& zufall, const std::function<void()>& nachPaar = [] {}) {
  e.SimulationBeginnen();
  while (e.SimulationsSchritt(zufall)) nachPaar();
}

using TZelle = std::pair<int, int>;

struct Eingabe : ::testing::Test {
  TBlatt blatt;
  TBedienerSkript bediener;
  TErgebnisEingabe e{blatt, bediener};

  void Laden(int n) {
    TTableau pool;
    for (int i = 1; i <= n; ++i) pool.push_back(FrischerPoolEintrag(std::to_string(10 + i)));
    ASSERT_TRUE(blatt.LadeBlatt(pool));
    e.Beginnen();
  }
  TZelle Akt() const { return {e.AktZeile(), e.AktSpalte()}; }
  std::vector<TZelle> Weg(int schritte) {
    std::vector<TZelle> weg;
    for (int s = 0; s < schritte; ++s) {
      e.Next(0, 1);
      weg.push_back(Akt());
    }
    return weg;
  }
};

}  // namespace

TEST_F(Eingabe, WalksEveryCellRowByRowAndWraps) {
  Laden(4);
  EXPECT_EQ(Akt(), TZelle(1, 2));
  EXPECT_EQ(Weg(12),
            (std::vector<TZelle>{
                {1, 3}, {1, 4}, {2, 1}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {1, 2}}));
  Laden(2);
  EXPECT_EQ(Weg(3), (std::vector<TZelle>{{2, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(bediener.Pieps, 0);
}

TEST_F(Eingabe, ArrowsWrapAroundTheSheet) {
  Laden(4);
  struct Fall {
    TZelle von;
    int dz, ds;
    TZelle nach;
  } faelle[] = {
      {{1, 2}, 0, -1, {4, 3}},  // left across the diagonal and off the first row
      {{1, 2}, -1, 0, {4, 1}},  // up off the top: last row, one column left
      {{2, 1}, -1, 0, {3, 4}},  // up onto the diagonal, then off the top and the left edge
      {{4, 3}, 1, 0, {1, 4}},   // down off the bottom: first row, one column right
      {{2, 4}, 0, 1, {3, 1}},
      {{3, 4}, 1, 0, {2, 1}},  // down onto the diagonal, then off the bottom and the right edge
  };
  for (const auto& f : faelle) {
    e.NeueEingabe(f.von.first, f.von.second);
    e.Next(f.dz, f.ds);
    EXPECT_EQ(Akt(), f.nach) << f.von.first << "," << f.von.second << " by " << f.dz << "," << f.ds;
  }
}

TEST_F(Eingabe, PairConsistency) {
  struct Fall {
    const char *a, *b;
    int treffer;
    bool stimmig;
  } faelle[] = {
      {"V5", "V2", 5, false}, {"D3", "D5", 5, false},  // two winners, two losers
      {"D2", "V5", 5, true},  {"V4", "D4", 5, true},   // equal touches are allowed
      {"V3", "D1", 5, true},                           // the winner may stay below the limit
      {"V5", "D2", 4, false},                          // more touches than a bout has
      {"D4", "V3", 5, false},                          // the winner below the loser
  };
  Laden(2);
  for (const auto& f : faelle) {
    e.Treffer = f.treffer;
    blatt.ZelleSetzen(1, 2, f.a);
    blatt.ZelleSetzen(2, 1, f.b);
    TErgebnisEingabe::TPruefung p = e.CheckAlle();
    SCOPED_TRACE(std::string(f.a) + "/" + f.b);
    EXPECT_EQ(p.Stimmig, f.stimmig);
    EXPECT_EQ(p.OkErlaubt, f.stimmig);
    EXPECT_EQ(e.OkErlaubt(), f.stimmig);
    std::vector<TZelle> falsch;
    if (!f.stimmig) falsch.emplace_back(1, 2);
    EXPECT_EQ(p.FalschePaare, falsch);
    auto farbe = f.stimmig ? TErgebnisEingabe::Faerbung::Stimmig : TErgebnisEingabe::Faerbung::Falsch;
    EXPECT_EQ(e.Farbe(1, 2), farbe);
    EXPECT_EQ(e.Farbe(2, 1), farbe);
  }
}

TEST_F(Eingabe, AContradictionSaysWhatIsWrongAndWhereToMendIt) {
  struct Fall {
    const char *a, *b;
    int treffer;
    const char* grund;
  } faelle[] = {
      {"V5", "V5", 5, "Beide sind als Sieger eingetragen (V5 und V5) — ein Gefecht hat genau einen Sieger."},
      {"D1", "D3", 5, "Beide sind als Verlierer eingetragen (D1 und D3) — ein Gefecht hat genau einen Sieger."},
      {"V5", "D2", 4, "Der Sieger hat 5 Treffer, gefochten wird auf 4."},
      {"D4", "V3", 5, "Der Sieger hat weniger Treffer (3) als der Verlierer (4)."},
  };
  Laden(4);
  blatt.ZelleSetzen(1, 2, "V4");  // a consistent pair before the wrong one
  blatt.ZelleSetzen(2, 1, "D0");
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.a) + "/" + f.b);
    e.Treffer = f.treffer;
    blatt.ZelleSetzen(2, 4, f.a);
    blatt.ZelleSetzen(4, 2, f.b);
    e.NeueEingabe(4, 2);
    EXPECT_EQ(e.Widerspruch(), std::string("Gefecht 2 gegen 4: ") + f.grund +
                                   " Korrigieren Sie dieses Feld oder den Partnerwert in Zeile 2, Spalte 4; eine "
                                   "Pfeiltaste springt dorthin.");
    // From a cell outside the pair an arrow leads to the pair.
    e.NeueEingabe(3, 1);
    EXPECT_EQ(e.Widerspruch(), std::string("Gefecht 2 gegen 4: ") + f.grund +
                                   " Korrigieren Sie Zeile 2, Spalte 4 oder Zeile 4, Spalte 2; eine Pfeiltaste "
                                   "springt dorthin.");
    e.Next(0, 1);
    EXPECT_EQ(Akt(), TZelle(2, 4));
  }
  blatt.ZelleSetzen(4, 2, "");
  EXPECT_EQ(e.Widerspruch(), "");
}

TEST_F(Eingabe, CountsTheCellsChangedSinceTheStart) {
  Laden(3);
  blatt.ZelleSetzen(1, 2, "V5");
  blatt.ZelleSetzen(2, 1, "D0");
  e.Beginnen();
  EXPECT_EQ(e.Geaendert(), 0);
  e.BuchstabeWaehlen('V');  // a letter blanks the cell: a change, too
  EXPECT_EQ(e.Geaendert(), 1);
  e.TasteClick('5');
  EXPECT_EQ(e.Geaendert(), 0);  // typed back as it was
  e.NeueEingabe(2, 3);
  e.BuchstabeWaehlen('V');
  e.TasteClick('3');
  e.NeueEingabe(2, 1);
  e.BuchstabeWaehlen('D');
  e.TasteClick('3');
  EXPECT_EQ(e.Geaendert(), 2);
  Laden(2);  // another pool: nothing typed into it yet
  EXPECT_EQ(e.Geaendert(), 0);
}

TEST_F(Eingabe, IncompletePairsKeepOkOffWithoutBlocking) {
  Laden(3);
  blatt.ZelleSetzen(1, 2, "V5");
  blatt.ZelleSetzen(2, 1, "D1");
  blatt.ZelleSetzen(1, 3, "V5");
  TErgebnisEingabe::TPruefung p = e.CheckAlle();
  EXPECT_TRUE(p.Stimmig);
  EXPECT_FALSE(p.OkErlaubt);
  EXPECT_EQ(e.Farbe(1, 2), TErgebnisEingabe::Faerbung::Stimmig);
  EXPECT_EQ(e.Farbe(3, 1), TErgebnisEingabe::Faerbung::Offen);
  e.Next(0, 1);
  EXPECT_EQ(Akt(), TZelle(1, 3));
  EXPECT_EQ(bediener.Pieps, 0);
}

TEST_F(Eingabe, TypingLetterAndDigitFillsTheCellAndMoves) {
  Laden(3);
  e.TasteClick('3');  // no letter chosen yet
  EXPECT_EQ(blatt.Zelle(1, 2), "");
  EXPECT_EQ(Akt(), TZelle(1, 2));

  e.BuchstabeWaehlen('V');
  EXPECT_EQ(e.MarkerText(), "V");
  e.TasteClick('5');
  EXPECT_EQ(blatt.Zelle(1, 2), "V5");
  EXPECT_EQ(Akt(), TZelle(1, 3));
  EXPECT_EQ(e.Buchstabe(), 0);  // each cell needs its own letter
  e.TasteClick('4');
  EXPECT_EQ(blatt.Zelle(1, 3), "");

  // The partner cell contradicts: the step beeps, the pair is red and the
  // cursor goes to the partner cell; any arrow goes back and forth.
  e.NeueEingabe(2, 1);
  e.BuchstabeWaehlen('V');
  e.TasteClick('2');
  EXPECT_EQ(blatt.Zelle(2, 1), "V2");
  EXPECT_EQ(Akt(), TZelle(1, 2));
  EXPECT_EQ(bediener.Pieps, 1);
  EXPECT_EQ(e.Farbe(1, 2), TErgebnisEingabe::Faerbung::Falsch);
  e.Next(1, 0);
  EXPECT_EQ(Akt(), TZelle(2, 1));
  EXPECT_EQ(bediener.Pieps, 2);

  e.BuchstabeWaehlen('D');
  e.TasteClick('2');
  EXPECT_EQ(Akt(), TZelle(2, 3));
  EXPECT_EQ(e.Farbe(2, 1), TErgebnisEingabe::Faerbung::Stimmig);
}

TEST_F(Eingabe, ChoosingALetterDropsTheOldResult) {
  Laden(3);
  blatt.ZelleSetzen(1, 2, "D3");
  e.BuchstabeWaehlen('V');
  EXPECT_EQ(e.MarkerText(), "V");
  EXPECT_EQ(blatt.Zelle(1, 2), "");
  e.Next(0, 1);
  EXPECT_EQ(blatt.Zelle(1, 2), "");
  EXPECT_EQ(e.MarkerText(), "");
  EXPECT_FALSE(e.OkErlaubt());
}

TEST_F(Eingabe, SimulationDrawsWinnerThenLoserTouchesPerPair) {
  Laden(3);
  e.Treffer = 4;
  std::deque<int> ziehungen = {0, 3, 1, 0, 0, 4};
  std::vector<int> grenzen;
  int paare = 0;
  e.BuchstabeWaehlen('D');
  Simulieren(
      e,
      [&](int bis) {
        grenzen.push_back(bis);
        int z = ziehungen.front();
        ziehungen.pop_front();
        return z;
      },
      [&] { ++paare; });
  EXPECT_EQ(grenzen, (std::vector<int>{1, 4, 1, 4, 1, 4}));
  EXPECT_EQ(paare, 3);
  EXPECT_EQ(blatt.Zelle(1, 2), "V4");
  EXPECT_EQ(blatt.Zelle(2, 1), "D3");
  EXPECT_EQ(blatt.Zelle(1, 3), "D0");
  EXPECT_EQ(blatt.Zelle(3, 1), "V4");
  EXPECT_EQ(blatt.Zelle(2, 3), "V4");
  EXPECT_EQ(blatt.Zelle(3, 2), "D4");
  EXPECT_TRUE(e.OkErlaubt());
  EXPECT_EQ(Akt(), TZelle(1, 2));
  EXPECT_EQ(e.Buchstabe(), 0);
}

TEST_F(Eingabe, SimulationWithTheClockIsAlwaysConsistent) {
  Laden(MaxPoolGroesse);
  TZufall zufall = UhrZufall();
  for (int lauf = 0; lauf < 20; ++lauf) {
    Simulieren(e, zufall);
    TErgebnisEingabe::TPruefung p = e.CheckAlle();
    EXPECT_TRUE(p.OkErlaubt);
    EXPECT_TRUE(p.FalschePaare.empty());
  }
}

TEST_F(Eingabe, PoolsWithoutBoutsHaveNoCurrentCell) {
  for (int n : {0, 1}) {
    Laden(n);
    EXPECT_FALSE(e.HatAktZelle());
    EXPECT_TRUE(e.OkErlaubt());
    e.Next(0, 1);
    e.BuchstabeWaehlen('V');
    e.TasteClick('5');
    EXPECT_FALSE(e.HatAktZelle());
    EXPECT_EQ(bediener.Pieps, 0);
  }
}
