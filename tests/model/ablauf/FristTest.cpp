#include <gtest/gtest.h>

#include "AblaufFixture.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Frist.h"

namespace {

using namespace std::chrono_literals;
using TFristTest = TAblaufFixture;

const TZeitpunkt Start{std::chrono::seconds(1'800'000'000)};

}  // namespace

// The deadline's end goes into the competition file with the status, and
// leaves it with the status.
TEST_F(TFristTest, TheEndIsStoredWhileTheDeadlineRuns) {
  Anlegen("ARunden=2\r\nStatus=104\r\n", {{"Runden1.txt", Pools(BeispielPool)}});
  Oeffnen();
  ASSERT_TRUE(FristStarten(z, 5, Start));
  EXPECT_EQ(z.TurnPara.Frist[1], 601);
  EXPECT_EQ(Datei("Wettbewerb.txt"),
            "Name3=Florett\r\nARunden=2\r\nStatus=108\r\nTab=Wettbewerb1\r\nFristEnde=1800000301\r\n");
  ASSERT_TRUE(PhaseWechseln(z, TPhase::AufAb));
  EXPECT_NE(Datei("Wettbewerb.txt").find("FristEnde=1800000301\r\n"), std::string::npos);
  // A change of results cancels it: the file is as it was before the deadline, the view aside.
  ASSERT_TRUE(PoolsGeaendert(z));
  EXPECT_EQ(z.TurnPara.Frist[1], 0);
  EXPECT_EQ(Datei("Wettbewerb.txt"), "Name3=Florett\r\nARunden=2\r\nStatus=105\r\nTab=Wettbewerb1\r\n");
  // Only a complete pass gets a deadline.
  Anlegen("ARunden=2\r\nStatus=100\r\n", {{"Runden1.txt", Pools(BeispielPool)}});
  Oeffnen();
  EXPECT_FALSE(FristStarten(z, 5, Start));
  EXPECT_EQ(z.TurnPara.Frist[1], 0);
}

// After a restart: a deadline still running counts on to its end, one that
// ended meanwhile expires and the operator is told, one of an older file
// without its end is left to the opening (which lets it expire, as always).
TEST_F(TFristTest, ARestartTakesTheDeadlineUp) {
  struct TFall {
    const char* wo;
    std::string wettbewerb;
    TZeitpunkt jetzt;
    int32_t ticks;
    int32_t status;
    bool gemeldet;
  } faelle[] = {
      {"running", "Status=108\r\nFristEnde=1800000100\r\n", Start, 200, 108, false},
      {"clock set back", "Status=108\r\nFristEnde=1800000100\r\n", Start - 24h, 1801, 108, false},
      {"ended", "Status=108\r\nFristEnde=1800000100\r\n", Start + 100s, 0, 112, true},
      {"older file", "Status=108\r\n", Start, 0, 108, false},
      {"no deadline", "Status=104\r\nFristEnde=1800000100\r\n", Start, 0, 104, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wo);
    Anlegen("ARunden=2\r\n" + f.wettbewerb, {{"Runden1.txt", Pools(BeispielPool)}});
    bediener.Meldungen.clear();
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    TFristNachStart frist = FristWiederaufnehmen(z, 1, f.jetzt);
    EXPECT_EQ(frist.Laeuft, f.ticks > 0);
    EXPECT_EQ(z.TurnPara.Frist[1], f.ticks);
    EXPECT_EQ(z.WettPara.Status, f.status);
    EXPECT_EQ(StatusImFile(), std::to_string(f.status));
    if (f.gemeldet) {
      EXPECT_TRUE(frist.Meldung.starts_with("Die Einspruchsfrist von „Florett“ ist um ")) << frist.Meldung;
      EXPECT_TRUE(frist.Meldung.ends_with(" Uhr abgelaufen.")) << frist.Meldung;
      EXPECT_EQ(Datei("Wettbewerb.txt").find("FristEnde"), std::string::npos);
    } else {
      EXPECT_TRUE(frist.Meldung.empty());
    }
    EXPECT_TRUE(bediener.Meldungen.empty());
  }
}

// A deadline that ended while the program was off, with the ranking shown:
// taken up at the start (another competition's data in memory) it only
// expires; the ranking becomes final when its own competition is opened,
// from its own participants and pools.
TEST_F(TFristTest, ARankingDueAfterARestartIsFinalisedFromItsOwnData) {
  Anlegen("ARunden=1\r\nStatus=0\r\n");
  Oeffnen();
  const std::string wett2 = "Turnier/Wettbewerb2/";
  ordner.Schreiben(wett2 + "Wettbewerb.txt", "ARunden=1\r\nDurchg1=4|2\r\nStatus=109\r\nFristEnde=1800000100\r\n");
  ordner.Schreiben(wett2 + "Teilnehmer.txt", Teilnehmer());
  ordner.Schreiben(wett2 + "Runden1.txt", Pools(BeispielPool));
  z.WettbewerbOeffnen(2);
  EXPECT_FALSE(FristWiederaufnehmen(z, 2, Start + 100s).Meldung.empty());
  EXPECT_EQ(ordner.Lesen(wett2 + "Teilnehmer.txt"), Teilnehmer());
  EXPECT_NE(ordner.Lesen(wett2 + "Wettbewerb.txt").find("Status=113\r\n"), std::string::npos);

  ASSERT_TRUE(WettbewerbAufnehmen(z, 2, false));
  EXPECT_EQ(z.WettPara.Status, 117);
  std::map<std::string, int> plaetze;
  for (const auto& t : z.TeilnListe) plaetze[t->ID] = t->EndPlatz;
  EXPECT_EQ(plaetze, (std::map<std::string, int>{{"17", 2}, {"23", 4}, {"31", 1}, {"40", 3}}));
  EXPECT_NE(ordner.Lesen(wett2 + "Teilnehmer.txt"), Teilnehmer());
}
