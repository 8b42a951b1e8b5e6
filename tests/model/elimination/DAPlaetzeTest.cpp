#include <gtest/gtest.h>

#include <algorithm>

#include "DAFixture.h"
#include "model/state/Texte.h"

namespace {

struct DAPlaetze : TDAFixture {
  int Rang(const std::string& id) { return std::stoi(id) - 100; }
  // The losers of position k in DA seeding order with their place and stage.
  std::vector<std::pair<int, int>> Verlierer(int k, char runde) {
    std::vector<std::pair<int, int>> ergebnis;
    const TDATableau& t = baum.Tableau(k);
    for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
      std::string id = baum.GefechtFechter(n, false);
      if (!IstFechter(id)) continue;
      EXPECT_EQ(Teiln(id).EndRunde, runde) << id;
      ergebnis.push_back({Rang(id), Teiln(id).EndPlatz});
    }
    std::sort(ergebnis.begin(), ergebnis.end());
    return ergebnis;
  }
};

// Upper fencer wins in odd bouts, lower fencer in even ones: the losers'
// bout order and their seeding order differ.
bool Wechselnd(const TDAGefecht& g) { return std::stoi(g.Fechter1) % 2 == 1; }

}  // namespace

TEST_F(DAPlaetze, LosersOfATableauGetConsecutivePlacesInSeedingOrder) {
  Anlegen(2, 16);
  // Placing fencers is no choice of the operator's: his participant stays chosen.
  TTeiln* gewaehlt = z.SucheTeiln(Id(17));
  Spielen(1, TDASicht::DA, Wechselnd);
  EXPECT_EQ(z.AktTeiln, gewaehlt);
  auto verlierer = Verlierer(1, 'B');
  ASSERT_EQ(verlierer.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(verlierer[i].second, 9 + int(i)) << "Rang " << verlierer[i].first;
  // The winners are still in; the two below the DA keep their pool places.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(Teiln(baum.GefechtFechter(n, true)).EndPlatz, 0);
  EXPECT_EQ(Teiln(Id(17)).EndPlatz, 17);
  EXPECT_NE(ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt").find(",B,9\r\n"), std::string::npos);
}

TEST_F(DAPlaetze, FourLosersFromPlaceNineNeverShareAPlace) {
  Anlegen(3, 16);
  DASpielen(Wechselnd);
  const int g = baum.Position('G');
  ASSERT_EQ(baum.Tableau(g).AbPlatz, 9);
  auto verlierer = Verlierer(g, 'G');
  ASSERT_EQ(verlierer.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(verlierer[i].second, 9 + int(i));
  // Losers of C go on into G and get no place there.
  EXPECT_EQ(baum.Tableau(baum.Position('C')).AbPlatz, 0);
}

TEST_F(DAPlaetze, ByesTakePlacesThatNobodyReceives) {
  Anlegen(2, 14);
  Spielen(1, TDASicht::DA, Wechselnd);
  auto verlierer = Verlierer(1, 'B');
  ASSERT_EQ(verlierer.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(verlierer[i].second, 9 + int(i));
}

TEST_F(DAPlaetze, SemiFinalLosersShareThirdPlaceWithoutABoutForThird) {
  for (bool platz3 : {false, true}) {
    SCOPED_TRACE(platz3 ? "Platz3" : "ohne Platz3");
    Anlegen(2, 16, platz3);
    Spielen(1);
    ASSERT_TRUE(baum.DASpeichern());
    FinalSichtOeffnen();
    TDAFixture::Spielen(2, TDASicht::Finale, Wechselnd);
    auto viertel = Verlierer(2, 'H');
    ASSERT_EQ(viertel.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(viertel[i].second, 5 + int(i));
    TDAFixture::Spielen(3, TDASicht::Finale, Wechselnd);
    const std::string halb1 = baum.GefechtFechter(13, false), halb2 = baum.GefechtFechter(14, false);
    if (platz3) {
      EXPECT_EQ(Teiln(halb1).EndPlatz, 0);
      TDAFixture::Spielen(4, TDASicht::Finale, Wechselnd);
      EXPECT_EQ(Teiln(baum.GefechtFechter(15, true)).EndPlatz, 3);
      EXPECT_EQ(Teiln(baum.GefechtFechter(15, false)).EndPlatz, 4);
      EXPECT_EQ(Teiln(halb1).EndRunde, 'J');
    } else {
      EXPECT_FALSE(baum.Tableau(4).Bereit);
      EXPECT_EQ(Wert(15), "|");
      for (const auto& id : {halb1, halb2}) {
        EXPECT_EQ(Teiln(id).EndPlatz, 3) << id;
        EXPECT_EQ(Teiln(id).EndRunde, 'I') << id;
      }
    }
    TDAFixture::Spielen(5, TDASicht::Finale, Wechselnd);
    EXPECT_EQ(Teiln(baum.GefechtFechter(16, true)).EndPlatz, 1);
    EXPECT_EQ(Teiln(baum.GefechtFechter(16, false)).EndPlatz, 2);
    EXPECT_EQ(Teiln(baum.GefechtFechter(16, false)).EndRunde, 'K');
  }
}

// The participants read anew between two results (another window saved
// them): the next tableau places the records the program holds now.
TEST_F(DAPlaetze, PlacesGoToTheParticipantsReadSinceTheLastResult) {
  Anlegen(4, 32);
  Spielen(1, TDASicht::DA, Wechselnd);
  z.TeilnehmerLaden();
  ASSERT_EQ(Teiln(Id(32)).EndPlatz, 32);
  Spielen(2, TDASicht::DA, Wechselnd);
  auto verlierer = Verlierer(2, 'B');
  ASSERT_EQ(verlierer.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(verlierer[i].second, 9 + int(i)) << "Rang " << verlierer[i].first;
  EXPECT_NE(ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt").find(",B,9\r\n"), std::string::npos);
}
