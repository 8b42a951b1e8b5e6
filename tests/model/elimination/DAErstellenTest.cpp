#include <gtest/gtest.h>

#include <filesystem>

#include "DAFixture.h"
#include "model/state/KommaZeile.h"
#include "support/PoolBeispiel.h"

namespace {

using TPaare = std::vector<std::pair<int, int>>;

struct DAErstellen : TDAFixture {
  void PaareErwarten(int erstes, const TPaare& paare) {
    for (size_t e = 0; e < paare.size(); ++e) {
      auto [oben, unten] = paare[e];
      auto id = [&](int rang) { return rang <= entrants ? Id(rang) : std::string("0"); };
      EXPECT_EQ(Paar(erstes + int(e)), (std::vector<std::string>{id(oben), id(unten)}))
          << "Gefecht " << erstes + int(e);
    }
  }
};

}  // namespace

TEST_F(DAErstellen, FirstTableauOfSixteenPairsTheSeeds) {
  Einrichten(2, 16);
  Erstellen();
  PaareErwarten(1, {{1, 16}, {9, 8}, {5, 12}, {13, 4}, {3, 14}, {11, 6}, {7, 10}, {15, 2}});
  EXPECT_EQ(z.DAListe.Anzahl(), 8u);
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/DA.txt"),
            "1=101|116|\r\n2=109|108|\r\n3=105|112|\r\n4=113|104|\r\n"
            "5=103|114|\r\n6=111|106|\r\n7=107|110|\r\n8=115|102|\r\n");
  // The seeding list replaced the pools and went into the DA stage's pool file.
  ASSERT_EQ(z.TableauListe.size(), 1u);
  ASSERT_EQ(z.TableauListe[0].size(), 16u);
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), "101=|5|2|59|10|49|400|/1");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][15]), "116=|5|2|44|10|34|400|/16");
  EXPECT_EQ(KommaZeileLesen(ordner.Lesen("Turnier/Wettbewerb1/Runden2.txt").substr(0, 100))[0],
            "101=|5|2|59|10|49|400|/1");
  // The entrants are back in the competition; the two below them keep their pool places.
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(Teiln(Id(r)).EndPlatz, 0) << r;
  EXPECT_EQ(Teiln(Id(17)).EndPlatz, 17);
  EXPECT_EQ(Teiln(Id(18)).EndPlatz, 18);
  EXPECT_NE(ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt").find("101,0,Name1,Vorname,,,0,\" \",0,1,0\r\n"),
            std::string::npos);
  EXPECT_TRUE(baum.Geladen());
}

TEST_F(DAErstellen, FirstTableauOfThirtyTwoPairsTheSeeds) {
  Einrichten(5, 32);
  Erstellen();
  PaareErwarten(1, {{1, 32},
                    {17, 16},
                    {9, 24},
                    {25, 8},
                    {5, 28},
                    {21, 12},
                    {13, 20},
                    {29, 4},
                    {3, 30},
                    {19, 14},
                    {11, 22},
                    {27, 6},
                    {7, 26},
                    {23, 10},
                    {15, 18},
                    {31, 2}});
  EXPECT_EQ(z.DAListe.Anzahl(), 16u);
}

