/*
 * These tests drive the ranking view shown after a pool pass. Each test first writes a fixture
 * tournament of eight fencers in two pools, then starts the main window and acts on the view
 * through its widgets. The tests check four things: the labels and buttons for each stored status,
 * the animated lot draw that settles a tie (including stopping, closing and cancelling it), the
 * view's reaction when the deadline expires, and promotion into the next pass or into the direct
 * elimination.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <set>

#include "support/QtAbwarten.h"
#include "support/QtHauptfenster.h"
#include "support/QtKurzPruefung.h"
#include "ui/common/TFSetzen.h"
#include "ui/elimination/TFDA.h"
#include "ui/passes/TFAufAb.h"
#include "ui/pools/TFRunden.h"

namespace {

// A pass of eight in two pools with a three-way tie for places 4 to 6.
struct Rangsicht : ::testing::Test {
  THauptfensterUmgebung u;
  // Must run before u.Starten(), because the program reads these files at start. auf becomes
  // Durchg1, whose second figure is the number promoted, and mehr is appended verbatim to
  // Wettbewerb.txt.
  void Vorbereiten(int status, const std::string& auf = "8|5", const std::string& mehr = "") {
    std::string teilnehmer;
    // Fencer i gets ID i, second field 10+i, name "Namei" and first name "Vor". The announcement
    // texts checked below rely on these names.
    for (int i = 1; i <= 8; ++i)
      teilnehmer += std::to_string(i) + "," + std::to_string(10 + i) + ",Name" + std::to_string(i) +
                    ",Vor,,,0,\" \",1,\" \",0\r\n";
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", teilnehmer);
    u.Ordner.Schreiben(
        "Turnier/Wettbewerb1/Wettbewerb.txt",
        "Status=" + std::to_string(status) + "\r\nARunden=2\r\nDurchg1=" + auf + "\r\nDurchg2=5|3\r\n" + mehr);
    // Builds one pool entry. For example, e(1, 1000, 9, 15, 1) gives "1=
    // V5D2V5|3|0|15|6|9|1000|/1": touches given 15, received 15-9=6, difference 9, index 1000,
    // place 1.
    auto e = [](int id, int index, int diff, int tg, int platz) {
      return "\"" + std::to_string(id) + "=  V5D2V5|3|0|" + std::to_string(tg) + "|" + std::to_string(tg - diff) + "|" +
             std::to_string(diff) + "|" + std::to_string(index) + "|/" + std::to_string(platz) + "\"";
    };
    // Pool 1 holds 1, 2, 4, 7 and pool 2 holds 3, 5, 6, 8. Fencers 4, 5 and 6 share index 333,
    // difference 0, 10 touches and place 4, which makes the three-way tie. With "8|5" the cut
    // after place 5 runs through it; with "8|3" it does not.
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", e(1, 1000, 9, 15, 1) + "," + e(2, 667, 5, 13, 2) + "," +
                                                              e(4, 333, 0, 10, 4) + "," + e(7, 0, -8, 4, 7) + "\r\n" +
                                                              e(3, 667, 3, 12, 3) + "," + e(5, 333, 0, 10, 4) + "," +
                                                              e(6, 333, 0, 10, 4) + "," + e(8, 0, -9, 3, 8) + "\r\n");
  }
  // Looks the view up inside the running window, so it is only valid after u.Starten().
  TFAufAb& Sicht() { return *Teil<TFAufAb>(*u.Fenster); }
};

}  // namespace

TEST_F(Rangsicht, DrawingTheListLeavesTheCurrentParticipantAlone) {
  Vorbereiten(105);
  u.Starten();
  TTeiln* aktuell = u.Z().SucheTeiln("7");
  ASSERT_NE(aktuell, nullptr);
  // grab() forces a full paint of the list. Painting rows must not move the current participant
  // (fencer 7) as a side effect.
  Sicht().ListBoxTeiln->viewport()->grab();
  EXPECT_EQ(u.Z().AktTeiln, aktuell);
}

// The club file maps key 9 to a long club name and key 1 to a short one, so each row shows one
// shortened and one unshortened text.
TEST_F(Rangsicht, ALongNameOrClubIsShortenedWithItsFullTextAsTooltip) {
  u.Ordner.Schreiben("Vereine.txt", "1=Tsv Bonn\r\n9=FC Tauberbischofsheim Fechtabteilung\r\n");
  Vorbereiten(105);
  u.Starten();
  TFAufAb& s = Sicht();
  ASSERT_EQ(u.Z().AufAbListe[0].ID, "1");
  TTeiln* lang = u.Z().SucheTeiln("1");
  lang->Name = "SHINNAKERDCHOKE-WESTERMANN";
  lang->Vorname = "Chayanuporn";
  lang->Verein = "9";
  TTeiln* kurz = u.Z().SucheTeiln(u.Z().AufAbListe[1].ID);
  kurz->Verein = "1";
  u.Z().NeueFassung();  // changed behind the program's back: the view must read it anew
  const QString kurzName = QString::fromStdString(kurz->Name + ", " + kurz->Vorname);
  auto zeile = [&](int i) { return s.ListBoxTeiln->visualItemRect(s.ListBoxTeiln->item(i)); };
  // 30 pixels into the third column. Offsets 6 and 20 below the row top hit the name line and the
  // club line of the row.
  const int x = s.Spalten()[2].X + 30;
  KurzGezeigt(*s.ListBoxTeiln, "SHINNAKERDCHOKE-WESTERMANN, Chayanuporn", {x, zeile(0).top() + 6}, kurzName,
              {x, zeile(1).top() + 6});
  KurzGezeigt(*s.ListBoxTeiln, "FC Tauberbischofsheim Fechtabteilung", {x, zeile(0).top() + 20}, "Tsv Bonn",
              {x, zeile(1).top() + 20});
}

TEST_F(Rangsicht, ProvisionalBeforeTheDeadlineHasExpired) {
  Vorbereiten(105);
  TFComp& f = u.Starten();
  ASSERT_EQ(f.AktiveSicht(), Teil<TFAufAb>(f));
  TFAufAb& s = Sicht();
  EXPECT_EQ(s.LabTitel->text(), "Auf- / Absteiger 1.Durchgang");
  EXPECT_EQ(s.LabAnzT->text(), "8");
  EXPECT_EQ(s.LabRAuf->text(), "5");
  // 5 of 8 promoted is 62.5 %, shown rounded as 63.
  EXPECT_EQ(s.LabAuf->text(), "(63%)");
  EXPECT_EQ(s.ListBoxTeiln->count(), 8);
  EXPECT_EQ(s.ListBoxTeiln->item(0)->text(), "1");
  // With status 105 the view offers neither the draw, seeding nor printing, and shows no note
  // about conflicts or completeness.
  for (QWidget* w :
       std::initializer_list<QWidget*>{s.ButtKonfl, s.LabKeineKonfl, s.ButtSetzen, s.ButtDruck, s.LabNichtKomplett})
    EXPECT_FALSE(w->isVisibleTo(&s)) << w->objectName().toStdString();
  EXPECT_EQ(u.Z().WettPara.Status, 105);
}

TEST_F(Rangsicht, LotDrawSettlesTheTieThenTheRankingBecomesFinal) {
  Vorbereiten(113);
  TFComp& f = u.Starten();
  TFAufAb& s = Sicht();
  ASSERT_TRUE(s.ButtKonfl->isVisibleTo(&s));
  EXPECT_FALSE(s.ButtSetzen->isVisibleTo(&s));
  // The single Ok answers the start question "Losentscheid um Platz 4 bis 6 bitte starten.".
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  // The operator presses "Stopp!" twice while the names run.
  int stopps = 0;
  // Polls every 120 ms and clicks the stop label whenever it is showing, as an operator would
  // while the names run.
  QTimer stopp;
  stopp.setInterval(120);
  QObject::connect(&stopp, &QTimer::timeout, [&] {
    if (s.LabTaste->isVisible()) {
      EXPECT_TRUE(s.LabPlatz->isVisible());
      EXPECT_GE(s.LabTitel->width(), s.LabTitel->sizeHint().width());  // the running names leave the title whole
      QTest::mouseClick(s.LabTaste, Qt::LeftButton);
      ++stopps;
    }
  });
  stopp.start();
  QTest::mouseClick(s.ButtKonfl, Qt::LeftButton);
  // Clicking ButtKonfl starts the draw and returns while it is still running, so the test waits up
  // to 10 s for Lost() to end.
  ASSERT_TRUE(Abwarten([&s] { return !s.Lost(); }, 10000));
  stopp.stop();
  // Three tied fencers need only two stops; the third message follows without one.
  EXPECT_EQ(stopps, 2);
  ASSERT_EQ(u.Bediener.Fragen, (std::vector<std::string>{"Losentscheid um Platz 4 bis 6 bitte starten."}));
  ASSERT_EQ(u.Bediener.Meldungen.size(), 3u);
  std::set<std::string> namen;
  // Places are announced from the bottom up, and each announcement names the fencer in capitals.
  const char* plaetze[] = {"6. Platz an: NAME", "5. Platz an: NAME", "4. Platz an: NAME"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(u.Bediener.Meldungen[i].rfind(plaetze[i], 0), 0u) << u.Bediener.Meldungen[i];
    namen.insert(u.Bediener.Meldungen[i]);
  }
  EXPECT_EQ(namen.size(), 3u);
  // No tie left with the deadline expired: places and stage are stored for everybody.
  EXPECT_EQ(u.Z().WettPara.Status, 117);
  EXPECT_TRUE(s.LabKeineKonfl->isVisibleTo(&s));
  EXPECT_TRUE(s.ButtSetzen->isVisibleTo(&s));
  EXPECT_TRUE(s.ButtDruck->isVisibleTo(&s));
  EXPECT_FALSE(s.ButtKonfl->isVisibleTo(&s));
  std::set<int> endPlaetze;
  for (const auto& t : u.Z().TeilnListe) {
    EXPECT_EQ(t->EndRunde, '1');
    endPlaetze.insert(t->EndPlatz);
  }
  EXPECT_EQ(endPlaetze, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::string runden = u.Ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt");
  // Before the draw all three tied entries ended in "/4", so finding "/5" and "/6" shows the drawn
  // places were written back.
  for (const char* platz : {"|/4\"", "|/5\"", "|/6\""}) EXPECT_NE(runden.find(platz), std::string::npos) << platz;
  QTest::mouseClick(s.ButtDruck, Qt::LeftButton);
  EXPECT_EQ(u.Druck.Titel, (std::vector<std::string>{"Auf-/Absteiger"}));
  EXPECT_EQ(u.Druck.Auftraege.at(0).Dokument, TDokument::Rangliste);
  (void)f;
}

TEST_F(Rangsicht, DuringADrawOnlyStoppActsAndItAnswersSpaceAndEnter) {
  Vorbereiten(113);
  TFComp& f = u.Starten();
  TFAufAb& s = Sicht();
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  QTest::mouseClick(s.ButtKonfl, Qt::LeftButton);
  ASSERT_TRUE(s.Lost());
  // Every command that could leave the view or start anything else is disabled while the draw
  // runs; only LabTaste stays enabled.
  const std::vector<QWidget*> befehle = {s.ButtKonfl, s.ButtDruck,     s.ButtTableus,
                                         Reiter(f),   WettKnopf(f, 2), Kind(f, "LabN1")};
  for (QWidget* w : befehle) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(s.LabTaste->isEnabled());
  // Navigation, another competition and another tab are refused while the names run.
  QTest::mouseClick(s.ButtTableus, Qt::LeftButton);
  QTest::mouseClick(WettKnopf(f, 2), Qt::LeftButton);
  QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(0).center());
  QTest::mouseClick(s.ButtKonfl, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(f.AktiveSicht(), Teil<TFAufAb>(f));
  EXPECT_EQ(u.Z().WettNr, 1);
  EXPECT_EQ(u.Bediener.Fragen.size(), 1u);
  EXPECT_TRUE(u.Bediener.Meldungen.empty());
  ASSERT_TRUE(s.Lost());

  // When a place is announced the list already shows the drawn fencer on it.
  int geprueft = 0;
  // Runs at each announcement, before the next stop. It checks that the list rows already match
  // AufAbListe and that the announced fencer holds the announced place.
  u.Bediener.BeiMeldung = [&](const std::string& text) {
    // Each message starts with the place number, so stoi of "6. Platz an: ..." yields 6.
    const int platz = std::stoi(text);
    for (int i = 0; i < s.ListBoxTeiln->count(); ++i) {
      const TAufAb& zeile = u.Z().AufAbListe[size_t(i)];
      EXPECT_EQ(s.ListBoxTeiln->item(i)->text().toStdString(), zeile.ID) << text;
      if (text.ends_with(": NAME" + zeile.ID + ", Vor")) {
        EXPECT_EQ(zeile.Platz, platz) << text;
        ++geprueft;
      }
    }
  };
  // The space key stops one place, and the draw keeps running.
  QTest::keyClick(s.LabTaste, Qt::Key_Space);
  EXPECT_EQ(u.Bediener.Meldungen.size(), 1u);
  EXPECT_TRUE(s.Lost());
  // The second stop settles the last two places, so the draw ends with three messages.
  QTest::keyClick(s.LabTaste, Qt::Key_Return);
  EXPECT_FALSE(s.Lost());
  ASSERT_EQ(u.Bediener.Meldungen.size(), 3u);
  EXPECT_EQ(geprueft, 3);
  for (QWidget* w : std::initializer_list<QWidget*>{s.ButtDruck, s.ButtTableus, Reiter(f), WettKnopf(f, 2)})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(u.Z().WettPara.Status, 117);
}

TEST_F(Rangsicht, ClosingDuringADrawAsksAndLeavesTheTieOpen) {
  Vorbereiten(113);
  u.Starten();
  TFAufAb& s = Sicht();
  const std::string runden = u.Ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt");
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  QTest::mouseClick(s.ButtKonfl, Qt::LeftButton);
  ASSERT_TRUE(s.Lost());
  // Nein to the closing question keeps the window open and the draw running.
  u.Bediener.Antworten = {TBediener::Antwort::Nein};
  u.Fenster->close();
  EXPECT_TRUE(u.Fenster->isVisible());
  EXPECT_TRUE(s.Lost());
  ASSERT_EQ(u.Bediener.Fragen.size(), 2u);
  EXPECT_EQ(u.Bediener.Fragen[1],
            "Der Losentscheid ist nicht beendet; der Gleichstand bleibt offen. Programm trotzdem beenden?");
  QTest::keyClick(s.LabTaste, Qt::Key_Enter);  // one place drawn, one still open
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  u.Fenster->close();
  EXPECT_FALSE(u.Fenster->isVisible());
  // Closing mid-draw stores nothing: the place drawn with Enter is dropped, Runden1.txt is
  // byte-for-byte unchanged and the status stays 113.
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt"), runden);
  EXPECT_EQ(u.Z().WettPara.Status, 113);
  // Started again, the tie is still there to be drawn.
  TFComp& neu = u.Neustart();
  EXPECT_TRUE(Teil<TFAufAb>(neu)->ButtKonfl->isVisibleTo(Teil<TFAufAb>(neu)));
}

TEST_F(Rangsicht, ACancelledDrawChangesNothingAndBackToThePools) {
  Vorbereiten(113);
  TFComp& f = u.Starten();
  TFAufAb& s = Sicht();
  // Abbrechen on the start question ends the draw before any place is announced.
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  QTest::mouseClick(s.ButtKonfl, Qt::LeftButton);
  EXPECT_TRUE(u.Bediener.Meldungen.empty());
  EXPECT_EQ(u.Z().WettPara.Status, 113);
  // Going back to the pool tables from a pending tie sets the status to 112.
  QTest::mouseClick(s.ButtTableus, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettPara.Status, 112);
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "Tableaus");
}

// The deadline runs out while the ranking is on screen: the view shows the
// expired deadline at once, a tie to draw or the promotion.
struct AblaufImBild {
  // Durchg1 value for the case: "8|5" puts the tie inside the promotion zone, "8|3" does not.
  const char* auf;
  int status;
  bool konflikt;
};
// Reuses the Rangsicht fixture; each AblaufImBild gives one run of the parameterised test.
class RangsichtFristAblauf : public Rangsicht, public ::testing::WithParamInterface<AblaufImBild> {};

TEST_P(RangsichtFristAblauf, TheViewChangesWhenTheDeadlineExpires) {
  // Seconds since the epoch, so FristEnde lies one minute ahead and the deadline is still running
  // at start.
  const auto jetzt =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  Vorbereiten(109, GetParam().auf, "FristEnde=" + std::to_string(jetzt + 60) + "\r\n");
  TFComp& f = u.Starten();
  TFAufAb& s = Sicht();
  ASSERT_EQ(f.AktiveSicht(), &s);
  ASSERT_GT(u.Z().TurnPara.Frist[1], 0);
  for (QWidget* w : std::initializer_list<QWidget*>{s.ButtKonfl, s.LabKeineKonfl, s.ButtSetzen})
    EXPECT_FALSE(w->isVisibleTo(&s)) << w->objectName().toStdString();
  // Instead of waiting out the minute: the counter at its last ticks.
  u.Z().TurnPara.Frist[1] = 2;
  // Each poll pumps events so the countdown can reach 0 and change the status away from 109.
  EXPECT_TRUE(Abwarten(
      [&] {
        u.Abarbeiten();
        return u.Z().TurnPara.Frist[1] == 0 && u.Z().WettPara.Status != 109;
      },
      5000));
  u.Abarbeiten();  // the view hears of it through the queue
  EXPECT_EQ(u.Z().WettPara.Status, GetParam().status);
  // Only a tie that straddles the cut leaves a draw to do; otherwise the ranking is final and
  // seeding is offered.
  EXPECT_EQ(s.ButtKonfl->isVisibleTo(&s), GetParam().konflikt);
  EXPECT_EQ(s.LabKeineKonfl->isVisibleTo(&s), !GetParam().konflikt);
  EXPECT_EQ(s.ButtSetzen->isVisibleTo(&s), !GetParam().konflikt);
  EXPECT_EQ(f.AktiveSicht(), &s);
  EXPECT_FALSE(f.FristMarke(1));  // shown here, so nothing flashes
}

INSTANTIATE_TEST_SUITE_P(Rangsicht, RangsichtFristAblauf,
                         ::testing::Values(AblaufImBild{"8|5", 113, true}, AblaufImBild{"8|3", 117, false}));

TEST_F(Rangsicht, NoConflictOutsideThePromotionZone) {
  // Places 4 to 6 all lie beyond the three promoted, so the tie needs no draw and the status
  // passes straight to 117.
  Vorbereiten(113, "8|3");
  u.Starten();
  TFAufAb& s = Sicht();
  EXPECT_FALSE(s.Konflikt());
  EXPECT_EQ(u.Z().WettPara.Status, 117);
  EXPECT_TRUE(s.LabKeineKonfl->isVisibleTo(&s));
}

TEST_F(Rangsicht, PromotionSeedsTheNextPassThroughTheSeedingDialog) {
  Vorbereiten(117);
  TFComp& f = u.Starten();
  TFAufAb& s = Sicht();
  ASSERT_TRUE(s.ButtSetzen->isVisibleTo(&s));
  // mouseClick on ButtSetzen does not return while the dialog is modal, so the zero timer acts
  // from inside the dialog's own event loop.
  QTimer::singleShot(0, [&f] {
    ASSERT_EQ(QApplication::activeModalWidget(), Teil<TFSetzen>(f));
    QTest::mouseClick(Teil<TFSetzen>(f)->Button1, Qt::LeftButton);  // "Abbrechen"
  });
  QTest::mouseClick(s.ButtSetzen, Qt::LeftButton);
  EXPECT_EQ(u.Z().WettPara.Status, 117);
  // Confirming the dialog this time seeds the five promoted fencers from "8|5" into the pools of
  // pass 2.
  QTimer::singleShot(0, [&f] { QTest::mouseClick(Teil<TFSetzen>(f)->ButtSetzen, Qt::LeftButton); });
  QTest::mouseClick(s.ButtSetzen, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettPara.Status, 200);
  EXPECT_EQ(f.AktiveSicht(), Teil<TFRunden>(f));
  EXPECT_EQ(u.Z().DurchPara.Titel, "2.Durchgang");
  size_t starter = 0;
  for (const auto& pool : u.Z().TableauListe) starter += pool.size();
  EXPECT_EQ(starter, 5u);
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1/Runden2.txt"));
}

TEST_F(Rangsicht, PromotionAfterTheLastPassBuildsTheDirectElimination) {
  Vorbereiten(117);
  // Rewrites the competition file: a single pass of which all eight go on, followed by direct
  // elimination.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=117\r\nARunden=1\r\nDurchg1=8|8\r\nDirektA=1\r\n");
  TFComp& f = u.Starten();
  QTest::mouseClick(Sicht().ButtSetzen, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettPara.Status, 200);
  EXPECT_EQ(f.AktiveSicht(), Teil<TFDA>(f));
  EXPECT_EQ(u.Z().DurchPara.AnzStarter, 8);
  std::string setzliste = u.Ordner.Lesen("Turnier/Wettbewerb1/Runden2.txt");
  // The seeding list rests on the pool figures (no victories in this fixture, so by difference).
  EXPECT_EQ(setzliste.rfind("1=|3|0|15|6|9|0|/1,2=|3|0|13|8|5|0|/2,", 0), 0u) << setzliste;
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/DA.txt").find("1=1|0|"), std::string::npos);
}

TEST_F(Rangsicht, TooFewToPromote) {
  // "8|1" would promote a single fencer, so seeding is refused with a message and the status stays
  // unchanged.
  Vorbereiten(117, "8|1");
  u.Starten();
  QTest::mouseClick(Sicht().ButtSetzen, Qt::LeftButton);
  EXPECT_EQ(u.Bediener.Meldungen.back(), "Minimal 2 Teilnehmer müssten es schon sein.");
  EXPECT_EQ(u.Z().WettPara.Status, 117);
}
