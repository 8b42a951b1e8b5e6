/*
 * Tests TBlatt, the pool sheet loaded from a TTableau. It holds n starters with one cell per
 * opponent: two characters such as "V5", blanks on the diagonal, and empty for a bout not yet
 * entered. Auswertung turns a row back into an entry whose value is the cells followed by G, V,
 * TG, TE, Diff and Index. For example, "  V5D2V5|3|2|12|12|0|667|" means three bouts, two wins, 12
 * touches given and 12 received, and an index of 2/3 as 667. Starter removal, mouse hit-testing,
 * pool-complete checks and SiegIndex are covered too.
 */
#include <gtest/gtest.h>

#include "model/pools/Blatt.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"

namespace {

// Columns run from 1 to n, as the sheet counts them.
std::vector<std::string> Zeile(const TBlatt& blatt, int i) {
  std::vector<std::string> zellen;
  for (int j = 1; j <= blatt.n(); ++j) zellen.push_back(blatt.Zelle(i, j));
  return zellen;
}

// Row i's evaluation as the file holds it, without "ID=".
std::string Wert(const TBlatt& blatt, int i) {
  std::string text = PoolEintragSchreiben(blatt.Auswertung(i));
  return text.substr(text.find('=') + 1);
}

// Writes every row's evaluation back as the round view does.
std::vector<std::string> AllesAuswerten(const TBlatt& blatt) {
  TTableau pool;
  for (int i = 1; i <= blatt.n(); ++i) pool.push_back(blatt.Auswertung(i));
  return Eintraege(pool);
}

}  // namespace

TEST(Blatt, FreshPoolLoadsEmptyCellsAndBlankDiagonal) {
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(Pool({"17=", "23=", "31="})));
  EXPECT_EQ(blatt.n(), 3);
  EXPECT_EQ(blatt.Schluessel(3), "31");
  EXPECT_EQ(Zeile(blatt, 1), (std::vector<std::string>{"  ", "", ""}));
  EXPECT_EQ(Zeile(blatt, 2), (std::vector<std::string>{"", "  ", ""}));
}

// Cutting the "/place" suffix must not change any cell.
TEST(Blatt, RankedAndUnrankedEntriesLoadTheSameCells) {
  TBlatt mitPlatz, ohnePlatz;
  std::vector<std::string> ungereiht;
  for (const auto& e : BeispielPool) ungereiht.push_back(e.substr(0, e.find('/')));
  ASSERT_TRUE(mitPlatz.LadeBlatt(Pool(BeispielPool)));
  ASSERT_TRUE(ohnePlatz.LadeBlatt(Pool(ungereiht)));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Zeile(mitPlatz, i), Zeile(ohnePlatz, i));
  EXPECT_EQ(Zeile(mitPlatz, 1), (std::vector<std::string>{"  ", "V5", "D2", "V5"}));
  EXPECT_EQ(Zeile(mitPlatz, 4), (std::vector<std::string>{"D4", "V5", "D0", "  "}));
}

// In row 2, "D3  V5D1" is one win, touches given 3 + 5 + 1 = 9 against 14 received, so Diff is -5
// and the index is 1/3 = 333.
TEST(Blatt, EvaluationGivesTheStoredFigures) {
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(Pool(BeispielPool)));
  EXPECT_EQ(Wert(blatt, 1), "  V5D2V5|3|2|12|12|0|667|");
  EXPECT_EQ(Wert(blatt, 2), "D3  V5D1|3|1|9|14|-5|333|");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Wert(blatt, i), WertOhnePlatz(BeispielPool[size_t(i - 1)]));
}

// Cells are cut two characters at a time from what the entry holds, so the third column gets the
// lone "D".
TEST(Blatt, ShortCellsLoadWhatIsThere) {
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(Pool({"1=  V5D|1|", "2="})));
  EXPECT_EQ(Zeile(blatt, 1), (std::vector<std::string>{"  ", "V5"}));
  ASSERT_TRUE(blatt.LadeBlatt(Pool({"1=  V5D|1|", "2=", "3="})));
  EXPECT_EQ(Zeile(blatt, 1), (std::vector<std::string>{"  ", "V5", "D"}));
}

TEST(Blatt, PoolOfOneHasNoBouts) {
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(Pool({"5="})));
  EXPECT_EQ(Wert(blatt, 1), "  |0|0|0|0|0|0|");
}

TEST(Blatt, HoldsTenAndRefusesMore) {
  TTableau pool;
  for (int i = 1; i <= MaxPoolGroesse; ++i) pool.push_back(FrischerPoolEintrag(std::to_string(i)));
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(pool));
  EXPECT_EQ(blatt.n(), 10);
  EXPECT_EQ(blatt.Zelle(10, 10), "  ");
  blatt.ZelleSetzen(10, 9, "V5");
  blatt.ZelleSetzen(9, 10, "D1");
  // Unfenced bouts still count in G = 9. One win by 5 against the partner cell's 1 gives Diff 4
  // and index 1/9 = 111.
  EXPECT_EQ(Wert(blatt, 10), std::string(16, ' ') + "V5  |9|1|5|1|4|111|");

  // An eleventh entry is refused and leaves the sheet empty.
  pool.push_back(FrischerPoolEintrag("11"));
  EXPECT_FALSE(blatt.LadeBlatt(pool));
  EXPECT_EQ(blatt.n(), 0);
}

