#include <gtest/gtest.h>

#include "DAFixture.h"
#include "model/elimination/DAVarianten.h"

namespace {

struct TBereich {
  char buchstabe;
  int erstes, letztes;
};

struct TVariantenFall {
  int daArt;
  int groesse;
  std::vector<TBereich> bereiche;  // variant rows, then I, J, K
};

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
};

void PrintTo(const TVariantenFall& f, std::ostream* os) { *os << "DAArt " << f.daArt; }

struct DAVarianten : TDAFixture, ::testing::WithParamInterface<TVariantenFall> {};

}  // namespace

TEST_P(DAVarianten, BoutNumbersOfEveryTableau) {
  const TVariantenFall& fall = GetParam();
  Einrichten(fall.daArt, fall.groesse);
  Erstellen();
  FinalSichtOeffnen();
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
  EXPECT_EQ(baum.Tableau(n + 3).ErstesGefecht, fall.bereiche.back().erstes);
}

INSTANTIATE_TEST_SUITE_P(Alle, DAVarianten, ::testing::ValuesIn(Faelle));

TEST(DAVariantenTabellen, OnlyTwoToFiveHaveABracket) {
  for (int art : {-1, 0, 1, 6, 7, 255}) EXPECT_TRUE(DAVariante(art).empty()) << art;
  for (int n : {0, 4, 12, 64}) EXPECT_TRUE(SetzTabelle(n).empty()) << n;
  // Every seed of a table occurs once, as upper or as lower fencer.
  for (int n : {8, 16, 32}) {
    std::vector<int> gesehen(size_t(n) + 1, 0);
    for (int s : SetzTabelle(n)) {
      ++gesehen[size_t(s)];
      ++gesehen[size_t(n + 1 - s)];
    }
    for (int s = 1; s <= n; ++s) EXPECT_EQ(gesehen[size_t(s)], 1) << n << ": " << s;
  }
}

struct DAOhneVariante : TDAFixture {};

TEST_F(DAOhneVariante, OtherValuesOfDAArtBuildNothing) {
  Anlegen(2, 16);
  for (int art : {0, 1, 6, 7, -2, 1000}) {
    z.WettPara.DAArt = art;
    const auto vorher = z.DAListe;
    EXPECT_FALSE(baum.DAErstellen()) << art;
    EXPECT_EQ(z.DAListe, vorher);
    EXPECT_FALSE(baum.DALaden()) << art;
    EXPECT_EQ(baum.Anzahl(), 0);
    EXPECT_FALSE(baum.Geladen());
    baum.FinalTableausAnlegen();
    EXPECT_EQ(baum.Anzahl(), 0);
    for (int k : {-1, 0, 1, 2, 11, 12}) {
      EXPECT_FALSE(baum.TableauBereit(k));
      EXPECT_FALSE(baum.TableauKomplett(k));
      EXPECT_EQ(baum.TableauFuellen(k), 0);
      baum.TableauLeeren(k);
      baum.ErgebnisUebernehmen(k, TDASicht::DA);
      EXPECT_EQ(baum.Tableau(k).ErstesGefecht, 0);
    }
    EXPECT_FALSE(baum.DASpeichern());
  }
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/DA.txt").substr(0, 9), "1=101|116");
  // A size that does not belong to the variant is refused as well.
  z.WettPara.DAArt = 2;
  z.WettPara.DAGroesse = 64;
  EXPECT_FALSE(baum.DAErstellen());
  EXPECT_TRUE(bediener.Meldungen.empty());
}
