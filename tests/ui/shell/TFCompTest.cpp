#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "support/QtHauptfenster.h"
#include "ui/shell/TFInplaceEdit.h"
#include "ui/shell/TFWAllgemein.h"

TEST(Hauptfenster, FirstStartInAnEmptyFolder) {
  THauptfensterUmgebung u(false);
  TFComp& f = u.Starten();
  EXPECT_EQ(u.Bediener.Meldungen, (std::vector<std::string>{"Nationen.txt konnte nicht gelesen werden",
                                                            "Vereine.txt konnte nicht gelesen werden"}));
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb" + std::to_string(k)));
    EXPECT_EQ(f.WettButtons[size_t(k)]->text(), QString("Wettbewerb%1").arg(k));
  }
  EXPECT_EQ(f.LabN1->text(), "Turnierbezeichnung");
  EXPECT_EQ(f.LabN2->text(), "Zusatz");
  EXPECT_EQ(f.LabOrt->text(), "Ort, Datum");
  EXPECT_EQ(f.windowTitle(), "Tirelo");
  EXPECT_TRUE(f.WettButtons[1]->isChecked());
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtAllgemein);
  ASSERT_EQ(f.TabControl2->count(), 2);
  EXPECT_EQ(f.TabControl2->tabText(1), "Meldungen");
}

namespace {

void Doppelklick(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

}  // namespace

TEST(Hauptfenster, StatusChoosesTheView) {
  struct Fall {
    const char* datei;
    const char* sicht;
    int tabs;
  } faelle[] = {
      {"Status=0\r\nARunden=2\r\n", "TFWAllgemein", 2},
      {"Status=100\r\nARunden=2\r\n", "Tableaus", 3},
      {"Status=113\r\nARunden=2\r\n", "Auf-/Absteiger", 3},
      {"Status=300\r\nARunden=2\r\nDirektA=1\r\n", "Direktausscheid", 3},
      {"Status=400\r\nARunden=2\r\nDirektA=1\r\n", "Finale", 3},
      {"Status=1000\r\nARunden=8\r\nDirektA=2\r\n", "Finale", 3},
      {"Status=900\r\nARunden=8\r\nDirektA=2\r\n", "Direktausscheid", 3},
  };
  for (const auto& fall : faelle) {
    THauptfensterUmgebung u;
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", fall.datei);
    TFComp& f = u.Starten();
    EXPECT_EQ(f.Arbeitsbereich->currentWidget()->objectName(), fall.sicht) << fall.datei;
    EXPECT_EQ(f.TabControl2->count(), fall.tabs) << fall.datei;
    if (fall.tabs == 3) {
      EXPECT_EQ(f.TabControl2->tabText(1), "Teilnehmer");
      EXPECT_EQ(f.TabControl2->currentIndex(), 2);
    }
  }
}

TEST(Hauptfenster, UnknownRequestsAndTheDeadlineNoticeChangeNothing) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  QWidget* vorher = f.Arbeitsbereich->currentWidget();
  for (int code : {1028, 1024, 1032, 0, -1}) f.SofortAnfordern(code, 3);
  f.Anfordern(1028, 1);
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), vorher);
  EXPECT_EQ(u.Z().WettPara.Status, 100);
  EXPECT_FALSE(f.Timer1->isActive());
}

TEST(Hauptfenster, QueuedRequestsRunAfterTheHandlerInArrivalOrder) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  f.Anfordern(NavAllgemein);
  f.Anfordern(NavAktuell);
  EXPECT_EQ(f.Arbeitsbereich->currentWidget()->objectName(), "Tableaus");
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget()->objectName(), "Tableaus");
  f.Anfordern(NavAktuell);
  f.Anfordern(NavAllgemein);
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtAllgemein);
}

TEST(Hauptfenster, HeaderEditingStoresEnterAndRestoresOnEscape) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  Doppelklick(f.LabN1);
  ASSERT_TRUE(f.EdN1->isVisible());
  f.EdN1->selectAll();
  QTest::keyClicks(f.EdN1, "Deutsche Meisterschaft");
  QTest::keyClick(f.EdN1, Qt::Key_Return);
  EXPECT_FALSE(f.EdN1->isVisible());
  EXPECT_EQ(f.LabN1->text(), "Deutsche Meisterschaft");
  EXPECT_NE(u.Ordner.Lesen("Turnier/Turnier.txt").find("Name1=Deutsche Meisterschaft\r\n"), std::string::npos);

  QTest::mouseClick(f.LabOrt, Qt::RightButton);
  ASSERT_TRUE(f.EdOrt->isVisible());
  QTest::keyClicks(f.EdOrt, "irgendwas");
  QTest::keyClick(f.EdOrt, Qt::Key_Escape);
  EXPECT_EQ(f.LabOrt->text(), "Ort, Datum");
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Turnier.txt"),
            "Name1=Deutsche Meisterschaft\r\nName2=Zusatz\r\nOrt=Ort, Datum\r\n");
}

