// Promotion into a bracket smaller than the number promoted: the operator is
// told who drops out before anything is written.
#include <gtest/gtest.h>

#include "model/ablauf/Aufsteigen.h"
#include "model/elimination/DAFixture.h"

namespace {

using A = TBediener::Antwort;

struct AufsteigenInDenDA : TDAFixture {
  void SetUp() override {
    Einrichten(2, 20);  // a DA of 16, 20 promoted
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    ASSERT_TRUE(z.TableausSpeichern(1));
    z.WettNr = 1;
    z.DurchPara.AnzStarter = 22;
    z.DurchPara.AnzAuf = 20;
  }
};

TEST_F(AufsteigenInDenDA, MorePromotedThanTheBracketHoldsAsksFirstAndNoChangesNothing) {
  const auto vorher = ordner.Inhalt();
  bediener.Antworten = {A::Abbruch};
  EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::NichtGesetzt);
  ASSERT_EQ(bediener.Fragen.size(), 1u);
  EXPECT_NE(bediener.Fragen[0].find("fasst 16 Fechter, aufgestiegen sind 20. Die Pl\u00e4tze 17 bis 20"),
            std::string::npos)
      << bediener.Fragen[0];
  EXPECT_EQ(ordner.Inhalt(), vorher);

  bediener.Antworten = {A::Ok};
  EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::Aufgestiegen);
  EXPECT_EQ(z.DurchPara.AnzStarter, 16);
  EXPECT_EQ(z.AufAbListe.size(), 16u);
}

TEST_F(AufsteigenInDenDA, ABracketThatHoldsEveryoneAsksNothing) {
  z.DurchPara.AnzAuf = 16;
  EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::Aufgestiegen);
  EXPECT_TRUE(bediener.Fragen.empty());
}

}  // namespace
