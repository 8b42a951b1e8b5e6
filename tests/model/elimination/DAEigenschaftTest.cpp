#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "DAFixture.h"

namespace {

struct TSpielFall {
  int daArt;
  int entrants;
  bool platz3;
};

void PrintTo(const TSpielFall& f, std::ostream* os) {
  *os << "DAArt " << f.daArt << ", " << f.entrants << " Fechter" << (f.platz3 ? ", Platz3" : "");
}

std::vector<TSpielFall> AlleFaelle() {
  std::vector<TSpielFall> faelle;
  for (int art = 2; art <= 5; ++art)
    for (int n = 2; n <= (art < 4 ? 16 : 32); ++n) faelle.push_back({art, n, (n + art) % 2 == 0});
  // The large sizes: nearly empty, just past the half, odd counts and full.
  for (int art = 6; art <= 8; ++art)
    for (int n : {2, 3, 5, 17, 33, 40, 63, 64}) faelle.push_back({art, n, (n + art) % 2 == 0});
  for (int n : {3, 65, 100, 128}) faelle.push_back({9, n, n % 2 == 0});
  for (int n : {129, 200, 256}) faelle.push_back({10, n, n % 2 == 1});
  return faelle;
}

struct DAZuEndeGespielt : TDAFixture, ::testing::WithParamInterface<TSpielFall> {
  // The tableaux whose losers leave the competition; from "J" and "K" the winners leave too.
  bool GibtPlaetze(const TDATableau& t, bool platz3) {
    return t.AbPlatz != 0 || (t.Buchstabe == 'I' && !platz3) || t.Buchstabe == 'J' || t.Buchstabe == 'K';
  }
};

}  // namespace

// Every variant, every number of entrants, random results: each fencer leaves
// the bracket exactly once and takes a place nobody else of his tableau holds.
TEST_P(DAZuEndeGespielt, EveryFencerGetsExactlyOnePlace) {
  const TSpielFall fall = GetParam();
  Anlegen(fall.daArt, fall.entrants, fall.platz3);
  std::mt19937 zufall(unsigned(fall.daArt * 100 + fall.entrants));
  auto zufaellig = [&](const TDAGefecht&) { return std::bernoulli_distribution(0.5)(zufall); };
  DASpielen(zufaellig);
  FinaleSpielen(zufaellig);
  const int n = baum.VariantenZeilen();
  ASSERT_EQ(baum.Anzahl(), n + 3);
  for (int k = 1; k <= n + 3; ++k)
    EXPECT_EQ(baum.Tableau(k).Komplett, k != n + 2 || fall.platz3) << baum.Tableau(k).Buchstabe;

  std::map<std::string, int> ausgeschieden;
  std::map<char, std::set<int>> plaetzeJeRunde;
  for (int k = 1; k <= n + 3; ++k) {
    const TDATableau& t = baum.Tableau(k);
    std::set<std::string> imTableau;
    for (int g = t.ErstesGefecht; g <= t.LetztesGefecht(); ++g) {
      TDAGefecht gefecht = Gefecht(g);
      for (const auto& id : {gefecht.Fechter1, gefecht.Fechter2}) {
        if (IstFechter(id)) {
          EXPECT_TRUE(imTableau.insert(id).second) << id << " zweimal in " << t.Buchstabe;
        }
      }
      // A bye never beats a fencer.
      if (IstFechter(gefecht.Fechter1) != IstFechter(gefecht.Fechter2)) {
        EXPECT_TRUE(IstFechter(gefecht.Sieger()));
      }
      if (!GibtPlaetze(t, fall.platz3)) continue;
      std::vector<std::string> raus = {gefecht.Verlierer()};
      if (t.Buchstabe == 'J' || t.Buchstabe == 'K') raus.push_back(gefecht.Sieger());
      for (const auto& id : raus) {
        if (!IstFechter(id)) continue;
        ++ausgeschieden[id];
        const TTeiln& teiln = Teiln(id);
        EXPECT_EQ(teiln.EndRunde, t.Buchstabe) << id;
        bool neu = plaetzeJeRunde[t.Buchstabe].insert(teiln.EndPlatz).second;
        if (t.Buchstabe == 'I') {
          EXPECT_EQ(teiln.EndPlatz, 3) << id;
        } else {
          EXPECT_TRUE(neu) << "Platz " << teiln.EndPlatz << " zweimal in " << t.Buchstabe;
          if (t.AbPlatz != 0) {
            EXPECT_GE(teiln.EndPlatz, t.AbPlatz) << id;
            EXPECT_LT(teiln.EndPlatz, t.AbPlatz + t.Gefechte) << id;
          }
        }
      }
    }
  }
  int ersten = 0, zweiten = 0;
  for (int r = 1; r <= fall.entrants; ++r) {
    const TTeiln& teiln = Teiln(Id(r));
    EXPECT_EQ(ausgeschieden[Id(r)], 1) << Id(r);
    EXPECT_GT(teiln.EndPlatz, 0) << Id(r);
    ersten += teiln.EndPlatz == 1;
    zweiten += teiln.EndPlatz == 2;
  }
  EXPECT_EQ(ersten, 1);
  EXPECT_EQ(zweiten, 1);
  EXPECT_EQ(ausgeschieden.size(), size_t(fall.entrants));
  EXPECT_EQ(plaetzeJeRunde.count(fall.platz3 ? 'I' : 'J'), 0u);
  // The two ranked below the DA were never part of it.
  EXPECT_EQ(Teiln(Id(fall.entrants + 1)).EndPlatz, fall.entrants + 1);
  EXPECT_EQ(Teiln(Id(fall.entrants + 2)).EndPlatz, fall.entrants + 2);
  // What the participant file holds is what the bracket gave.
  std::string datei = ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt");
  for (int r = 1; r <= fall.entrants; ++r) {
    const TTeiln& teiln = Teiln(Id(r));
    std::string ende = std::string(",") + teiln.EndRunde + "," + std::to_string(teiln.EndPlatz) + "\r\n";
    size_t zeile = datei.find(Id(r) + ",");
    ASSERT_NE(zeile, std::string::npos);
    EXPECT_EQ(datei.substr(datei.find("\r\n", zeile) + 2 - ende.size(), ende.size()), ende) << Id(r);
  }
}

// When the better seed always wins, every fencer ends on his seed: the
// bracket's order, the byes and the places of each tableau agree; only the
// semi-final losers share third place without a bout for it.
TEST_P(DAZuEndeGespielt, TheBetterSeedAlwaysWinningPlacesEveryFencerOnHisSeed) {
  const TSpielFall fall = GetParam();
  Anlegen(fall.daArt, fall.entrants, fall.platz3);
  auto besserGesetzt = [](const TDAGefecht& g) { return std::stoi(g.Fechter1) < std::stoi(g.Fechter2); };
  DASpielen(besserGesetzt);
  FinaleSpielen(besserGesetzt);
  for (int r = 1; r <= fall.entrants; ++r)
    EXPECT_EQ(Teiln(Id(r)).EndPlatz, r == 4 && !fall.platz3 && fall.entrants >= 4 ? 3 : r) << Id(r);
}

INSTANTIATE_TEST_SUITE_P(AlleVarianten, DAZuEndeGespielt, ::testing::ValuesIn(AlleFaelle()));
