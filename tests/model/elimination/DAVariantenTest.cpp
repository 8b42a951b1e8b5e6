/*
 * Checks the shape of every bracket variant: the letter and bout range of each tableau, the seed
 * tables, and that values of DAArt without a variant build nothing. Each case of Faelle lists the
 * variant's rows in order followed by the three final tableaux, and the parameterized test builds
 * the bracket, opens the final view and compares each position. The seed table test pins the sizes
 * 8, 16 and 32 to fixed lists and checks, for every power of two up to 256, that each seed appears
 * once and that favourites pair off as in the half-size table. The last test drives every tableau
 * operation of the tree with unsupported values and invalid positions and expects no change, no
 * saved file and no message.
 */
#include <gtest/gtest.h>

#include "DAFixture.h"
#include "model/elimination/DAVarianten.h"

namespace {

// One tableau: its letter and its first and last bout numbers, both inclusive.
struct TBereich {
  char buchstabe;
  int erstes, letztes;
};

struct TVariantenFall {
  int daArt;
  int groesse;
  std::vector<TBereich> bereiche;  // variant rows, then I, J, K
};

// Without repechage the last bout number equals the bracket size: 16 fencers need 15 elimination
// bouts plus the bout for third, so K of variant 2 is bout 16; with repechage the count grows, as
// 28 for variant 3.
const TVariantenFall Faelle[] = {
    {2, 16, {{'B', 1, 8}, {'H', 9, 12}, {'I', 13, 14}, {'J', 15, 15}, {'K', 16, 16}}},
    {3,
     16,
     {{'B', 1, 8},
      {'F', 9, 12},
      {'C', 13, 16},
      {'G', 17, 20},
      {'H', 21, 24},
      {'I', 25, 26},
      {'J', 27, 27},
      {'K', 28, 28}}},
    {4, 32, {{'A', 1, 16}, {'B', 17, 24}, {'H', 25, 28}, {'I', 29, 30}, {'J', 31, 31}, {'K', 32, 32}}},
    {5,
     32,
     {{'A', 1, 16},
      {'D', 17, 24},
      {'B', 25, 32},
      {'E', 33, 40},
      {'C', 41, 44},
      {'F', 45, 48},
      {'G', 49, 52},
      {'H', 53, 56},
      {'I', 57, 58},
      {'J', 59, 59},
      {'K', 60, 60}}},
    {6, 64, {{'N', 1, 32}, {'A', 33, 48}, {'B', 49, 56}, {'H', 57, 60}, {'I', 61, 62}, {'J', 63, 63}, {'K', 64, 64}}},
    {7,
     64,
     {{'N', 1, 32},
      {'O', 33, 48},
      {'A', 49, 64},
      {'P', 65, 80},
      {'B', 81, 88},
      {'D', 89, 96},
      {'E', 97, 104},
      {'C', 105, 108},
      {'F', 109, 112},
      {'G', 113, 116},
      {'H', 117, 120},
      {'I', 121, 122},
      {'J', 123, 123},
      {'K', 124, 124}}},
    {8,
     64,
     {{'N', 1, 32},
      {'O', 33, 48},
      {'A', 49, 64},
      {'P', 65, 80},
      {'Q', 81, 96},
      {'B', 97, 104},
      {'H', 105, 108},
      {'I', 109, 110},
      {'J', 111, 111},
      {'K', 112, 112}}},
    {9,
     128,
     {{'M', 1, 64}, {'N', 65, 96}, {'A', 97, 112}, {'B', 113, 120}, {'H', 121, 124}, {'I', 125, 126}, {'J', 127, 127},
      {'K', 128, 128}}},
    {10,
     256,
     {{'L', 1, 128},
      {'M', 129, 192},
      {'N', 193, 224},
      {'A', 225, 240},
      {'B', 241, 248},
      {'H', 249, 252},
      {'I', 253, 254},
      {'J', 255, 255},
      {'K', 256, 256}}},
};

// Lets gtest name a failing parameter by its DA art instead of printing the raw bytes of the
// struct.
void PrintTo(const TVariantenFall& f, std::ostream* os) { *os << "DAArt " << f.daArt; }

struct DAVarianten : TDAFixture, ::testing::WithParamInterface<TVariantenFall> {};

}  // namespace

TEST_P(DAVarianten, BoutNumbersOfEveryTableau) {
  const TVariantenFall& fall = GetParam();
  // The final view is opened after building so that I, J and K are part of the tree before
  // positions are compared.
  Einrichten(fall.daArt, fall.groesse);
  Erstellen();
  FinalSichtOeffnen();
  // The variant rows end with H, so n counts them: variant 2 has five entries, n = 2, rows B and
  // H.
  const int n = int(fall.bereiche.size()) - 3;
  EXPECT_EQ(baum.VariantenZeilen(), n);
  ASSERT_EQ(baum.Anzahl(), n + 3);
  EXPECT_EQ(baum.Position('H'), n);
  for (int k = 1; k <= baum.Anzahl(); ++k) {
    const TBereich& b = fall.bereiche[size_t(k - 1)];
    const TDATableau& t = baum.Tableau(k);
    EXPECT_EQ(t.Buchstabe, b.buchstabe) << k;
    EXPECT_EQ(t.ErstesGefecht, b.erstes) << b.buchstabe;
    EXPECT_EQ(t.LetztesGefecht(), b.letztes) << b.buchstabe;
  }
  // Appending the final tableaux twice changes nothing.
  baum.FinalTableausAnlegen();
  EXPECT_EQ(baum.Anzahl(), n + 3);
  // The last tableau, the final, still starts where the case says, so no second copy was appended.
  EXPECT_EQ(baum.Tableau(n + 3).ErstesGefecht, fall.bereiche.back().erstes);
}

