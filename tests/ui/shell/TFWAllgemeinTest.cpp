/*
 * Checks the competition settings view TFWAllgemein with participant and settings files written
 * into a fresh folder. The helpers fill a participant list of a given size, show the view on a
 * 1024×768 window, check that every visible control lies inside the view, and click radio buttons
 * near their left edge. The tests cover defaults and the keys written, in their order; adding and
 * removing passes; locks that follow the status; deleting the competition's data; printing; and
 * the repechage forms for large brackets.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "support/QtHauptfenster.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

void Teilnehmer(THauptfensterUmgebung& u, int anzahl) {
  std::string zeilen;
  // Writes ids 1 to anzahl, each with the same name and the same other fields.
  for (int i = 1; i <= anzahl; ++i) zeilen += std::to_string(i) + ",0,N,V,,,0,\" \",1,\" \",0\r\n";
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", zeilen);
}

// Every control of the settings lies inside the view.
void GanzSichtbar(TFWAllgemein& s) {
  // Only controls visible within the view count, so hidden panels may lie outside it.
  for (QWidget* w : s.findChild<QWidget*>("PanEinstellungen")->findChildren<QWidget*>()) {
    if (w->isVisibleTo(&s)) {
      EXPECT_TRUE(s.rect().contains(QRect(w->mapTo(&s, QPoint()), w->size()))) << w->objectName().toStdString();
    }
  }
}

// The settings of a competition with that file on a screen of 1024×768, which the window keeps.
TFWAllgemein& KleinGezeigt(THauptfensterUmgebung& u, int teilnehmer, const std::string& wettbewerb) {
  Teilnehmer(u, teilnehmer);
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", wettbewerb);
  TFComp& f = u.Starten();
  // The window is resized before the view is opened, and the size is checked afterwards, so the
  // layout is tested at this size.
  f.resize(1024, 768);
  f.SofortAnfordern(NavAllgemein);
  u.Abarbeiten();
  EXPECT_EQ(f.size(), QSize(1024, 768));
  return *Teil<TFWAllgemein>(f);
}

// Radio buttons react only on their indicator and caption, so click near the left edge.
void Klick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

}  // namespace

TEST(Einstellungen, FreshCompetitionShowsOnePassAndWritesNoPassesUntilASystemIsChosen) {
  THauptfensterUmgebung u;
  Teilnehmer(u, 23);
  TFComp& f = u.Starten();
  TFWAllgemein& s = *Teil<TFWAllgemein>(f);
  // Showing and leaving the view write nothing.
  const auto vorher = u.Daten();
  // Clicks tab 1 and then tab 0, leaving the view and coming back to it.
  for (int reiter : {1, 0}) {
    QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(reiter).center());
    u.Abarbeiten();
  }
  EXPECT_EQ(f.AktiveSicht(), static_cast<TFSicht*>(&s));
  EXPECT_EQ(u.Daten(), vorher);
  EXPECT_TRUE(s.RadioWaffe->button(0)->isChecked());
  // -1 means no competition system is chosen yet.
  EXPECT_EQ(s.RadioWett->checkedId(), -1);
  EXPECT_FALSE(s.PanAR->isVisibleTo(&s));
  ASSERT_EQ(s.TabAR->count(), 2);
  EXPECT_EQ(s.TabAR->tabText(0), "1");
  EXPECT_EQ(s.TabAR->tabText(1), "mehr..");
  EXPECT_EQ(s.LabTeiln->text(), "23");
  // 12 is the promotion shown by default for 23 participants.
  EXPECT_EQ(s.SpinAuf->value(), 12);
  // Choosing a weapon writes the defaults, but no pass lines, since no system is chosen yet.
  Klick(s.RadioWaffe->button(1));
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt"),
            "Name3=Wettbewerbsbezeichnung\r\nTab=Wettbewerb1\r\nWaffe=1\r\nTidR=5\r\nStatus=0\r\n");
}

TEST(Einstellungen, DirectEliminationWritesItsKeysInOrder) {
  THauptfensterUmgebung u;
  Teilnehmer(u, 40);
  TFComp& f = u.Starten();
  TFWAllgemein& s = *Teil<TFWAllgemein>(f);
  Klick(s.RadioWaffe->button(2));
  Klick(s.RadioWett->button(0));
  // Choosing this system checks Check1 and shows the pass and bracket panels.
  EXPECT_TRUE(s.Check1->isChecked());
  EXPECT_TRUE(s.PanAR->isVisibleTo(&s));
  EXPECT_TRUE(s.PanDA->isVisibleTo(&s));
  Klick(s.AnzDa->button(0));
  s.Check2->setChecked(true);
  s.Check3->setChecked(true);
  s.SpinDA->setValue(12);
  // "mehr.." adds pass 2 with the promoted of pass 1 as starters.
  Teil<TFWAllgemein>(f)->TabAR->setCurrentIndex(1);
  EXPECT_EQ(s.TabAR->count(), 3);
  // Pass 2 starts with the 30 promoted from pass 1, and 18 of those 30 are 60%.
  EXPECT_EQ(s.LabTeiln->text(), "30");
  EXPECT_EQ(s.SpinAuf->value(), 18);
  EXPECT_EQ(s.LabAuf->text(), "(60%)");
  // The keys are written in this fixed order, with Status last.
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt"),
            "Name3=Wettbewerbsbezeichnung\r\nTab=Wettbewerb1\r\nWaffe=2\r\nTidR=5\r\nDurchg1=40|30\r\n"
            "Durchg2=30|18\r\nARunden=2\r\nDirektA=1\r\nTiDA=12\r\nHLauf=1\r\nPlatz3=1\r\nStatus=0\r\n");
  EXPECT_EQ(u.Z().WettPara.DAArt, 3);
}

TEST(Einstellungen, PromotingNobodyRemovesThePassAndAllLaterOnes) {
  // Leaving the field by focus, or by clicking a tab of a pass that goes with it.
  for (int geklickt : {-1, 2, 3}) {
    SCOPED_TRACE(geklickt);
    THauptfensterUmgebung u;
    Teilnehmer(u, 40);
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                       "ARunden=3\r\nDurchg1=40|30\r\nDurchg2=30|24\r\nDurchg3=24|12\r\n");
    TFComp& f = u.Starten();
    TFWAllgemein& s = *Teil<TFWAllgemein>(f);
    EXPECT_EQ(s.RadioWett->checkedId(), 1);
    ASSERT_EQ(s.TabAR->count(), 4);
    // Tab 1 is pass 2; promoting 0 there removes passes 2 and 3 and leaves "1" and "mehr..".
    s.TabAR->setCurrentIndex(1);
    s.SpinAuf->setFocus();
    s.SpinAuf->setValue(0);
    if (geklickt < 0)
      s.TabAR->setFocus();
    else
      QTest::mouseClick(s.TabAR, Qt::LeftButton, {}, s.TabAR->tabRect(geklickt).center());
    EXPECT_EQ(s.TabAR->count(), 2);
    EXPECT_EQ(s.TabAR->currentIndex(), 0);
    // Pass 1 is kept, and ARunden is written straight after it as 1.
    EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Durchg1=40|30\r\nARunden=1\r\n"),
              std::string::npos);
  }
}

// What the stage fixes is shown locked with the reason; "mehr.." and the tabs
// change nothing then, and showing or leaving the view writes no byte.
TEST(Einstellungen, LockedPassesAndSystemFollowTheStage) {
  // Each case holds a settings text and whether the system box, the promotion of the current pass,
  // "mehr.." and the hit count are enabled.
  struct Fall {
    const char* datei;
    bool systemAktiv, tab1Aktiv, mehrAktiv, trefferAktiv;
  } faelle[] = {
      {"Status=200\r\nARunden=2\r\nDurchg1=40|30\r\nDurchg2=30|20\r\n", true, false, true, false},
      {"Status=300\r\nARunden=2\r\nDirektA=1\r\nDurchg1=40|30\r\nDurchg2=30|20\r\n", false, false, false, false},
      {"Status=100\r\nARunden=1\r\nDurchg1=40|30\r\n", true, true, true, false},
      {"Status=0\r\nARunden=1\r\nDurchg1=40|30\r\n", true, true, true, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.datei);
    THauptfensterUmgebung u;
    Teilnehmer(u, 40);
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", fall.datei);
    TFComp& f = u.Starten();
    f.SofortAnfordern(NavAllgemein);
    TFWAllgemein& s = *Teil<TFWAllgemein>(f);
    EXPECT_EQ(s.RadioWettBox->isEnabled(), fall.systemAktiv);
    EXPECT_EQ(s.SpinAuf->isEnabled(), fall.tab1Aktiv);
    const int mehr = s.TabAR->count() - 1;
    EXPECT_EQ(s.TabAR->isTabEnabled(mehr), fall.mehrAktiv);
    EXPECT_EQ(s.SpinAR->isEnabled(), fall.trefferAktiv);
    // The lock reason is shown exactly when the hit count is locked.
    EXPECT_EQ(s.LabSperre->isVisibleTo(&s), !fall.trefferAktiv);
    // Only the fully locked case goes on to try "mehr.." and leaving the view.
    if (fall.mehrAktiv) continue;
    const auto vorher = u.Daten();
    QTest::mouseClick(s.TabAR, Qt::LeftButton, {}, s.TabAR->tabRect(mehr).center());
    EXPECT_EQ(s.TabAR->count(), mehr + 1);
    f.SofortAnfordern(NavAktuell);
    u.Abarbeiten();
    // Neither the click on the locked "mehr.." nor leaving the view changed a byte or the pass
    // count of 2.
    EXPECT_EQ(u.Daten(), vorher);
    EXPECT_EQ(u.Z().WettPara.ARunden, 2);
  }
}

TEST(Einstellungen, DefaultPromotionOnceStarted) {
  THauptfensterUmgebung u;
  Teilnehmer(u, 20);
  // A stored promotion of 0 in a started competition counts as unset.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\nDirektA=2\r\nDurchg1=20|0\r\n");
  TFComp& f = u.Starten();
  f.SofortAnfordern(NavAllgemein);
  // The default is then all 20 participants.
  EXPECT_EQ(Teil<TFWAllgemein>(f)->SpinAuf->value(), 20);
}

TEST(Einstellungen, DeletingTheCompetitionsDataReopensItWithDefaults) {
  THauptfensterUmgebung u;
  Teilnehmer(u, 5);
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Herren\r\nARunden=1\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", "1=\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden2.txt", "1=\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/DA.txt", "1=|\r\n");
  TFComp& f = u.Starten();
  // The first question is answered no and the second yes.
  u.Bediener.Antworten = {TBediener::Antwort::Nein, TBediener::Antwort::Ja};
  Klick(Teil<TFWAllgemein>(f)->Butt);
  // Answering no deletes nothing.
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1/Runden2.txt"));
  Klick(Teil<TFWAllgemein>(f)->Butt);
  u.Abarbeiten();
  for (const char* datei : {"Teilnehmer.txt", "Runden1.txt", "Runden2.txt", "DA.txt"})
    EXPECT_FALSE(u.Ordner.Existiert(std::string("Turnier/Wettbewerb1/") + datei)) << datei;
  // The competition's folder itself remains; its data files are gone and it is shown with its
  // default name.
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1"));
  EXPECT_EQ(Kind<QLabel>(f, "LabWK")->text(), "Wettbewerbsbezeichnung");
  EXPECT_TRUE(u.Z().TeilnListe.empty());
  // Each of the two clicks asked one question.
  EXPECT_EQ(u.Bediener.Fragen.size(), 2u);
}

TEST(Einstellungen, ServiceButtonsPrintTheResultListAndTheCertificates) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  TFWAllgemein& s = *Teil<TFWAllgemein>(f);
  QTest::mouseClick(s.ButtErg, Qt::LeftButton);
  QTest::mouseClick(s.ButtUrk, Qt::LeftButton);
  // The titles handed to the printer, in the order the buttons were clicked.
  EXPECT_EQ(u.Druck.Titel, (std::vector<std::string>{"Ergebnisliste", "x"}));
  ASSERT_EQ(u.Druck.Auftraege.size(), 2u);
  EXPECT_EQ(u.Druck.Auftraege[0].Dokument, TDokument::Ergebnisliste);
  EXPECT_EQ(u.Druck.Auftraege[1].Dokument, TDokument::Urkunden);
}

TEST(Einstellungen, DeletingTheCompetitionAsksAndSkipsAFileItCannotDelete) {
  THauptfensterUmgebung u;
  Teilnehmer(u, 4);
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Waffe=1\r\n");
  for (const char* datei : {"Runden1.txt", "Runden3.txt", "DA.txt"})
    u.Ordner.Schreiben(std::string("Turnier/Wettbewerb1/") + datei, "1=\r\n");
  // A non-empty folder in place of pass 2's file cannot be deleted.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden2.txt/x", "");
  TFComp& f = u.Starten();
  u.Bediener.Antworten = {TBediener::Antwort::Nein, TBediener::Antwort::Ja};
  QTest::mouseClick(Teil<TFWAllgemein>(f)->Butt, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1/Teilnehmer.txt"));
  QTest::mouseClick(Teil<TFWAllgemein>(f)->Butt, Qt::LeftButton);
  u.Abarbeiten();
  // Both clicks asked the same question.
  EXPECT_EQ(u.Bediener.Fragen, std::vector<std::string>(2, "Sollen ALLE Daten dieses Wettbewerbs gelöscht werden?"));
  for (const char* datei : {"Teilnehmer.txt", "Runden1.txt", "Runden3.txt", "DA.txt"})
    EXPECT_FALSE(u.Ordner.Existiert(std::string("Turnier/Wettbewerb1/") + datei)) << datei;
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1/Runden2.txt/x"));
  // The path that could not be deleted is skipped without a message.
  EXPECT_TRUE(u.Bediener.Meldungen.empty());
  // Waffe=1 was stored, yet weapon 0 is checked after the deletion.
  EXPECT_TRUE(Teil<TFWAllgemein>(f)->RadioWaffe->button(0)->isChecked());  // shown afresh from the defaults
}

// Brackets of 64 to 256 by clicks: repechage only where the size offers one,
// the two forms of 64, and the settings still fit a screen of 1024×768.
TEST(Einstellungen, LargeBracketsOfferRepechageWhereTheSizeHasOne) {
  THauptfensterUmgebung u;
  // DirektA=2 shows as the second bracket button, checked id 1, with the repechage on.
  TFWAllgemein& s = KleinGezeigt(u, 300, "ARunden=1\r\nDurchg1=300|256\r\nDirektA=2\r\nHLauf=1\r\nStatus=0\r\n");
  ASSERT_TRUE(s.PanDA->isVisibleTo(&s));
  ASSERT_EQ(s.AnzDa->checkedId(), 1);
  auto wert = [&u](const std::string& schluessel) {
    // A CRLF is put in front of the text so that the first key is found like every other key.
    const std::string datei = "\r\n" + u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt");
    const size_t ab = datei.find("\r\n" + schluessel + "=");
    if (ab == std::string::npos) return std::string("-");
    // The value starts past the CRLF (2), the key and "=" (1); for "\r\nHLauf=1" at position 0
    // that is 0+5+3 = 8, the position of "1".
    const size_t von = ab + schluessel.size() + 3;
    return datei.substr(von, datei.find("\r\n", von) - von);
  };
  QAbstractButton* hLaufKurz = s.HLaufArt->button(2);
  // Each step clicks one control and gives the expected DirektA and HLauf values, the DAArt,
  // whether the repechage can be chosen, and whether the form box shows.
  struct Schritt {
    const char* was;
    QAbstractButton* knopf;
    const char* direktA;
    const char* hLauf;  // "-": no line
    int daArt;
    bool hoffnungslaufWaehlbar, formSichtbar;
  } schritte[] = {
      {"64", s.AnzDa->button(2), "3", "1", 7, true, true},
      {"bis 32", hLaufKurz, "3", "2", 8, true, true},
      {"128", s.AnzDa->button(3), "4", "-", 9, false, false},
      {"256", s.AnzDa->button(4), "5", "-", 10, false, false},
      {"64 again", s.AnzDa->button(2), "3", "-", 6, true, true},
      {"Hoffnungslauf", s.Check2, "3", "1", 7, true, true},
      {"bis 32 again", hLaufKurz, "3", "2", 8, true, true},
      // The short form exists with 64 alone: 32 keeps the usual repechage.
      {"32", s.AnzDa->button(1), "2", "1", 5, true, false},
  };
  for (const Schritt& schritt : schritte) {
    SCOPED_TRACE(schritt.was);
    Klick(schritt.knopf);
    u.Abarbeiten();
    EXPECT_EQ(wert("DirektA"), schritt.direktA);
    EXPECT_EQ(wert("HLauf"), schritt.hLauf);
    EXPECT_EQ(u.Z().WettPara.DAArt, schritt.daArt);
    EXPECT_EQ(s.Check2->isEnabled(), schritt.hoffnungslaufWaehlbar);
    EXPECT_EQ(s.Check2->isChecked(), std::string(schritt.hLauf) != "-");
    // A repechage that cannot be chosen says why.
    EXPECT_EQ(s.Check2->toolTip().isEmpty(), schritt.hoffnungslaufWaehlbar);
    EXPECT_EQ(s.HLaufBox->isVisibleTo(&s), schritt.formSichtbar);
    if (schritt.formSichtbar) {
      // The forms can be picked only while the repechage is on; the short form is checked exactly
      // when HLauf is 2.
      EXPECT_EQ(s.HLaufBox->isEnabled(), std::string(schritt.hLauf) != "-");
      EXPECT_EQ(hLaufKurz->isChecked(), std::string(schritt.hLauf) == "2");
    }
    // Every step's layout must still fit the 1024×768 window.
    GanzSichtbar(s);
  }
}

// Locked by the bracket, its reasons shown, 64 with its forms still fits 1024×768.
TEST(Einstellungen, TheLockedSettingsOfSixtyFourFitTheSmallScreen) {
  THauptfensterUmgebung u;
  TFWAllgemein& s =
      KleinGezeigt(u, 64, "Status=300\r\nARunden=2\r\nDurchg1=64|64\r\nDurchg2=64|64\r\nDirektA=3\r\nHLauf=2\r\n");
  EXPECT_TRUE(s.LabSperre->isVisibleTo(&s));
  EXPECT_TRUE(s.HLaufBox->isVisibleTo(&s));
  // The form box shows the stored form but stays locked.
  EXPECT_FALSE(s.HLaufBox->isEnabled());
  EXPECT_TRUE(s.HLaufArt->button(2)->isChecked());
  GanzSichtbar(s);
}