TEST(Hauptfenster, TextTheFilesCannotHoldIsRefusedWhereItIsTyped) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  Doppelklick(f.LabN2);
  f.EdN2->selectAll();
  f.EdN2->insert(QString::fromUtf8("Łódź"));  // as pasted
  EXPECT_EQ(f.EdN2->text(), "Zusatz");
  ASSERT_EQ(u.Bediener.Meldungen.size(), 1u);
  EXPECT_NE(u.Bediener.Meldungen.back().find("„Ł“"), std::string::npos);
  f.EdN2->selectAll();
  f.EdN2->insert(QString::fromUtf8("Köln"));
  QTest::keyClick(f.EdN2, Qt::Key_Return);
  EXPECT_EQ(f.LabN2->text(), QString::fromUtf8("Köln"));
  EXPECT_NE(u.Ordner.Lesen("Turnier/Turnier.txt").find("Name2=K\xF6ln\r\n"), std::string::npos);
}

TEST(Hauptfenster, RenamingAButtonToEmptyShowsTheFolderNameAfterARestart) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  Doppelklick(f.WettButtons[1]);
  ASSERT_TRUE(f.Tab->isVisible());
  f.Tab->selectAll();
  QTest::keyClick(f.Tab, Qt::Key_Delete);
  QTest::keyClick(f.Tab, Qt::Key_Return);
  EXPECT_EQ(f.WettButtons[1]->text(), "");
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Tab="), std::string::npos);
  TFComp& neu = u.Neustart();
  EXPECT_EQ(neu.WettButtons[1]->text(), "Wettbewerb1");
}

TEST(Hauptfenster, RenamingAnotherButtonOpensItsCompetitionFirst) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  QTest::mouseClick(f.WettButtons[4], Qt::RightButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettNr, 4);
  EXPECT_TRUE(f.WettButtons[4]->isChecked());
  f.Tab->selectAll();
  QTest::keyClicks(f.Tab, "Damen");
  QTest::keyClick(f.Tab, Qt::Key_Return);
  EXPECT_EQ(f.WettButtons[4]->text(), "Damen");
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb4/Wettbewerb.txt").find("Tab=Damen\r\n"), std::string::npos);
}

TEST(Hauptfenster, SwitchingCompetitionsStoresTheSettingsOfTheOneLeft) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  QTest::mouseClick(f.SichtAllgemein->RadioWaffe->button(1), Qt::LeftButton, {}, QPoint(6, 6));
  QTest::mouseClick(f.WettButtons[1], Qt::LeftButton);  // the open one: nothing happens
  EXPECT_EQ(u.Z().WettNr, 1);
  QTest::mouseClick(f.WettButtons[2], Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettNr, 2);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Waffe=1\r\n"), std::string::npos);
  EXPECT_FALSE(f.SichtAllgemein->RadioWaffe->button(1)->isChecked());
}

TEST(Hauptfenster, AnExpiredDeadlineOfAnotherCompetitionFlashesAndIsFinalisedOnOpening) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb3/Wettbewerb.txt", "Status=108\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  f.Anfordern(NavFristAbgelaufen, 3);
  u.Abarbeiten();
  EXPECT_TRUE(f.FristMarke(3));
  EXPECT_TRUE(f.Timer1->isActive());
  bool flach = f.WettButtons[3]->isFlat();
  QTest::qWait(600);
  EXPECT_NE(f.WettButtons[3]->isFlat(), flach);
  QTest::mouseClick(f.WettButtons[3], Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettPara.Status, 112);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb3/Wettbewerb.txt").find("Status=112\r\n"), std::string::npos);
  f.SofortAnfordern(NavFristQuittiert, 3);
  EXPECT_FALSE(f.FristMarke(3));
  EXPECT_TRUE(f.WettButtons[3]->isFlat());
  QTest::qWait(600);
  EXPECT_FALSE(f.Timer1->isActive());
}

TEST(Hauptfenster, TabsShowTheirViews) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  QTest::mouseClick(f.TabControl2, Qt::LeftButton, {}, f.TabControl2->tabRect(0).center());
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtAllgemein);
  QTest::mouseClick(f.TabControl2, Qt::LeftButton, {}, f.TabControl2->tabRect(1).center());
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtTeilnehmer);
  QTest::mouseClick(f.TabControl2, Qt::LeftButton, {}, f.TabControl2->tabRect(2).center());
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget()->objectName(), "Tableaus");
}

