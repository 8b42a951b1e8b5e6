#include <gtest/gtest.h>

#include <map>

#include "QtDAUmgebung.h"

namespace {

// Whole direct eliminations through the real buttons: every ready tableau
// simulated column by column, "FINALE", then the final panels to the end.
struct DALauf : TDAUmgebung, ::testing::TestWithParam<std::pair<int, int>> {};

}  // namespace

TEST_P(DALauf, EveryFencerEndsWithAPlaceOfHisOwn) {
  const auto [daArt, anzahl] = GetParam();
  Vorbereiten(daArt, anzahl, "TiDA=10\r\nPlatz3=1\r\n");
  TFDA& da = Aufsteigen();
  DASpielen();
  ASSERT_FALSE(HasFatalFailure());
  QTest::mouseClick(da.Knopf('H'), Qt::LeftButton);
  u.Abarbeiten();
  ASSERT_EQ(u.Fenster->AktiveSicht(), Teil<TFFin>(*u.Fenster));
  FinaleSpielen();
  ASSERT_FALSE(HasFatalFailure());

  std::map<int, int> plaetze;
  for (const auto& t : Z().TeilnListe) {
    EXPECT_GE(t->EndPlatz, 1) << t->ID;
    EXPECT_NE(std::string("ABCDEFGHIJK").find(t->EndRunde), std::string::npos) << t->ID;
    ++plaetze[t->EndPlatz];
  }
  ASSERT_EQ(plaetze.size(), size_t(anzahl));
  EXPECT_EQ(plaetze.begin()->first, 1);
  EXPECT_EQ(plaetze.rbegin()->first, anzahl);

  // Everything is on disk: after a restart the final view shows the decided final.
  u.Neustart();
  ASSERT_EQ(u.Fenster->AktiveSicht(), Teil<TFFin>(*u.Fenster));
  EXPECT_TRUE(u.Fenster->Baum().Tableau(u.Fenster->Baum().Anzahl()).Komplett);
  int erste = 0;
  for (const auto& t : Z().TeilnListe) erste += t->EndPlatz == 1;
  EXPECT_EQ(erste, 1);
}

INSTANTIATE_TEST_SUITE_P(Varianten, DALauf, ::testing::Values(std::pair(5, 32), std::pair(2, 16)));
