#include <gtest/gtest.h>

#include "AblaufFixture.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Frist.h"
#include "model/ablauf/Verwerfen.h"
#include "model/pools/Blatt.h"
#include "model/state/Protokoll.h"

namespace {

using TProtokollZeilen = TAblaufFixture;

std::vector<std::string> Texte(const TZustand& z) {
  std::vector<std::string> texte;
  for (const auto& zeile : ProtokollLesen(z.WettbewerbPfad())) texte.push_back(zeile.Text);
  return texte;
}

}  // namespace

// The OK of a pool's sheet journals the bouts whose result changed, each
// with what it was before; the others are not named.
TEST_F(TProtokollZeilen, AConfirmedPoolNamesItsChangedBoutsWithTheirFormerResults) {
  Anlegen("ARunden=2\r\nStatus=104\r\n", {{"Runden1.txt", Pools(BeispielPool)}});
  Oeffnen();
  TBlatt blatt;
  ASSERT_TRUE(blatt.LadeBlatt(z.TableauListe[0]));
  // 17 beat 23 by 5:3, now 23 wins 5:4; 31 beat 40 by 5:0, now 40 wins 5:2.
  blatt.ZelleSetzen(1, 2, "D4");
  blatt.ZelleSetzen(2, 1, "V5");
  blatt.ZelleSetzen(3, 4, "D2");
  blatt.ZelleSetzen(4, 3, "V5");
  ASSERT_TRUE(PoolBestaetigen(z, blatt, 1));
  EXPECT_EQ(Texte(z), std::vector<std::string>{"Runde 1: NAME17\x96NAME23 D4/V5 (vorher V5/D3); "
                                               "NAME31\x96NAME40 D2/V5 (vorher V5/D0)"});
  // The pool holds the new results, and so does its file.
  EXPECT_EQ(z.TableauListe[0][1].V, 2);
  EXPECT_NE(Datei("Runden1.txt").find("23=V5  V5D1|"), std::string::npos);
  ASSERT_TRUE(PoolBestaetigen(z, blatt, 1));
  EXPECT_EQ(Texte(z).back(), "Runde 1: best\xe4tigt ohne \xc4nderung");

  // A bout entered for the first time had no result before.
  Anlegen("ARunden=2\r\nStatus=100\r\n", {{"Runden1.txt", Pools({"17=", "40="})}});
  Oeffnen();
  ASSERT_TRUE(blatt.LadeBlatt(z.TableauListe[0]));
  blatt.ZelleSetzen(1, 2, "V5");
  blatt.ZelleSetzen(2, 1, "D1");
  ASSERT_TRUE(PoolBestaetigen(z, blatt, 1));
  EXPECT_EQ(Texte(z).back(), "Runde 1: NAME17\x96NAME40 V5/D1 (vorher offen)");
}

// A journal line that cannot be written neither stops nor undoes the step:
// the fault is told once; the line waits in the change's record and stands
// in order as soon as the journal can be written again.
TEST_F(TProtokollZeilen, AJournalThatCannotBeWrittenStopsNothingAndIsReportedUntilItWorksAgain) {
  Anlegen("ARunden=2\r\nStatus=104\r\n", {{"Runden1.txt", Pools(BeispielPool)}});
  Oeffnen();
  std::vector<std::string> gemeldet;
  z.ProtokollGestoert = [&gemeldet](const std::string& stoerung) { gemeldet.push_back(stoerung); };
  z.Ablage.StoerungSetzen([](TDateiSchritt, const std::filesystem::path& pfad) {
    return pfad.filename() == ProtokollDateiName ? std::make_error_code(std::errc::no_space_on_device)
                                                 : std::error_code();
  });
  ASSERT_TRUE(FristStarten(z, 5, std::chrono::system_clock::now()));
  EXPECT_EQ(StatusImFile(), "108");
  ASSERT_TRUE(FristAbgelaufen(z, false));
  EXPECT_EQ(z.Stand, TStand::FristAbgelaufen);
  EXPECT_EQ(StatusImFile(), std::to_string(z.WettPara.Status));
  ASSERT_EQ(gemeldet.size(), 1u);
  EXPECT_EQ(gemeldet[0], z.ProtokollStoerung);
  EXPECT_TRUE(gemeldet[0].starts_with("Protokoll nicht geschrieben: ")) << gemeldet[0];

  z.Ablage.StoerungSetzen({});
  ASSERT_TRUE(StufeVerwerfen(z));
  EXPECT_EQ(gemeldet, (std::vector<std::string>{gemeldet[0], ""}));
  EXPECT_EQ(Texte(z), (std::vector<std::string>{"Einspruchsfrist gestartet: 5 Minuten", "Einspruchsfrist abgelaufen",
                                                 "1. Durchgang verworfen"}));
}
