/*
 * Tests the pool view TFRunden inside the started main window: moving between pools, printing,
 * entering results through the real TFMemo dialog, deadlines, deleting, moving and reordering
 * starters, discarding a pass and going to the ranking. Rundenumgebung writes the competition
 * files into the environment's folder before Starten, so the window loads them at start. There are
 * ten participants, pass parameters with a status and a number of rounds, and one pools file per
 * round. In that file pool 1 is fenced, and pool 2 is either empty or a copy of pool 1 renumbered
 * 6 to 10. Modal dialogs are driven from zero-delay timers queued before the click that opens
 * them, and the operator's queued answers and inputs replace the real questions and prompts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "model/state/Pool.h"
#include "support/QtAbwarten.h"
#include "support/QtHauptfenster.h"
#include "ui/passes/TFAufAb.h"
#include "ui/pools/TFMemo.h"
#include "ui/pools/TFRunden.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

// Pass 1 of ten fencers in two pools of five; pool 1 already fenced.
struct Rundenumgebung {
  THauptfensterUmgebung u;
  // status goes into Status=, and runden sets both ARunden and the number of Runden<r>.txt files,
  // which all get the same contents.
  void Vorbereiten(int status, bool beideGefochten = false, int runden = 1) {
    std::string teilnehmer;
    // One CRLF-terminated line per fencer 1 to 10.
    for (int i = 1; i <= 10; ++i)
      teilnehmer +=
          std::to_string(i) + "," + std::to_string(i) + ",Name" + std::to_string(i) + ",Vor,,,0,\" \",1,\" \",0\r\n";
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", teilnehmer);
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                       "Status=" + std::to_string(status) + "\r\nARunden=" + std::to_string(runden) +
                           "\r\nDurchg1=10|6\r\nDurchg2=6|4\r\nDurchg3=4|2\r\nTidR=5\r\n");
    // One quoted, comma-separated entry per fencer of pool 1, each carrying that fencer's row of
    // results.
    std::string gefochten =
        "\"1=  V5V5V5V5|4|4|20|5|15|1000|\",\"2=D1  V5V5V5|4|3|16|11|5|750|\",\"3=D2D2  V5V5|4|2|14|16|-2|500|\","
        "\"4=D1D2D3  V5|4|1|11|18|-7|250|\",\"5=D1D2D3D4  |4|0|10|20|-10|0|\"";
    std::string zweiter = beideGefochten ? gefochten : "6=,7=,8=,9=,10=";
    if (beideGefochten)
      for (int i = 5; i >= 1; --i) {
        auto pos = zweiter.find("\"" + std::to_string(i) + "=");
        zweiter.replace(pos + 1, 1, std::to_string(i + 5));
      }
    for (int r = 1; r <= runden; ++r)
      u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden" + std::to_string(r) + ".txt",
                         gefochten + "\r\n" + zweiter + "\r\n");
  }
  // The pool view among the main window's parts.
  TFRunden& Sicht() { return *Teil<TFRunden>(*u.Fenster); }
  // Simulates and confirms the results of the shown pool in the real dialog.
  void ErgebnisseSimulieren() {
    TFRunden& s = Sicht();
    s.Memo->SimulationsPause = 0;
    int zug = 0;
    // zug is copied into the mutable lambda, so each call's draws restart at 0 without a variable
    // that outlives this helper.
    s.Memo->Zufall = [zug](int bis) mutable { return zug++ % (bis + 1); };
    // Queued before the click on ButtEingeben, so it runs inside the dialog's modal run; the Ok
    // answer is pushed there for the simulation question.
    QTimer::singleShot(0, [&s, this] {
      ASSERT_EQ(QApplication::activeModalWidget(), s.Memo);
      u.Bediener.Antworten.push_back(TBediener::Antwort::Ok);
      QTest::mouseClick(s.Memo->ButtSimul, Qt::LeftButton);
      ASSERT_TRUE(Abwarten([&s] { return !s.Memo->Simuliert(); }));
      QTest::mouseClick(s.Memo->ButtOk, Qt::LeftButton);
    });
    QTest::mouseClick(s.ButtEingeben, Qt::LeftButton);
  }
  // Row 0 is the header line, so row i is the i-th fencer of the pool shown.
  void Zeile(int i) { Sicht().ListBoxTeiln->setCurrentRow(i); }
};

// Joins the environment to a gtest fixture; DiscardingAPass also builds its own environments from
// Rundenumgebung.
struct Rundensicht : Rundenumgebung, ::testing::Test {};

}  // namespace

// A hundred pools: the side panel grows so that "von 100" stands whole.
TEST(Rundensicht100, TheSidePanelHoldsItsCaptionsWhole) {
  THauptfensterUmgebung u;
  std::string teilnehmer, pools;
  // 300 fencers in 100 pools of three; every third key ends its line.
  for (int i = 1; i <= 300; ++i) {
    teilnehmer +=
        std::to_string(i) + "," + std::to_string(i) + ",Name" + std::to_string(i) + ",Vor,,,0,\" \",1,\" \",0\r\n";
    pools += std::to_string(i) + "=" + (i % 3 == 0 ? "\r\n" : ",");
  }
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", teilnehmer);
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\nDurchg1=300|100\r\nTidR=5\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", pools);
  TFComp& f = u.Starten();
  TFRunden& s = *Teil<TFRunden>(f);
  ASSERT_EQ(f.AktiveSicht(), &s);
  ASSERT_EQ(s.LabAnzR->text(), "von 100");
  EXPECT_GE(s.LabAnzR->width(), s.LabAnzR->sizeHint().width());
  EXPECT_GE(s.SpinRNR->width(), s.SpinRNR->minimumSizeHint().width());
}

// Status 100 with pool 1 fenced and pool 2 empty; the list holds the header plus five fencers.
TEST_F(Rundensicht, ShowsThePassAndItsFirstPool) {
  Vorbereiten(100);
  TFComp& f = u.Starten();
  ASSERT_EQ(f.AktiveSicht(), Teil<TFRunden>(f));
  TFRunden& s = Sicht();
  EXPECT_EQ(s.LabTitel->text(), "Tableaus 1.Durchgang");
  EXPECT_EQ(s.LabTidR->text(), "Gefechte auf 5 Treffer");
  EXPECT_EQ(s.LabAnzR->text(), "von 2");
  EXPECT_TRUE(s.SpinRNR->isEnabled());
  EXPECT_EQ(s.LabKomplett->text(), "-Tableaus nicht komplett-");
  EXPECT_FALSE(s.ButtFrist->isVisibleTo(&s));
  ASSERT_EQ(s.ListBoxTeiln->count(), 6);
  EXPECT_EQ(s.ListBoxTeiln->item(0)->text(), "Kopfzeile");
  EXPECT_FALSE(s.ButtDruckenT->isEnabled());  // pool 1 is evaluated
  s.SpinRNR->setValue(2);
  EXPECT_EQ(s.TableauNr(), 2);
  EXPECT_TRUE(s.ButtDruckenT->isEnabled());
  Zeile(0);
  // Choosing the header row leaves no row selected.
  EXPECT_EQ(s.ListBoxTeiln->currentRow(), -1);  // the header is never selected
  QTest::mouseClick(s.ButtDruckenT, Qt::LeftButton);
  QTest::mouseClick(s.ButtDruckenD, Qt::LeftButton);
  EXPECT_EQ(u.Druck.Titel, (std::vector<std::string>{"x", "Durchgangsergebnisse"}));
  ASSERT_EQ(u.Druck.Auftraege.size(), 2u);
  EXPECT_EQ(u.Druck.Auftraege[0].Dokument, TDokument::Poolblatt);
  EXPECT_EQ(u.Druck.Auftraege[0].Nummer, 2);  // the pool on show
  EXPECT_EQ(u.Druck.Auftraege[1].Dokument, TDokument::Durchgang);
}

// Simulating pool 2 completes the pass: status 104, the pass is ranked with all ten fencers and
// the deadline button appears.
TEST_F(Rundensicht, EnteringTheLastPoolCompletesThePassAndRanksIt) {
  Vorbereiten(100);
  u.Starten();
  TFRunden& s = Sicht();
  s.SpinRNR->setValue(2);
  ErgebnisseSimulieren();
  EXPECT_TRUE(TableauAusgewertet(u.Z(), 2));
  EXPECT_EQ(u.Z().WettPara.Status, 104);
  EXPECT_EQ(s.LabKomplett->text(), "-Tableaus komplett-");
  EXPECT_TRUE(s.ButtFrist->isVisibleTo(&s));
  EXPECT_EQ(u.Z().AufAbListe.size(), 10u);
  std::string datei = u.Ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt");
  // Entry 6 is written back with its results.
  EXPECT_NE(datei.find("\"6=  "), std::string::npos);
  EXPECT_NE(datei.find("|/1"), std::string::npos);
}

// Escape with a Ja answer discards: unlike the bare dialog, the view leaves neither the sheet nor
// the stored pool entry changed.
TEST_F(Rundensicht, CancellingTheDialogDropsTheEdits) {
  Vorbereiten(100);
  u.Starten();
  TFRunden& s = Sicht();
  s.SpinRNR->setValue(2);
  QTimer::singleShot(0, [&s] {
    QTest::keyClick(s.Memo, 'v');
    QTest::keyClick(s.Memo, '5');
    QTest::keyClick(s.Memo, Qt::Key_Escape);
  });
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  QTest::mouseClick(s.ButtEingeben, Qt::LeftButton);
  EXPECT_EQ(u.Bediener.Fragen, std::vector<std::string>{"Das eingegebene Ergebnis verwerfen?"});
  EXPECT_EQ(s.Blatt().Zelle(1, 2), "");
  EXPECT_EQ(PoolEintragSchreiben(u.Z().TableauListe[1][0]), "6=");
}

TEST_F(Rundensicht, DeadlineOfZeroMinutesExpiresAtTheFirstTick) {
  // Status 104 with both pools fenced, so the deadline button is shown.
  Vorbereiten(104, true);
  TFComp& f = u.Starten();
  TFRunden& s = Sicht();
  ASSERT_TRUE(s.ButtFrist->isVisibleTo(&s));
  // A 5 ms tick lets the deadline run out within the test.
  f.FristTaktMs = 5;
  u.Bediener.Eingaben = {std::string("20"), std::string("x"), std::string("0")};
  QTest::mouseClick(s.ButtFrist, Qt::LeftButton);
  // Three prompts show that the first two inputs did not set a deadline; the 0 then sets status
  // 108.
  EXPECT_EQ(u.Bediener.EingabePrompts.size(), 3u);
  EXPECT_EQ(u.Z().WettPara.Status, 108);
  EXPECT_FALSE(s.ButtFrist->isVisibleTo(&s));
  QTimer* uhr = Kind<QTimer>(f, "FristUhr");
  EXPECT_TRUE(uhr->isActive());
  // Expiry shows "abgelaufen" and raises the status to 112.
  EXPECT_TRUE(Abwarten([&] { return s.LabFrist->text() == "abgelaufen"; }));
  EXPECT_EQ(u.Z().WettPara.Status, 112);
  u.Abarbeiten();
  // The view is on show, so no mark is set for competition 1, and the clock stops.
  EXPECT_FALSE(f.FristMarke(1));  // shown here, so acknowledged at once
  EXPECT_FALSE(uhr->isActive());
}

TEST_F(Rundensicht, AFiveMinuteDeadlineCountsDownAndNewResultsCancelIt) {
  Vorbereiten(104, true);
  u.Starten();
  TFRunden& s = Sicht();
  u.Bediener.Eingaben = {std::string("5")};
  QTest::mouseClick(s.ButtFrist, Qt::LeftButton);
  // The first tick of half a second takes the one tick a deadline has beyond its minutes.
  EXPECT_TRUE(Abwarten([&] { return s.LabFrist->text() == "05:00 min"; }));
  // Abbrechen at the warning leaves the deadline and status 108 in place.
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  QTest::mouseClick(s.ButtEingeben, Qt::LeftButton);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Änderung in Tableaus setzt Frist neu!");
  EXPECT_EQ(u.Z().WettPara.Status, 108);
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  // New results with Ok clear the deadline to 0 and return to status 104, hiding the deadline
  // labels and showing the button again.
  ErgebnisseSimulieren();
  EXPECT_EQ(u.Z().TurnPara.Frist[1], 0);
  EXPECT_EQ(u.Z().WettPara.Status, 104);
  EXPECT_FALSE(s.LabFrist->isVisibleTo(&s));
  EXPECT_FALSE(s.LabFrist1->isVisibleTo(&s));
  EXPECT_TRUE(s.ButtFrist->isVisibleTo(&s));
}

TEST_F(Rundensicht, ADeadlineOfAnotherCompetitionMakesItsButtonFlash) {
  Vorbereiten(100);
  TFComp& f = u.Starten();
  // Deadline of another competition set straight in the state, with the clock started by hand.
  u.Z().TurnPara.Frist[3] = 2;
  Kind<QTimer>(f, "FristUhr")->start(5);
  EXPECT_TRUE(Abwarten([&] {
    // Pending events are processed on every poll so the mark can be set.
    u.Abarbeiten();
    return f.FristMarke(3);
  }));
  EXPECT_FALSE(f.FristMarke(1));
  EXPECT_EQ(u.Z().WettPara.Status, 100);
}

// Row 2 is fencer 2 in pool 1, which is already fenced.
TEST_F(Rundensicht, DeletingAStarterFromAnEvaluatedPool) {
  Vorbereiten(100);
  u.Starten();
  TFRunden& s = Sicht();
  Zeile(2);
  // Nein keeps the starter; the second trigger's Ja removes it, and the pool is evaluated again
  // over the four left.
  u.Bediener.Antworten = {TBediener::Antwort::Nein, TBediener::Antwort::Ja};
  s.MenuLoeschen->trigger();
  EXPECT_EQ(u.Z().TableauListe[0].size(), 5u);
  s.MenuLoeschen->trigger();
  ASSERT_EQ(u.Z().TableauListe[0].size(), 4u);
  for (const auto& e : u.Z().TableauListe[0]) EXPECT_EQ(e.G, 3) << e.ID;
  // The starter count drops to 9, while the participant list still holds all ten.
  EXPECT_EQ(u.Z().DurchPara.AnzStarter, 9);
  EXPECT_EQ(u.Z().TeilnListe.size(), 10u);  // still a participant
  EXPECT_EQ(s.ListBoxTeiln->count(), 5);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt").find("\"1=  V5V5V5|3|3|15|4|11|1000|/"),
            std::string::npos);
}

// Row 5 is fencer 5; 0, x and 3 lie outside the pools 1 to 2 and are refused.
TEST_F(Rundensicht, MovingAStarterToAnotherPool) {
  Vorbereiten(100);
  u.Starten();
  TFRunden& s = Sicht();
  Zeile(5);
  for (const char* falsch : {"0", "x", "3"}) {
    u.Bediener.Eingaben = {std::string(falsch)};
    s.MenuUmsetzen->trigger();
    EXPECT_EQ(u.Bediener.Meldungen.back(), "Eingabe unzulässig") << falsch;
  }
  EXPECT_EQ(u.Bediener.EingabePrompts.back(), "Starter umsetzen: in Runde (1 - 2)");
  u.Bediener.Eingaben = {std::string("1")};
  // Moving to the same pool changes nothing.
  s.MenuUmsetzen->trigger();  // the same pool: nothing
  EXPECT_EQ(u.Z().TableauListe[0].size(), 5u);
  u.Bediener.Eingaben = {std::string("2")};
  s.MenuUmsetzen->trigger();
  EXPECT_EQ(u.Z().TableauListe[0].size(), 4u);
  EXPECT_EQ(u.Z().TableauListe[1].back().ID, "5");
  // The moved starter goes to the end of pool 2, unevaluated; the view follows it there, and row 6
  // is the new sixth fencer after the header.
  EXPECT_FALSE(u.Z().TableauListe[1].back().Ausgewertet);
  EXPECT_EQ(s.TableauNr(), 2);
  EXPECT_EQ(s.SpinRNR->value(), 2);
  EXPECT_EQ(s.ListBoxTeiln->item(6)->text(), "5");
}

TEST_F(Rundensicht, ReorderingKeepsTheResults) {
  Vorbereiten(100);
  u.Starten();
  TFRunden& s = Sicht();
  Zeile(1);
  // MenuPlus on fencer 1 swaps it with fencer 2; the result moves with its fencer.
  s.MenuPlus->trigger();
  EXPECT_EQ(s.ListBoxTeiln->item(1)->text(), "2");
  EXPECT_EQ(s.Blatt().Zelle(2, 1), "V5");  // fencer 1, now seated second, still beat fencer 2
}

TEST_F(Rundensicht, DiscardingAPass) {
  struct Fall {
    int status, runden, erwartet;
  } faelle[] = {{100, 1, 0}, {300, 3, 213}};
  for (const auto& fall : faelle) {
    Rundenumgebung t;
    t.Vorbereiten(fall.status, false, fall.runden);
    TFComp& f = t.u.Starten();
    // The first click is cancelled and leaves the status unchanged; the second, confirmed with Ok,
    // discards the pass.
    t.u.Bediener.Antworten = {TBediener::Antwort::Abbrechen, TBediener::Antwort::Ok};
    QTest::mouseClick(t.Sicht().ButtRetour, Qt::LeftButton);
    EXPECT_EQ(t.u.Z().WettPara.Status, fall.status);
    QTest::mouseClick(t.Sicht().ButtRetour, Qt::LeftButton);
    t.u.Abarbeiten();
    EXPECT_EQ(t.u.Z().WettPara.Status, fall.erwartet);
    EXPECT_EQ(t.u.Bediener.Fragen.back(), "Der aktuelle Durchgang wird verworfen.");
    if (fall.erwartet == 0)
      EXPECT_EQ(f.AktiveSicht(), static_cast<TFSicht*>(Teil<TFWAllgemein>(f)));
    else
      EXPECT_EQ(f.AktiveSicht(), Teil<TFAufAb>(f));
  }
}

// In status 100, with pool 2 still open, the ranking button moves to status 101 and the ranking
// view.
TEST_F(Rundensicht, ToTheRankingInAnyState) {
  Vorbereiten(100);
  TFComp& f = u.Starten();
  QTest::mouseClick(Sicht().ButtAufAb, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettPara.Status, 101);
  EXPECT_EQ(f.AktiveSicht(), Teil<TFAufAb>(f));
}