INSTANTIATE_TEST_SUITE_P(Alle, DAVarianten, ::testing::ValuesIn(Faelle));

// Art values outside 2 to 10 have no variant, and sizes that are not a power of two from 8 to 256
// have no seed table.
TEST(DAVariantenTabellen, OnlyTwoToTenHaveABracket) {
  for (int art : {-1, 0, 1, 11, 255}) EXPECT_TRUE(DAVariante(art).empty()) << art;
  for (int n : {0, 4, 12, 48, 512}) EXPECT_TRUE(SetzTabelle(n).empty()) << n;
}

// The tables of 8, 16 and 32 are those the files of every earlier bracket were written with.
TEST(DAVariantenTabellen, SeedTablesKeepTheSmallSizesAndFollowTheStandardBracket) {
  // Each entry is the upper fencer's seed of one bout; the lower one is n + 1 minus it, so with 16
  // the first two bouts are 1 against 16 and 9 against 8.
  const std::vector<int> bisher32{1, 17, 9, 25, 5, 21, 13, 29, 3, 19, 11, 27, 7, 23, 15, 31};
  EXPECT_EQ(std::vector<int>(SetzTabelle(32).begin(), SetzTabelle(32).end()), bisher32);
  EXPECT_EQ(std::vector<int>(SetzTabelle(16).begin(), SetzTabelle(16).end()),
            (std::vector<int>{1, 9, 5, 13, 3, 11, 7, 15}));
  EXPECT_EQ(std::vector<int>(SetzTabelle(8).begin(), SetzTabelle(8).end()), (std::vector<int>{1, 5, 3, 7}));
  for (int n = 8; n <= 256; n *= 2) {
    const auto tabelle = SetzTabelle(n);
    // A table of n fencers has n / 2 first-round bouts.
    ASSERT_EQ(int(tabelle.size()), n / 2);
    // Every seed once, as upper or as lower fencer.
    std::vector<int> gesehen(size_t(n) + 1, 0);
    // Counting both sides of each bout must reach every seed exactly once.
    for (int s : tabelle) {
      ++gesehen[size_t(s)];
      ++gesehen[size_t(n + 1 - s)];
    }
    for (int s = 1; s <= n; ++s) EXPECT_EQ(gesehen[size_t(s)], 1) << n << ": " << s;
    // When the better seed always wins, bouts 2i - 1 and 2i send on the pair
    // that bout i of the half table holds: seeds 1 and 2 meet in the final only.
    const auto haelfte = SetzTabelle(n / 2);
    for (size_t i = 0; i < haelfte.size(); ++i) {
      // Worked for 16: bouts 1 and 2 send on seeds 1 and 8, the pair that bout 1 of the table of 8
      // holds (1 against 8).
      const int a = std::min<int>(tabelle[2 * i], n + 1 - tabelle[2 * i]);
      const int b = std::min<int>(tabelle[2 * i + 1], n + 1 - tabelle[2 * i + 1]);
      EXPECT_EQ(std::min(a, b), std::min<int>(haelfte[i], n / 2 + 1 - haelfte[i])) << n << ", Gefecht " << i + 1;
      EXPECT_EQ(std::max(a, b), std::max<int>(haelfte[i], n / 2 + 1 - haelfte[i])) << n << ", Gefecht " << i + 1;
    }
  }
}

struct DAOhneVariante : TDAFixture {};

TEST_F(DAOhneVariante, OtherValuesOfDAArtBuildNothing) {
  Anlegen(2, 16);
  // Values below 2 and above 10, including negatives and a large number.
  for (int art : {0, 1, 11, 12, -2, 1000}) {
    z.WettPara.DAArt = art;
    // A copy of the list shows that the refused build left it untouched.
    const auto vorher = z.DAListe;
    EXPECT_FALSE(baum.DAErstellen()) << art;
    EXPECT_EQ(z.DAListe, vorher);
    EXPECT_FALSE(baum.DALaden()) << art;
    EXPECT_EQ(baum.Anzahl(), 0);
    EXPECT_FALSE(baum.Geladen());
    baum.FinalTableausAnlegen();
    EXPECT_EQ(baum.Anzahl(), 0);
    // Positions include zero, negatives and numbers past the tree; each call must do nothing and
    // Tableau still returns an empty tableau.
    for (int k : {-1, 0, 1, 2, 11, 14, 15}) {
      EXPECT_FALSE(baum.TableauBereit(k));
      EXPECT_FALSE(baum.TableauKomplett(k));
      EXPECT_EQ(baum.TableauFuellen(k), 0);
      baum.TableauLeeren(k);
      baum.ErgebnisUebernehmen(k, TDASicht::DA);
      EXPECT_EQ(baum.Tableau(k).ErstesGefecht, 0);
    }
    EXPECT_FALSE(baum.DASpeichern());
  }
  // The DA file written by Anlegen for variant 2 still begins with bout 1, seeds 101 and 116, so
  // no refused save overwrote it.
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/DA.txt").substr(0, 9), "1=101|116");
  // A size that does not belong to the variant is refused as well.
  z.WettPara.DAArt = 2;
  z.WettPara.DAGroesse = 64;
  // 64 is not the size of variant 2, so building is refused, and without any message to the
  // operator.
  EXPECT_FALSE(baum.DAErstellen());
  EXPECT_TRUE(bediener.Meldungen.empty());
}
