/*
 * Compares whole tournament runs driven through the user interface by TTurnierLauf: seeding,
 * pools, deadline, ranking, second pass, direct elimination and final. An uninterrupted run gives
 * the reference, which is its final places plus the text of five data files. The reference is
 * cached in a function-local static, so all tests in one process share it. Runs that restart the
 * window, switch competitions, discard passes or browse every tab must end with the same places
 * and bytes. Each test gets a fresh TTurnierLauf through the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "model/elimination/DABaum.h"
#include "support/QtAbwarten.h"
#include "support/QtTurnierLauf.h"
#include "support/Rundreise.h"

namespace {

// The data files whose text must match the reference byte for byte.
const char* const Dateien[] = {"Teilnehmer.txt", "Runden1.txt", "Runden2.txt", "Runden3.txt", "DA.txt"};

struct TErgebnis {
  std::map<std::string, int> Plaetze;
  std::map<std::string, std::string> Dateien;
};

TErgebnis Ergebnis(TTurnierLauf& lauf) {
  // Final places come from the run; the file texts are read just below, one for each name in
  // Dateien.
  TErgebnis e{lauf.Plaetze(), {}};
  for (const char* name : Dateien) e.Dateien[name] = lauf.Datei(name);
  return e;
}

// Holds the reference for the whole test process; it stays empty until a full run succeeds or
// Referenz makes one.
std::optional<TErgebnis>& Gespeichert() {
  static std::optional<TErgebnis> referenz;
  return referenz;
}

// The result of an uninterrupted run, for the runs that stop or step back.
const TErgebnis& Referenz() {
  // Runs a full competition only when the full-run test has not already stored its result, for
  // example when a filter runs this test alone.
  if (!Gespeichert()) {
    TTurnierLauf lauf;
    lauf.GanzerLauf();
    // A reference taken from a failed run would make every comparison meaningless, so the failure
    // is reported here.
    EXPECT_FALSE(::testing::Test::HasFailure());
    Gespeichert() = Ergebnis(lauf);
  }
  return *Gespeichert();
}

void WieReferenz(TTurnierLauf& lauf) {
  const TErgebnis& referenz = Referenz();
  EXPECT_EQ(lauf.Plaetze(), referenz.Plaetze);
  // at() can find every name, because Ergebnis stores each entry of Dateien.
  for (const char* name : Dateien) EXPECT_EQ(lauf.Datei(name), referenz.Dateien.at(name)) << name;
}

struct Turnierlauf : ::testing::Test {
  TTurnierLauf lauf;
};

}  // namespace

TEST_F(Turnierlauf, AWholeCompetitionGivesEveryFencerOnePlaceAndItsFilesReadBack) {
  lauf.GanzerLauf();
  ASSERT_FALSE(HasFatalFailure());
  TZustand& z = lauf.Z();

  // Registration kept the tournament's name in its own settings file, with CRLF line ends.
  EXPECT_NE(lauf.u.Ordner.Lesen("Turnier/Turnier.txt").find("Name1=Offene Meisterschaft\r\n"), std::string::npos);
  const std::string wettbewerb = lauf.Datei("Wettbewerb.txt");
  // The literals are split after "\xE4" because "b" is a hex digit and would otherwise be read as
  // part of that escape.
  for (const char* zeile : {"Tab=S\xE4"
                            "bel H\r\n",
                            "Name3=Herren S\xE4"
                            "bel\r\n",
                            "Waffe=2\r\n", "Durchg1=37|34\r\n", "Durchg2=34|32\r\n", "ARunden=2\r\n", "DirektA=2\r\n",
                            "TiDA=15\r\n", "HLauf=1\r\n", "Platz3=1\r\n"})
    EXPECT_NE(wettbewerb.find(zeile), std::string::npos) << zeile;
  EXPECT_EQ(WettKnopf(lauf.F(), 1)->text(), QString::fromUtf8("Säbel H"));
  EXPECT_EQ(lauf.u.Bediener.Fragen[0], "Verein unbekannt. Neu aufnehmen?");
  EXPECT_EQ(lauf.u.Bediener.Fragen[1], "Verein unbekannt. Neu aufnehmen?");
  // Two clubs unknown at registration were asked about and stored as numbers 7 and 8, in that
  // order.
  EXPECT_NE(lauf.u.Ordner.Lesen("Vereine.txt").find("\r\n7=Sc Neuss\r\n8=Tv Kempen\r\n"), std::string::npos);
  EXPECT_GE(lauf.Lose, 1);

  // The three absent ones are gone; everybody else fenced and has a place.
  // The DA of 32 gives 1 to 32 once each; the pool passes rank the rest
  // behind, ties sharing a place within their own pass only.
  ASSERT_EQ(z.TeilnListe.size(), 37u);
  // For each place, the stages its holders ended in, and how many hold it.
  std::map<int, std::set<char>> stufen;
  std::map<int, int> inhaber;
  for (const auto& t : z.TeilnListe) {
    EXPECT_GE(t->EndPlatz, 1) << t->ID;
    EXPECT_GT(t->SNR, 0) << t->ID;
    stufen[t->EndPlatz].insert(t->EndRunde);
    ++inhaber[t->EndPlatz];
    // Letters A to K mark the elimination stages; a place of 32 or better must come from them and
    // a worse one from the pool passes.
    const bool imDA = t->EndRunde >= 'A' && t->EndRunde <= 'K';
    EXPECT_EQ(imDA, t->EndPlatz <= 32) << t->ID << " " << t->EndPlatz << t->EndRunde;
    if (t->EndPlatz >= 5 && t->EndPlatz <= 8) {
      EXPECT_EQ(t->EndRunde, 'H') << t->ID;
    }
  }
  // In the bracket of 32 each place is reached by exactly one fencer.
  for (int platz = 1; platz <= 32; ++platz) EXPECT_EQ(inhaber[platz], 1) << platz;
  // A place shared by tied fencers must come from one stage only, since ties share a place within
  // their own pass only.
  for (const auto& [platz, runden] : stufen) EXPECT_EQ(runden.size(), 1u) << platz;
  EXPECT_LE(inhaber.rbegin()->first, 37);

  // A fresh state over the same folder reads what memory holds.
  TBedienerSkript still;
  // A second state with a silent operator script reads the same folder, so anything read
  // differently shows as a mismatch below.
  TZustand frisch(lauf.u.Ordner.Pfad(), still);
  frisch.TurnierOeffnen("Turnier");
  frisch.WettbewerbOeffnen(1);
  frisch.TeilnehmerLaden();
  std::vector<TTeiln> gelesen;
  for (const auto& t : frisch.TeilnListe) gelesen.push_back(*t);
  EXPECT_EQ(gelesen, lauf.Teilnehmer());
  ASSERT_EQ(lauf.Stufen.size(), 3u);
  for (auto& [stufe, eintraege] : lauf.Stufen) {
    frisch.TableausLaden(stufe);
    TTableau alle;
    // The pools of a stage are joined in order and compared with the entries the run kept for that
    // stage.
    for (const auto& pool : frisch.TableauListe) alle.insert(alle.end(), pool.begin(), pool.end());
    EXPECT_EQ(alle, eintraege) << stufe;
  }
  TDABaum baum(frisch);
  EXPECT_TRUE(baum.DALaden());
  EXPECT_EQ(frisch.DAListe.Zeilen(), z.DAListe.Zeilen());
  // Reading back asked nothing and reported nothing.
  EXPECT_TRUE(still.Meldungen.empty());

  // Only a passing run is stored as the reference.
  if (!HasFailure()) Gespeichert() = Ergebnis(lauf);
}

TEST_F(Turnierlauf, StoppedAndRestartedAtEveryStageItEndsAsAnUninterruptedRun) {
  // Restarts on the general settings while registration is still under way; entry 5 is one of the
  // absent fencers and stays unchecked after the restart.
  lauf.Vorbereiten([this] {
    lauf.Neustart<TFWAllgemein>();
    lauf.Reiter(1);
    TFTeiln& t = lauf.Teiln();
    ASSERT_EQ(t.ListBoxTeiln->count(), 40);
    EXPECT_EQ(t.ListBoxTeiln->item(5)->checkState(), Qt::Unchecked);
    EXPECT_EQ(t.ListBoxTeiln->item(6)->checkState(), Qt::Checked);
  });
  ASSERT_FALSE(HasFatalFailure());
  lauf.Neustart<TFRunden>();
  lauf.PoolsSimulieren(1, 2);
  lauf.Neustart<TFRunden>();
  // After the restart the pools view opens at round 1.
  EXPECT_EQ(lauf.Runden().SpinRNR->value(), 1);
  lauf.PoolsSimulieren(3, lauf.Pools());
  lauf.FristStarten(5);
  ASSERT_FALSE(HasFatalFailure());
  lauf.Neustart<TFRunden>();
  // The deadline running at the end counts on; instead of waiting out its minutes, its last ticks.
  EXPECT_EQ(lauf.Z().WettPara.Status, 108);
  ASSERT_GT(lauf.Z().TurnPara.Frist[1], 500);
  // Two ticks left let the deadline end within the wait's limit.
  lauf.Z().TurnPara.Frist[1] = 2;
  EXPECT_TRUE(Abwarten([&] { return lauf.Z().Stand == TStand::FristAbgelaufen; }, 5000));
  lauf.u.Abarbeiten();
  // The end of the deadline moves the status to 112 and marks the pools as complete.
  EXPECT_EQ(lauf.Z().WettPara.Status, 112);
  EXPECT_EQ(lauf.Runden().LabKomplett->text(), "-Tableaus komplett-");
  lauf.ZurRangliste();
  lauf.Neustart<TFAufAb>();
  lauf.LoseZiehen();
  lauf.Aufsteigen();
  ASSERT_FALSE(HasFatalFailure());
  lauf.Durchgang();
  ASSERT_FALSE(HasFatalFailure());
  lauf.DASpielen(3);
  lauf.Neustart<TFDA>();
  lauf.DASpielen();
  lauf.Finale();
  ASSERT_FALSE(HasFatalFailure());
  // The final is played in two halves with a restart of its view in between.
  lauf.FinaleSpielen(1, 2);
  lauf.Neustart<TFFin>();
  lauf.FinaleSpielen(3, 4);
  ASSERT_FALSE(HasFatalFailure());
  WieReferenz(lauf);
}

TEST_F(Turnierlauf, ASecondCompetitionBesideARunningDeadline) {
  lauf.Vorbereiten();
  ASSERT_FALSE(HasFatalFailure());
  lauf.PoolsSimulieren(1, lauf.Pools());
  lauf.FristStarten(1);
  ASSERT_FALSE(HasFatalFailure());
  // The files of competition 1 as they stand while its deadline runs, kept for comparison after
  // the switch.
  const std::string teilnehmer1 = lauf.Datei("Teilnehmer.txt"), runden1 = lauf.Datei("Runden1.txt");
  std::string wettbewerb1 = lauf.Datei("Wettbewerb.txt");

  lauf.Klicken(WettKnopf(lauf.F(), 2));
  ASSERT_EQ(lauf.Z().WettNr, 2);
  EXPECT_EQ(lauf.F().AktiveSicht(), static_cast<TFSicht*>(Teil<TFWAllgemein>(lauf.F())));
  lauf.Anmelden(TTurnierLauf::Meldungen(12, 20), {});
  // Promotion counts for competition 2's passes, set before Einstellen stores them.
  lauf.Auf1 = 8;
  lauf.Auf2 = 6;
  lauf.Einstellen();
  lauf.Durchgang1Setzen();
  ASSERT_FALSE(HasFatalFailure());
  // The new clubs of competition 1 are known to competition 2.
  EXPECT_EQ(
      std::count(lauf.u.Bediener.Fragen.begin(), lauf.u.Bediener.Fragen.end(), "Verein unbekannt. Neu aufnehmen?"), 2);
  ASSERT_GT(lauf.Z().TurnPara.Frist[1], 0);  // still running
  // While the deadline still runs, no end marker is shown for competition 1.
  EXPECT_FALSE(lauf.F().FristMarke(1));
  // Instead of waiting out the minute: the counter at its last ticks.
  lauf.Z().TurnPara.Frist[1] = 2;
  // Events are processed on each poll, so the timer's tick can run and set the marker for
  // competition 1 even though competition 2 is shown.
  EXPECT_TRUE(Abwarten(
      [&] {
        lauf.u.Abarbeiten();
        return lauf.F().FristMarke(1);
      },
      5000));
  // The end of competition 1's deadline neither switches the competition nor changes competition
  // 2's status.
  EXPECT_EQ(lauf.Z().WettNr, 2);
  EXPECT_EQ(lauf.Z().WettPara.Status, 100);

  lauf.Klicken(WettKnopf(lauf.F(), 1));
  ASSERT_EQ(lauf.Z().WettNr, 1);
  EXPECT_EQ(lauf.Z().WettPara.Status, 112);
  EXPECT_EQ(lauf.F().AktiveSicht(), Teil<TFRunden>(lauf.F()));
  // Going back to competition 1 clears its end marker.
  EXPECT_FALSE(lauf.F().FristMarke(1));
  // "Status=108" is 10 characters, so exactly that value becomes "Status=112".
  wettbewerb1.replace(wettbewerb1.find("Status=108"), 10, "Status=112");
  // The deadline's end leaves the file with the deadline.
  wettbewerb1.erase(wettbewerb1.find("FristEnde="));
  EXPECT_EQ(lauf.Datei("Wettbewerb.txt"), wettbewerb1);
  EXPECT_EQ(lauf.Datei("Teilnehmer.txt"), teilnehmer1);
  EXPECT_EQ(lauf.Datei("Runden1.txt"), runden1);
  // Competition 2 holds its twelve and nothing of competition 1.
  const std::string teilnehmer2 = lauf.Datei("Teilnehmer.txt", 2);
  EXPECT_EQ(std::count(teilnehmer2.begin(), teilnehmer2.end(), '\n'), 12);
  for (const char* fremd : {"Abel", "Bach", "Herren"}) {
    EXPECT_EQ(teilnehmer2.find(fremd), std::string::npos) << fremd;
    EXPECT_EQ(lauf.Datei("Wettbewerb.txt", 2).find(fremd), std::string::npos) << fremd;
  }
  EXPECT_NE(lauf.Datei("Wettbewerb.txt", 2).find("Status=100\r\n"), std::string::npos);
  const std::string runden2 = lauf.Datei("Runden1.txt", 2);
  // Each id is searched as ",id=" with a comma put in front of the text, so an entry at the very
  // start is found too; ids 13 to 40 must not appear.
  for (int id = 13; id <= 40; ++id)
    EXPECT_EQ(("," + runden2).find("," + std::to_string(id) + "="), std::string::npos) << id;

  // Competition 1 goes on from its ranking.
  lauf.ZurRangliste();
  lauf.LoseZiehen();
  EXPECT_EQ(lauf.Z().Stand, TStand::Endgueltig);
}

TEST_F(Turnierlauf, DiscardingPassTwoAndTheEliminationEndsAsARunThatNeverDiscarded) {
  lauf.Vorbereiten();
  ASSERT_FALSE(HasFatalFailure());
  lauf.Durchgang();
  ASSERT_FALSE(HasFatalFailure());

  // The same results are entered again after each step back.
  int zug = lauf.Zug;
  lauf.PoolsSimulieren(1, 1);
  // Confirms the question asked before the pass is discarded.
  lauf.u.Bediener.Antworten.push_back(TBediener::Antwort::Ok);
  // Discarding pass 2 returns to the promotion view at stage 1.
  lauf.Klicken(lauf.Runden().ButtRetour);
  ASSERT_EQ(lauf.F().AktiveSicht(), Teil<TFAufAb>(lauf.F()));
  EXPECT_EQ(lauf.Z().Stufe, 1);
  lauf.Zug = zug;
  lauf.LoseZiehen();
  lauf.Aufsteigen();
  ASSERT_FALSE(HasFatalFailure());
  lauf.Durchgang();
  ASSERT_FALSE(HasFatalFailure());

  zug = lauf.Zug;
  lauf.DASpielen(2);
  lauf.u.Bediener.Antworten.push_back(TBediener::Antwort::Ok);
  // Discarding the elimination returns to the promotion view at stage 2.
  lauf.Klicken(lauf.DA().ButtRetour);
  ASSERT_EQ(lauf.F().AktiveSicht(), Teil<TFAufAb>(lauf.F()));
  EXPECT_EQ(lauf.Z().Stufe, 2);
  lauf.Zug = zug;
  lauf.LoseZiehen();
  lauf.Aufsteigen();
  ASSERT_FALSE(HasFatalFailure());
  lauf.DAUndFinale();
  ASSERT_FALSE(HasFatalFailure());
  WieReferenz(lauf);
}

// Showing every tab in every stage of a run and going back writes no byte of
// the data, keeps the stage and ends where it began; the run then ends as an
// uninterrupted one.
// Every stage is shown view by view, and every file of it is read into its
// records and written from them: each must come back byte for byte.
TEST_F(Turnierlauf, AtEveryStageShowingEveryViewWritesNothingAndEveryFileReadsBack) {
  // Checks, at one stage, that each file reads back and writes out unchanged, that visiting every
  // tab and going back to the start writes nothing, and that the status and active view stay the
  // same.
  auto zeigen = [this](const char* wo) {
    SCOPED_TRACE(wo);
    const auto vorher = lauf.u.Daten();
    // An empty map means no file differs after being read into its records and written again.
    EXPECT_EQ(RundreiseAbweichungen(vorher, true), (std::map<std::string, std::string>{}));
    const int32_t status = lauf.Z().WettPara.Status;
    TFSicht* aktiv = lauf.F().AktiveSicht();
    QTabBar* tabs = Reiter(lauf.F());
    const int zurueck = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) lauf.Reiter(i);
    lauf.Reiter(zurueck);
    EXPECT_EQ(lauf.u.Daten(), vorher);
    EXPECT_EQ(lauf.Z().WettPara.Status, status);
    EXPECT_EQ(lauf.F().AktiveSicht(), aktiv);
  };
  // The registration stage is checked from inside the preparation, before it goes on.
  lauf.Vorbereiten([&] { zeigen("registration"); });
  ASSERT_FALSE(HasFatalFailure());
  zeigen("pass 1 seeded");
  lauf.PoolsSimulieren(1, 2);
  zeigen("pass 1 with results");
  lauf.PoolsSimulieren(3, lauf.Pools());
  // A deadline of 0 lets the next check see the stage after the deadline is over.
  lauf.FristStarten(0);
  ASSERT_FALSE(HasFatalFailure());
  zeigen("deadline over");
  lauf.ZurRangliste();
  zeigen("ranking");
  lauf.LoseZiehen();
  lauf.Aufsteigen();
  ASSERT_FALSE(HasFatalFailure());
  zeigen("pass 2 seeded");
  lauf.Durchgang();
  ASSERT_FALSE(HasFatalFailure());
  zeigen("DA");
  lauf.DASpielen(3);
  zeigen("DA running");
  lauf.DASpielen();
  lauf.Finale();
  ASSERT_FALSE(HasFatalFailure());
  zeigen("final");
  lauf.FinaleSpielen();
  zeigen("finished");
  WieReferenz(lauf);
}