TEST_F(DAErstellen, MissingSeedsBecomeByesAndTheirBoutsAreDecidedAsTyped) {
  Einrichten(2, 14);
  Erstellen();
  PaareErwarten(1, {{1, 16}, {9, 8}, {5, 12}, {13, 4}, {3, 14}, {11, 6}, {7, 10}, {15, 2}});
  // The fencer wins with the touches of the bout, as the keypad writes it.
  EXPECT_EQ(Wert(1), "101|0|V10|D00|");
  EXPECT_EQ(Wert(8), "0|102|D00|V10|");
  EXPECT_EQ(Wert(2), "109|108|");
  EXPECT_FALSE(baum.Tableau(1).Komplett);
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/DA.txt").find("1=101|0|V10|D00|\r\n"), 0u);
  // With two entrants in a bracket of 32 the byes decide every bout, and each
  // tableau they complete fills the next, up to the quarter-final.
  Einrichten(4, 2);
  Erstellen();
  EXPECT_EQ(Wert(1), "101|0|V10|D00|");
  EXPECT_EQ(Wert(2), "0|0|V10|D00|");
  EXPECT_EQ(Wert(16), "0|102|D00|V10|");
  EXPECT_EQ(Wert(17), "101|0|V10|D00|");
  EXPECT_EQ(Wert(25), "101|0|V10|D00|");
  EXPECT_EQ(Wert(28), "0|102|D00|V10|");
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(baum.Tableau(k).Komplett) << k;
}

TEST_F(DAErstellen, TwoPassesAddTheLastTwo) {
  Einrichten(2, 4, false, 2);
  // Last pass: X ahead of Y; together with pass 1, Y ahead of X. Z (1 of 16 = 62.5)
  // and W (3 of 16 = 187.5) round to the even neighbour.
  z.TableauListe = {Pool({"101=  V5V5V5V5|4|4|20|5|15|1000|/1", "102=  V5V5D1D2|4|2|13|14|-1|500|/2"}),
                    Pool({"103=  V5D1D2D0|4|1|8|17|-9|250|/3", "104=  D4D1D2D0|4|0|7|20|-13|0|/4"}),
                    Pool({"105=  D0|4|0|0|20|-20|0|/5"})};
  ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt",
                   "\"101=x|12|0|30|60|-30|0|/9\",\"102=x|12|6|50|50|0|500|/4\"\r\n"
                   "\"103=x|12|0|20|60|-40|0|/11\",\"104=x|12|3|40|40|0|250|/7\",\"199=x|12|12|60|0|60|1000|/1\"\r\n");
  Erstellen();
  ASSERT_EQ(z.TableauListe.size(), 1u);
  EXPECT_EQ(Eintraege(z.TableauListe[0]),
            (std::vector<std::string>{"102=|16|8|63|64|-1|500|/1", "101=|16|4|50|65|-15|250|/2",
                                      "104=|16|3|47|60|-13|188|/3", "103=|16|1|28|77|-49|62|/4"}));
  EXPECT_EQ(Paar(1), (std::vector<std::string>{"102", "0"}));
}

TEST_F(DAErstellen, RowsTiedInEveryFigureKeepTheirRankingOrder) {
  Einrichten(4, 32);
  for (auto& pool : z.TableauListe)
    for (auto& eintrag : pool) eintrag = PoolEintragLesen(eintrag.ID + "=x|5|2|20|10|10|400|");
  // The rows in an order of their own, unlike their IDs.
  std::vector<std::string> reihenfolge;
  for (size_t i = 0; i < z.AufAbListe.size(); ++i) {
    z.AufAbListe[i].ID = Id(int((i * 7) % 32) + 1);
    reihenfolge.push_back(z.AufAbListe[i].ID);
  }
  Erstellen();
  ASSERT_EQ(z.TableauListe[0].size(), 32u);
  for (size_t i = 0; i < 32; ++i)
    EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][i]),
              reihenfolge[i] + "=|5|2|20|10|10|400|/" + std::to_string(i + 1))
        << i;
}

TEST_F(DAErstellen, AFailedStoreIsReportedAndTheBracketIsNotSaved) {
  Einrichten(2, 16);
  std::filesystem::create_directories(ordner.Pfad() / "Turnier/Wettbewerb1/DA.txt/belegt");
  EXPECT_FALSE(baum.DAErstellen());
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("DA.txt"), std::string::npos);
  EXPECT_FALSE(baum.Geladen());
  EXPECT_FALSE(baum.DASpeichern());
  // The places of the pool pass are not given back yet.
  EXPECT_EQ(Teiln(Id(1)).EndPlatz, 1);
}
