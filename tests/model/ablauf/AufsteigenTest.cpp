// Promotion into a bracket smaller than the number promoted: the operator is
// told who drops out before anything is written.
#include <gtest/gtest.h>

#include "model/ablauf/Aufsteigen.h"
#include "model/elimination/DAFixture.h"

namespace {

using A = TBediener::Antwort;

// Leaves participants and tableaux saved, so anything Aufsteigen writes shows up as a difference
// in the folder.
struct AufsteigenInDenDA : TDAFixture {
  void SetUp() override {
    Einrichten(2, 20);  // a DA of 16, 20 promoted
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    ASSERT_TRUE(z.TableausSpeichern(1));
    z.WettNr = 1;
    // Two more starters than promoted, so the promoted count is not the whole field.
    z.DurchPara.AnzStarter = 22;
    z.DurchPara.AnzAuf = 20;
  }
};

TEST_F(AufsteigenInDenDA, MorePromotedThanTheBracketHoldsAsksFirstAndCancelChangesNothing) {
  const auto vorher = ordner.Inhalt();
  // The single scripted answer cancels the question Aufsteigen asks.
  bediener.Antworten = {A::Abbrechen};
  // The predicate passed accepts every number.
  EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::NichtGesetzt);
  ASSERT_EQ(bediener.Fragen.size(), 1u);
  EXPECT_NE(bediener.Fragen[0].find("fasst 16 Fechter, aufgestiegen sind 20."), std::string::npos)
      << bediener.Fragen[0];
  EXPECT_NE(bediener.Fragen[0].find("Ja: einen Direktausscheid mit 32 Fechtern anlegen."), std::string::npos)
      << bediener.Fragen[0];
  // Places 17 to 20 are the four promoted beyond a bracket of 16.
  EXPECT_NE(bediener.Fragen[0].find("Nein: beim Direktausscheid mit 16 Fechtern bleiben. Die Pl\u00e4tze 17 bis 20"),
            std::string::npos)
      << bediener.Fragen[0];
  // Cancelling must leave every file byte for byte as before.
  EXPECT_EQ(ordner.Inhalt(), vorher);
  EXPECT_EQ(z.WettPara.DAGroesse, 16);
}

TEST_F(AufsteigenInDenDA, NoKeepsTheSizeAndDropsThoseBeyondIt) {
  bediener.Antworten = {A::Nein};
  EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::Aufgestiegen);
  // With Nein, the starters shrink to the bracket size of 16, and only 16 stay in AufAbListe.
  EXPECT_EQ(z.DurchPara.AnzStarter, 16);
  EXPECT_EQ(z.AufAbListe.size(), 16u);
  EXPECT_EQ(z.WettListe.Lesen("DirektA"), "1");
}

// The proposal is the smallest size that holds everyone; taking it is stored
// with the promotion, and a repechage the new size lacks is named and dropped.
TEST_F(AufsteigenInDenDA, YesTakesTheSmallestSizeThatHoldsEveryone) {
  // Each case gives the DAArt before and the promoted count, then the expected DirektA and HLauf
  // values in Wettbewerb.txt, the DAArt afterwards, and whether the question mentions no
  // repechage; for example {2, 20, ...} expects DAArt 4 and DirektA=2 after Ja.
  struct TFall {
    int daArt, promoted;
    const char* direktA;
    const char* hLauf;
    int32_t daArtNachher;
    bool ohneHoffnungslauf;
  } faelle[] = {
      {2, 20, "2", "", 4, false},
      {2, 100, "4", "", 9, false},
      {5, 40, "3", "1", 7, false},
      {8, 70, "4", "", 9, true},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.promoted);
    Einrichten(f.daArt, f.promoted);
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    ASSERT_TRUE(z.TableausSpeichern(1));
    z.WettNr = 1;
    z.DurchPara.AnzStarter = f.promoted + 2;
    z.DurchPara.AnzAuf = f.promoted;
    // The fixture's operator persists across iterations, so questions from the previous case are
    // cleared.
    bediener.Fragen.clear();
    bediener.Antworten = {A::Ja};
    EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::Aufgestiegen);
    ASSERT_EQ(bediener.Fragen.size(), 1u);
    EXPECT_EQ(bediener.Fragen[0].find("keinen Hoffnungslauf") != std::string::npos, f.ohneHoffnungslauf)
        << bediener.Fragen[0];
    EXPECT_EQ(z.WettPara.DAArt, f.daArtNachher);
    EXPECT_EQ(z.DurchPara.AnzStarter, f.promoted);
    const std::string datei = ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt");
    EXPECT_NE(datei.find(std::string("DirektA=") + f.direktA + "\r\n"), std::string::npos) << datei;
    // An HLauf key must be present exactly when the case expects a non-empty value.
    EXPECT_EQ(datei.find("HLauf=") != std::string::npos, *f.hLauf != 0) << datei;
    // The last promoted is in the bracket.
    const std::string da = ordner.Lesen("Turnier/Wettbewerb1/DA.txt");
    // The last promoted ID may stand first after the key's '=' or between two '|' separators.
    EXPECT_TRUE(da.find("=" + Id(f.promoted) + "|") != std::string::npos ||
                da.find("|" + Id(f.promoted) + "|") != std::string::npos);
  }
}

TEST_F(AufsteigenInDenDA, ABracketThatHoldsEveryoneAsksNothing) {
  // Sixteen promoted fit a bracket of 16, so no question is asked.
  z.DurchPara.AnzAuf = 16;
  EXPECT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::Aufgestiegen);
  EXPECT_TRUE(bediener.Fragen.empty());
}

}  // namespace