TEST(Hauptfenster, TheShownTabClickedAgainKeepsItsEditsAndArrowKeysChangeTabs) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  ASSERT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtAllgemein);
  QTest::mouseClick(f.SichtAllgemein->RadioWaffe->button(1), Qt::LeftButton, {}, QPoint(6, 6));
  QTest::mouseClick(f.TabControl2, Qt::LeftButton, {}, f.TabControl2->tabRect(0).center());
  u.Abarbeiten();
  EXPECT_TRUE(f.SichtAllgemein->RadioWaffe->button(1)->isChecked());
  f.TabControl2->setFocus();
  QTest::keyClick(f.TabControl2, Qt::Key_Right);
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtTeilnehmer);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Waffe=1\r\n"), std::string::npos);
  QTest::keyClick(f.TabControl2, Qt::Key_Left);
  u.Abarbeiten();
  EXPECT_EQ(f.Arbeitsbereich->currentWidget(), f.SichtAllgemein);
  EXPECT_TRUE(f.SichtAllgemein->RadioWaffe->button(1)->isChecked());
}

TEST(Hauptfenster, ADeadlineStillRunningAtTheEndCountsAsExpired) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=108\r\nARunden=1\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt", "Status=108\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  // Competition 1 has no counter behind its running deadline (the program had ended).
  EXPECT_EQ(u.Z().WettPara.Status, 112);
  u.Z().TurnPara.Frist[2] = 500;
  f.close();
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb2/Wettbewerb.txt").find("Status=112"), std::string::npos);
}

TEST(Hauptfenster, PastedLineBreaksInHeaderNameAndCaptionNeverReachTheFiles) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  auto einfuegen = [](QLineEdit* feld, const QString& text) {
    ASSERT_TRUE(feld->isVisible());
    feld->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(feld, QKeySequence::Paste);
    QTest::keyClick(feld, Qt::Key_Return);
  };
  Doppelklick(f.LabWK);
  einfuegen(f.Name3, "Florett Damen\r\nStatus=200");
  Doppelklick(f.LabN1);
  einfuegen(f.EdN1, "Deutsche\tMeisterschaft");
  Doppelklick(f.WettButtons[1]);
  einfuegen(f.Tab, QString::fromUtf16(u"Da\0men", 6));
  std::string wettbewerb = u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt");
  EXPECT_NE(wettbewerb.find("Name3=Florett Damen Status=200\r\n"), std::string::npos) << wettbewerb;
  EXPECT_NE(wettbewerb.find("Tab=Damen\r\n"), std::string::npos) << wettbewerb;
  EXPECT_NE(u.Ordner.Lesen("Turnier/Turnier.txt").find("Name1=Deutsche Meisterschaft\r\n"), std::string::npos);

  TFComp& neu = u.Neustart();
  EXPECT_EQ(neu.LabWK->text(), "Florett Damen Status=200");
  EXPECT_EQ(neu.WettButtons[1]->text(), "Damen");
  EXPECT_EQ(u.Z().WettPara.Status, 0);
  EXPECT_EQ(neu.Arbeitsbereich->currentWidget(), neu.SichtAllgemein);
  EXPECT_EQ(u.Bediener.Meldungen, std::vector<std::string>{});
}

TEST(Hauptfenster, ACompetitionFolderRenamedWhileRunningIsNotMadeAnewUnasked) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Florett Damen\r\nTab=Damen\r\n");
  TFComp& f = u.Starten();
  std::filesystem::rename(u.Ordner.Pfad() / "Turnier/Wettbewerb1", u.Ordner.Pfad() / "Turnier/Wettbewerb1-alt");
  u.Bediener.Antworten.assign(5, TBediener::Antwort::Nein);
  QTest::mouseClick(f.WettButtons[2], Qt::LeftButton);
  u.Abarbeiten();
  QTest::mouseClick(f.WettButtons[1], Qt::LeftButton);
  u.Abarbeiten();
  ASSERT_FALSE(u.Bediener.Fragen.empty());
  for (const auto& frage : u.Bediener.Fragen)
    EXPECT_TRUE(frage.starts_with("Der Ordner von Wettbewerb 1 ist verschwunden.")) << frage;
  EXPECT_FALSE(u.Ordner.Existiert("Turnier/Wettbewerb1"));
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1-alt/Wettbewerb.txt"), "Name3=Florett Damen\r\nTab=Damen\r\n");

  // Said so, the folder is made anew, empty.
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  QTest::mouseClick(f.WettButtons[2], Qt::LeftButton);
  u.Abarbeiten();
  QTest::mouseClick(f.WettButtons[1], Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1"));
}