// A starter moved into a fenced pool has no cells yet: nothing is invented
// for his bouts, and the columns keep their places when written and read back.
TEST(Blatt, MovedInStarterCountsNothingAndKeepsColumns) {
  TTableau pool = Pool(BeispielPool);
  pool.push_back(FrischerPoolEintrag("50"));
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(pool));
  // The newcomer's column adds a fourth bout to row 1, so 2 wins of 4 gives 500.
  EXPECT_EQ(Wert(blatt, 1), "  V5D2V5  |4|2|12|12|0|500|");
  EXPECT_EQ(Wert(blatt, 5), std::string(10, ' ') + "|4|0|0|0|0|0|");

  // Row 5 now has 1 win of 4 (250). Row 2, ID 23, receives 5 more touches, 14 + 5 = 19, while its
  // own cell against the newcomer stays blank.
  blatt.ZelleSetzen(5, 2, "V5");  // one bout of the newcomer fenced, its partner cell not yet
  std::vector<std::string> geschrieben = AllesAuswerten(blatt);
  EXPECT_EQ(geschrieben[4], "50=  V5" + std::string(6, ' ') + "|4|1|5|0|5|250|");
  EXPECT_EQ(geschrieben[1], "23=D3  V5D1  |4|1|9|19|-10|250|");

  TBlatt wieder;
  ASSERT_TRUE(wieder.LadeBlatt(Pool(geschrieben)));
  // Empty cells are written as two blanks so later columns keep their offsets, and they read back
  // as empty.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Zeile(wieder, i), Zeile(blatt, i)) << "row " << i;
  EXPECT_EQ(Zeile(wieder, 5), (std::vector<std::string>{"", "V5", "", "", "  "}));
}

TEST(Blatt, RemovingAStarterClosesRowAndColumn) {
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(Pool(BeispielPool)));
  blatt.StarterEntfernen(2);
  ASSERT_EQ(blatt.n(), 3);
  EXPECT_EQ(blatt.Schluessel(2), "31");
  // Without ID 23, row 1 loses its V5 and the 3 touches received from it: 7 given, 9 received, 1
  // win of 2.
  EXPECT_EQ(Wert(blatt, 1), "  D2V5|2|1|7|9|-2|500|");
  EXPECT_EQ(Wert(blatt, 2), "V5  V5|2|2|10|2|8|1000|");
  EXPECT_EQ(Wert(blatt, 3), "D4D0  |2|0|4|10|-6|0|");
  blatt.StarterEntfernen(3);
  EXPECT_EQ(Wert(blatt, 2), "V5  |1|1|5|2|3|1000|");
}

TEST(Blatt, MousePointsAtResultCellsOnly) {
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(Pool(BeispielPool)));
  struct Fall {
    int x, y;
    std::optional<std::pair<int, int>> zelle;
  } faelle[] = {
      {233, 26, std::pair{1, 2}},  // column 2 starts at 232
      {231, 51, std::nullopt},     // still column 1 of row 1: the diagonal
      {206, 52, std::pair{2, 1}}, {309, 103, std::pair{3, 4}}, {310, 52, std::nullopt},  // past column 4
      {205, 52, std::nullopt},                                                           // name column
      {100, 52, std::nullopt},    {233, 25, std::nullopt},                               // header
      {233, 130, std::nullopt},                                                          // below row 4
  };
  // The cases fit cells 26 pixels square, with column j starting at x 206 + 26(j-1) and row i at y
  // 26i.
  for (const auto& f : faelle) EXPECT_EQ(blatt.ZelleBei(f.x, f.y), f.zelle) << f.x << "," << f.y;
}

// Pools are numbered from 1, so 0 and 6 are out of range. A fresh pool, or one with an unevaluated
// moved-in entry, is not evaluated.
TEST(Blatt, PoolEvaluatedOnlyWhenEveryEntryIs) {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z(ordner.Pfad(), bediener);
  std::vector<std::string> ohnePlatz;
  for (const auto& e : BeispielPool) ohnePlatz.push_back(e.substr(0, e.find('/')));
  std::vector<std::string> zugezogen = BeispielPool;
  zugezogen.push_back("50=");
  z.TableauListe = {Pool(BeispielPool), Pool(ohnePlatz), Pool({"1=", "2=", "3="}), Pool(zugezogen), {}};
  EXPECT_TRUE(TableauAusgewertet(z, 1));
  EXPECT_TRUE(TableauAusgewertet(z, 2));
  EXPECT_FALSE(TableauAusgewertet(z, 3));
  EXPECT_FALSE(TableauAusgewertet(z, 4));
  EXPECT_TRUE(TableauAusgewertet(z, 5));  // nobody left to fence
  EXPECT_FALSE(TableauAusgewertet(z, 0));
  EXPECT_FALSE(TableauAusgewertet(z, 6));
  EXPECT_FALSE(AlleAusgewertet(z));

  z.TableauListe = {Pool(BeispielPool), Pool(ohnePlatz)};
  EXPECT_TRUE(AlleAusgewertet(z));
  z.TableauListe.push_back(Pool(zugezogen));
  EXPECT_FALSE(AlleAusgewertet(z));
}

// Wins per bout times 1000, with exact halves going to the even neighbour.
TEST(Blatt, SiegIndexRoundsHalvesToEven) {
  struct Fall {
    int32_t v, g, index;
  } faelle[] = {{1, 3, 333},
                {2, 3, 667},
                {1, 8, 125},
                {4, 4, 1000},
                {0, 5, 0},
                {5, 6, 833},
                // exact halves: 62.5 and 187.5
                {1, 16, 62},
                {3, 16, 188},
                // a pool of one has no bouts
                {0, 0, 0}};
  for (const auto& f : faelle) EXPECT_EQ(SiegIndex(f.v, f.g), f.index) << f.v << " of " << f.g;
}
