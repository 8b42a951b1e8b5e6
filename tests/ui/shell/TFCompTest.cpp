/*
 * Drives the TFComp main window through THauptfensterUmgebung. Each test prepares files with
 * Ordner.Schreiben, starts the window with Starten and in some cases reopens it with Neustart.
 * Input arrives as mouse clicks, key presses or requests through Anfordern and SofortAnfordern.
 * Abarbeiten then drains pending events before the checks look at the shown view, widget texts and
 * geometry, the competition parameters, and the files read back with Ordner.Lesen. Messages and
 * questions land in Bediener's Meldungen and Fragen, and its Antworten must be filled before the
 * action that asks. Anfordern takes effect only after Abarbeiten, while SofortAnfordern acts at
 * once.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "model/ablauf/Rueckgaengig.h"
#include "model/state/Protokoll.h"
#include "support/QtAbwarten.h"
#include "support/QtHauptfenster.h"
#include "ui/common/QtBediener.h"
#include "ui/common/QtFokusRahmen.h"
#include "ui/common/TFKurzKnopf.h"
#include "ui/common/TFKurzLabel.h"
#include "ui/participants/TFTeiln.h"
#include "ui/shell/TFInplaceEdit.h"
#include "ui/shell/TFWAllgemein.h"

// The environment is built with false here, unlike every other test. The expected result is that
// both catalog files fail to load, giving exactly two messages in this order, and that nine
// competition folders are made with buttons named after them.
TEST(Hauptfenster, FirstStartInAnEmptyFolder) {
  THauptfensterUmgebung u(false);
  TFComp& f = u.Starten();
  // The vector comparison checks order and count, so a third message or a swapped pair fails.
  EXPECT_EQ(u.Bediener.Meldungen, (std::vector<std::string>{"Nationen.txt konnte nicht gelesen werden",
                                                            "Vereine.txt konnte nicht gelesen werden"}));
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb" + std::to_string(k)));
    EXPECT_EQ(WettKnopf(f, size_t(k))->text(), QString("Wettbewerb%1").arg(k));
  }
  EXPECT_EQ(Kind<QLabel>(f, "LabN1")->text(), "Turnierbezeichnung");
  EXPECT_EQ(Kind<QLabel>(f, "LabN2")->text(), "Zusatz");
  EXPECT_EQ(Kind<QLabel>(f, "LabOrt")->text(), "Ort, Datum");
  EXPECT_EQ(f.windowTitle(), "Tirelo");
  // Competition 1 is the one open after the first start. It shows the general view with only two
  // tabs.
  EXPECT_TRUE(WettKnopf(f, 1)->isChecked());
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
  // ASSERT rather than EXPECT, because tabText(1) below needs a second tab to exist.
  ASSERT_EQ(Reiter(f)->count(), 2);
  EXPECT_EQ(Reiter(f)->tabText(1), "&Meldungen");
}

namespace {

// Clicks at (5,5), a point inside even a narrow label or button, which is enough to open the
// inline editor of the widget.
void Doppelklick(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

}  // namespace

// Each row gives a competition file, the objectName of the view expected after start, and the tab
// count. For example, Status=0 opens TFWAllgemein with 2 tabs, and every other listed status adds
// a third tab.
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
    // A fresh environment per row, so no file from an earlier row leaks into the next.
    THauptfensterUmgebung u;
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", fall.datei);
    TFComp& f = u.Starten();
    EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), fall.sicht) << fall.datei;
    EXPECT_EQ(Reiter(f)->count(), fall.tabs) << fall.datei;
    // With three tabs, the participants tab sits at index 1 and the start opens on index 2.
    if (fall.tabs == 3) {
      EXPECT_EQ(Reiter(f)->tabText(1), "Te&ilnehmer");
      EXPECT_EQ(Reiter(f)->currentIndex(), 2);
    }
  }
}

// Five codes, including zero and a negative one, go through SofortAnfordern with argument 3, and
// one more goes through Anfordern. None of them may switch the view, change Status 100, or start
// Timer1.
TEST(Hauptfenster, UnknownRequestsAndTheDeadlineNoticeChangeNothing) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  QWidget* vorher = Arbeitsbereich(f)->currentWidget();
  for (int code : {1028, 1024, 1032, 0, -1}) f.SofortAnfordern(code, 3);
  f.Anfordern(1028, 1);
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), vorher);
  EXPECT_EQ(u.Z().WettPara.Status, 100);
  // Timer1 is the timer that drives the flashing of a marked button, so an inactive one shows no
  // deadline mark was set.
  EXPECT_FALSE(Kind<QTimer>(f, "Timer1")->isActive());
}

// Both requests are only queued. Before Abarbeiten, the view is still the Tableaus view that
// Status=100 opens.
TEST(Hauptfenster, QueuedRequestsRunAfterTheHandlerInArrivalOrder) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  f.Anfordern(NavAllgemein);
  f.Anfordern(NavAktuell);
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "Tableaus");
  // The requests run in arrival order and the last one decides. NavAllgemein then NavAktuell ends
  // on Tableaus, and the reversed pair below ends on TFWAllgemein.
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "Tableaus");
  f.Anfordern(NavAktuell);
  f.Anfordern(NavAllgemein);
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
}

TEST(Hauptfenster, HeaderEditingStoresEnterAndRestoresOnEscape) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  const QRect zeile2 = Kind<QLabel>(f, "LabN2")->geometry();
  Doppelklick(Kind<QLabel>(f, "LabN1"));
  ASSERT_TRUE(Kind<TFInplaceEdit>(f, "EdN1")->isVisible());
  // The line below stays where it was while line 1 is edited.
  u.Abarbeiten();
  EXPECT_TRUE(Kind<QLabel>(f, "LabN2")->isVisible());
  EXPECT_EQ(Kind<QLabel>(f, "LabN2")->geometry(), zeile2);
  EXPECT_LE(Kind<TFInplaceEdit>(f, "EdN1")->geometry().bottom(), zeile2.top());
  // Selecting all makes the typed text replace the old one instead of being appended.
  Kind<TFInplaceEdit>(f, "EdN1")->selectAll();
  QTest::keyClicks(Kind<TFInplaceEdit>(f, "EdN1"), "Deutsche Meisterschaft");
  QTest::keyClick(Kind<TFInplaceEdit>(f, "EdN1"), Qt::Key_Return);
  EXPECT_FALSE(Kind<TFInplaceEdit>(f, "EdN1")->isVisible());
  EXPECT_EQ(Kind<QLabel>(f, "LabN1")->text(), "Deutsche Meisterschaft");
  // Return writes Turnier.txt at once, without any further save step.
  EXPECT_NE(u.Ordner.Lesen("Turnier/Turnier.txt").find("Name1=Deutsche Meisterschaft\r\n"), std::string::npos);

  // A right click opens the editor just as a double click does.
  QTest::mouseClick(Kind<QLabel>(f, "LabOrt"), Qt::RightButton);
  ASSERT_TRUE(Kind<TFInplaceEdit>(f, "EdOrt")->isVisible());
  QTest::keyClicks(Kind<TFInplaceEdit>(f, "EdOrt"), "irgendwas");
  QTest::keyClick(Kind<TFInplaceEdit>(f, "EdOrt"), Qt::Key_Escape);
  EXPECT_EQ(Kind<QLabel>(f, "LabOrt")->text(), "Ort, Datum");
  // The whole file is compared, so it must hold exactly the three CRLF lines, with the defaults
  // stored for Name2 and Ort.
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Turnier.txt"),
            "Name1=Deutsche Meisterschaft\r\nName2=Zusatz\r\nOrt=Ort, Datum\r\n");
}

namespace {

// A key as the operator presses it: to whatever has the keyboard focus.
void Taste(int taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
  // ASSERT_NE only leaves this helper, so the calling test carries on after a failure here.
  QWidget* fokus = QApplication::focusWidget();
  ASSERT_NE(fokus, nullptr);
  QTest::keyClick(fokus, Qt::Key(taste), mit);
  // Draining events here lets the caller check the key's effect right after calling Taste.
  THauptfensterUmgebung::Abarbeiten();
}

// QApplication::focusWidget answers only for the active window, so every keyboard test first waits
// until the window manager has activated it.
void Aktivieren(TFComp& f) {
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

}  // namespace

// F2 edits the header line or competition name that has the focus; Enter
// keeps, Escape restores, and the keyboard goes back to the caption.
TEST(Hauptfenster, F2EditsTheFocusedHeaderLineAndCompetitionName) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  Aktivieren(f);
  Kind<QLabel>(f, "LabN1")->setFocus();
  // F2 goes to the focused label and opens its editor, which then takes the focus itself.
  Taste(Qt::Key_F2);
  auto* edit = Kind<TFInplaceEdit>(f, "EdN1");
  ASSERT_TRUE(edit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), edit);
  QTest::keyClicks(edit, "Bezirksmeisterschaft");
  Taste(Qt::Key_Return);
  EXPECT_EQ(Kind<QLabel>(f, "LabN1")->text(), "Bezirksmeisterschaft");
  // After Enter, the focus returns to the label that was edited, not to some other widget.
  EXPECT_EQ(QApplication::focusWidget(), Kind<QLabel>(f, "LabN1"));

  Taste(Qt::Key_Tab);  // the next line, edited and left with Escape
  EXPECT_EQ(QApplication::focusWidget(), Kind<QLabel>(f, "LabN2"));
  Taste(Qt::Key_F2);
  ASSERT_EQ(QApplication::focusWidget(), Kind<TFInplaceEdit>(f, "EdN2"));
  QTest::keyClicks(QApplication::focusWidget(), "weg damit");
  Taste(Qt::Key_Escape);
  EXPECT_EQ(Kind<QLabel>(f, "LabN2")->text(), "Zusatz");
  EXPECT_EQ(QApplication::focusWidget(), Kind<QLabel>(f, "LabN2"));
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Turnier.txt"), "Name1=Bezirksmeisterschaft\r\nName2=Zusatz\r\nOrt=Ort, Datum\r\n");

  // The competition name label's editor is named Name3, the same key that WettListe is read with
  // below.
  Kind<QLabel>(f, "LabWK")->setFocus();
  Taste(Qt::Key_F2);
  ASSERT_EQ(QApplication::focusWidget(), Kind<TFInplaceEdit>(f, "Name3"));
  QTest::keyClicks(QApplication::focusWidget(), "Damen-Degen");
  // Enter on the keypad, with KeypadModifier, is accepted like Return.
  Taste(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Kind<QLabel>(f, "LabWK")->text(), "Damen-Degen");
  EXPECT_EQ(u.Z().WettListe.Lesen("Name3"), "Damen-Degen");

  // A competition button's editor is the one named Tab.
  WettKnopf(f, 1)->setFocus();
  Taste(Qt::Key_F2);
  ASSERT_EQ(QApplication::focusWidget(), Kind<TFInplaceEdit>(f, "Tab"));
  QTest::keyClicks(QApplication::focusWidget(), "DD");
  Taste(Qt::Key_Return);
  EXPECT_EQ(WettKnopf(f, 1)->text(), "DD");
  EXPECT_EQ(QApplication::focusWidget(), WettKnopf(f, 1));
  Taste(Qt::Key_F2, Qt::ShiftModifier);  // only F2 alone
  // The focus stays on the button, which shows that Shift+F2 opened no editor.
  EXPECT_EQ(QApplication::focusWidget(), WettKnopf(f, 1));
}

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown/PgUp go round the tabs from anywhere
// in the window; Alt and the underlined letter choose one.
TEST(Hauptfenster, TabsChangeByKeys) {
  THauptfensterUmgebung u;
  // Status=100 gives the three tabs that the steps below count on.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=2\r\n");
  TFComp& f = u.Starten();
  Aktivieren(f);
  QTabBar* reiter = Reiter(f);
  ASSERT_EQ(reiter->count(), 3);
  auto sicht = [&] { return Arbeitsbereich(f)->currentWidget()->objectName().toStdString(); };
  EXPECT_EQ(sicht(), "Tableaus");
  // The focus is placed on a header label, so the keys are shown to work away from the tab bar.
  Kind<QLabel>(f, "LabOrt")->setFocus();
  // The start is index 2. Ctrl+Tab wraps to 0, then goes to 1. Ctrl+PgUp goes back to 0, and
  // Ctrl+Shift+Backtab wraps from 0 to 2. Ctrl+PgDown wraps from 2 to 0, and the Alt letters pick
  // tabs 1, 2 and 0.
  struct TSchritt {
    int taste;
    Qt::KeyboardModifiers mit;
    int reiter;
    const char* sicht;
  } schritte[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 0, "TFWAllgemein"},  // round from the last
      {Qt::Key_Tab, Qt::ControlModifier, 1, "TFTeiln"},
      {Qt::Key_PageUp, Qt::ControlModifier, 0, "TFWAllgemein"},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, "Tableaus"},
      {Qt::Key_PageDown, Qt::ControlModifier, 0, "TFWAllgemein"},
      {Qt::Key_I, Qt::AltModifier, 1, "TFTeiln"},
      {Qt::Key_U, Qt::AltModifier, 2, "Tableaus"},
      {Qt::Key_L, Qt::AltModifier, 0, "TFWAllgemein"},
  };
  for (const TSchritt& s : schritte) {
    Taste(s.taste, s.mit);
    // The failure message names the key sequence, so the failing step can be identified.
    EXPECT_EQ(reiter->currentIndex(), s.reiter) << QKeySequence(s.taste | s.mit).toString().toStdString();
    EXPECT_EQ(sicht(), s.sicht) << QKeySequence(s.taste | s.mit).toString().toStdString();
  }
  // The ampersand before l shows why Alt+L picks the first tab.
  EXPECT_EQ(reiter->tabText(0), "A&llgemein");
}

// The focused widget wears a thick yellow frame edged in black, plain on the
// navy and green, that follows the focus.
TEST(Hauptfenster, TheFocusFrameIsPlainToSeeAndFollowsTheFocus) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=0\r\nARunden=2\r\n");
  TFComp& f = u.Starten();
  Aktivieren(f);
  auto* allgemein = Teil<TFWAllgemein>(f);
  // Covers a label, a competition button, the tab bar, a spin box and a push button, each of which
  // must get the same frame.
  for (QWidget* w : std::initializer_list<QWidget*>{Kind<QLabel>(f, "LabN1"), WettKnopf(f, 3), Reiter(f),
                                                   allgemein->SpinAR, allgemein->ButtExport}) {
    // TabFocusReason sets the focus as if by the Tab key.
    w->setFocus(Qt::TabFocusReason);
    u.Abarbeiten();
    // Returns the frame currently shown, or null when no frame is shown.
    QWidget* rahmen = TQtFokusRahmen::Sichtbar();
    ASSERT_NE(rahmen, nullptr) << w->objectName().toStdString();
    const QRect feld(w->mapTo(&f, QPoint(0, 0)), w->size());
    // The frame is the widget's rectangle grown by 4 pixels on each side and clipped to the
    // window. For example, a widget at (10,20) of size 100×30 gives a frame at (6,16) of size
    // 108×38.
    EXPECT_EQ(rahmen->geometry(), feld.adjusted(-4, -4, 4, 4) & f.rect()) << w->objectName().toStdString();
    // Rendering the window to an image lets the test check the frame's real pixel colours.
    const QImage bild = f.grab().toImage();
    // Left edge, half way down: black, yellow, yellow, black, then the widget.
    const QPoint links(rahmen->x(), rahmen->y() + rahmen->height() / 2);
    EXPECT_EQ(bild.pixelColor(links), QColor(Qt::black)) << w->objectName().toStdString();
    EXPECT_EQ(bild.pixelColor(links + QPoint(1, 0)), QColor(255, 214, 0)) << w->objectName().toStdString();
    EXPECT_EQ(bild.pixelColor(links + QPoint(2, 0)), QColor(255, 214, 0)) << w->objectName().toStdString();
    EXPECT_EQ(bild.pixelColor(links + QPoint(3, 0)), QColor(Qt::black)) << w->objectName().toStdString();
  }
  // Clicks go through the frame to what lies beneath.
  EXPECT_TRUE(TQtFokusRahmen::Sichtbar()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(Hauptfenster, TextTheFilesCannotHoldIsRefusedWhereItIsTyped) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  Doppelklick(Kind<QLabel>(f, "LabN2"));
  Kind<TFInplaceEdit>(f, "EdN2")->selectAll();
  // insert bypasses the key events, just as pasted text does.
  Kind<TFInplaceEdit>(f, "EdN2")->insert(QString::fromUtf8("Łódź"));  // as pasted
  // The whole insertion is refused, not just the one character, so the old text stays.
  EXPECT_EQ(Kind<TFInplaceEdit>(f, "EdN2")->text(), "Zusatz");
  // The refusal is a beep and a tooltip naming the offending character in quotes, not a message
  // box.
  EXPECT_TRUE(u.Bediener.Meldungen.empty());
  EXPECT_EQ(u.Bediener.Pieps, 1);
  EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("„Ł“"))) << QToolTip::text().toStdString();
  Kind<TFInplaceEdit>(f, "EdN2")->selectAll();
  Kind<TFInplaceEdit>(f, "EdN2")->insert(QString::fromUtf8("Köln"));
  QTest::keyClick(Kind<TFInplaceEdit>(f, "EdN2"), Qt::Key_Return);
  EXPECT_EQ(Kind<QLabel>(f, "LabN2")->text(), QString::fromUtf8("Köln"));
  // The accepted text is written to Turnier.txt as soon as Return is pressed.
  EXPECT_NE(u.Ordner.Lesen("Turnier/Turnier.txt").find("Name2=K\xF6ln\r\n"), std::string::npos);
}

TEST(Hauptfenster, RenamingAButtonToEmptyShowsTheFolderNameAfterARestart) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  Doppelklick(WettKnopf(f, 1));
  ASSERT_TRUE(Kind<TFInplaceEdit>(f, "Tab")->isVisible());
  Kind<TFInplaceEdit>(f, "Tab")->selectAll();
  QTest::keyClick(Kind<TFInplaceEdit>(f, "Tab"), Qt::Key_Delete);
  QTest::keyClick(Kind<TFInplaceEdit>(f, "Tab"), Qt::Key_Return);
  EXPECT_EQ(WettKnopf(f, 1)->text(), "");
  // An empty caption stores no Tab line at all. That is why the restart below falls back to the
  // folder's name.
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Tab="), std::string::npos);
  TFComp& neu = u.Neustart();
  EXPECT_EQ(WettKnopf(neu, 1)->text(), "Wettbewerb1");
}

TEST(Hauptfenster, RenamingAnotherButtonOpensItsCompetitionFirst) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  // A right click on a button that is not open first switches to its competition, then opens the
  // editor.
  QTest::mouseClick(WettKnopf(f, 4), Qt::RightButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettNr, 4);
  EXPECT_TRUE(WettKnopf(f, 4)->isChecked());
  Kind<TFInplaceEdit>(f, "Tab")->selectAll();
  QTest::keyClicks(Kind<TFInplaceEdit>(f, "Tab"), "Damen");
  QTest::keyClick(Kind<TFInplaceEdit>(f, "Tab"), Qt::Key_Return);
  EXPECT_EQ(WettKnopf(f, 4)->text(), "Damen");
  // The new caption goes to the file of competition 4, the one just opened.
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb4/Wettbewerb.txt").find("Tab=Damen\r\n"), std::string::npos);
}

TEST(Hauptfenster, SwitchingCompetitionsStoresTheSettingsOfTheOneLeft) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  // A click at (6,6) lands on the radio button's indicator and changes the weapon setting without
  // storing it.
  QTest::mouseClick(Teil<TFWAllgemein>(f)->RadioWaffe->button(1), Qt::LeftButton, {}, QPoint(6, 6));
  // Clicking the button of the competition already open neither switches nor stores anything.
  QTest::mouseClick(WettKnopf(f, 1), Qt::LeftButton);  // the open one: nothing happens
  EXPECT_EQ(u.Z().WettNr, 1);
  QTest::mouseClick(WettKnopf(f, 2), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Z().WettNr, 2);
  // Leaving competition 1 stores its unsaved setting as Waffe=1 in its own file.
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Waffe=1\r\n"), std::string::npos);
  // The radio group now shows the settings of competition 2, which has no weapon chosen.
  EXPECT_FALSE(Teil<TFWAllgemein>(f)->RadioWaffe->button(1)->isChecked());
}

TEST(Hauptfenster, AnExpiredDeadlineOfAnotherCompetitionFlashesAndIsFinalisedOnOpening) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb3/Wettbewerb.txt", "Status=108\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  // Marks competition 3, which is not the open one, and starts the flashing timer.
  f.Anfordern(NavFristAbgelaufen, 3);
  u.Abarbeiten();
  EXPECT_TRUE(f.FristMarke(3));
  QTimer* blinken = Kind<QTimer>(f, "Timer1");
  EXPECT_TRUE(blinken->isActive());
  blinken->setInterval(5);  // instead of half a second
  const bool flach = WettKnopf(f, 3)->isFlat();
  // Abwarten polls until the flat state of button 3 flips, which shows the timer is toggling it.
  EXPECT_TRUE(Abwarten([&] { return WettKnopf(f, 3)->isFlat() != flach; }));
  QTest::mouseClick(WettKnopf(f, 3), Qt::LeftButton);
  u.Abarbeiten();
  // Opening the competition changes its status from 108 to 112 and writes that to its file
  // straight away.
  EXPECT_EQ(u.Z().WettPara.Status, 112);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb3/Wettbewerb.txt").find("Status=112\r\n"), std::string::npos);
  // After the acknowledgement, the mark is cleared and the button is left flat. The timer only
  // needs to stop eventually, so the test waits for it.
  f.SofortAnfordern(NavFristQuittiert, 3);
  EXPECT_FALSE(f.FristMarke(3));
  EXPECT_TRUE(WettKnopf(f, 3)->isFlat());
  EXPECT_TRUE(Abwarten([&] { return !blinken->isActive(); }));
}

TEST(Hauptfenster, TabsShowTheirViews) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  TFComp& f = u.Starten();
  // Clicks land on the centre of each tab's rectangle, as an operator's would.
  QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(0).center());
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
  QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(1).center());
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFTeiln>(f));
  QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(2).center());
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "Tableaus");
}

TEST(Hauptfenster, TheShownTabClickedAgainKeepsItsEditsAndArrowKeysChangeTabs) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  ASSERT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
  // The weapon is changed but not stored, so the click on the same tab must not discard it.
  QTest::mouseClick(Teil<TFWAllgemein>(f)->RadioWaffe->button(1), Qt::LeftButton, {}, QPoint(6, 6));
  QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(0).center());
  u.Abarbeiten();
  EXPECT_TRUE(Teil<TFWAllgemein>(f)->RadioWaffe->button(1)->isChecked());
  Reiter(f)->setFocus();
  // Arrow keys on the focused tab bar move to the next tab. Leaving the general view stores the
  // pending setting, as the file check shows.
  QTest::keyClick(Reiter(f), Qt::Key_Right);
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFTeiln>(f));
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Waffe=1\r\n"), std::string::npos);
  QTest::keyClick(Reiter(f), Qt::Key_Left);
  u.Abarbeiten();
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
  EXPECT_TRUE(Teil<TFWAllgemein>(f)->RadioWaffe->button(1)->isChecked());
}

// Closing the program keeps a running deadline, also of a competition not
// open: the next start counts on to its stored end.
TEST(Hauptfenster, AnOrderlyCloseKeepsARunningDeadline) {
  // Seconds since the epoch, the unit that FristEnde is written in. jetzt + 120 therefore sets an
  // end two minutes ahead.
  const auto jetzt =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  THauptfensterUmgebung u;
  const std::string wett2 = "Status=108\r\nARunden=1\r\nFristEnde=" + std::to_string(jetzt + 120) + "\r\n";
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=108\r\nARunden=1\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt", wett2);
  TFComp& f = u.Starten();
  // Competition 1 has no stored end behind its running deadline (an older version had ended).
  EXPECT_EQ(u.Z().WettPara.Status, 112);
  // The deadline of competition 2, which is not open, is already counting right after the start.
  EXPECT_GT(u.Z().TurnPara.Frist[2], 200);
  const std::string datei2 = u.Ordner.Lesen("Turnier/Wettbewerb2/Wettbewerb.txt");
  // An orderly close must leave competition 2's file unchanged byte for byte and must not journal
  // the deadline as expired.
  f.close();
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb2/Wettbewerb.txt"), datei2);
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb2/Protokoll.txt").find("abgelaufen"), std::string::npos);
  u.Neustart();
  EXPECT_GT(u.Z().TurnPara.Frist[2], 200) << "the deadline counts on after the restart";
}

TEST(Hauptfenster, ALongTournamentNameIsShortenedAndNeverWidensTheWindow) {
  THauptfensterUmgebung kurz;
  // The minimum width of a window with default names, used as the baseline below.
  const int breite = kurz.Starten().minimumSizeHint().width();
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Turnier.txt", "Name1=" + std::string(10000, 'W') + "\r\nName2=Zusatz\r\nOrt=Ort\r\n");
  TFComp& f = u.Starten();
  // Ten thousand characters in the first header line leave the minimum width exactly at the
  // baseline.
  EXPECT_EQ(f.minimumSizeHint().width(), breite);
  // The label keeps the full text, and only its display is shortened.
  EXPECT_EQ(Kind<QLabel>(f, "LabN1")->text().size(), 10000);
  // A non-null result shows that LabN1 is a TFKurzLabel, whose Gekuerzt reports the shortened
  // display.
  auto* kopf = Kind<TFKurzLabel>(f, "LabN1");
  ASSERT_NE(kopf, nullptr);
  EXPECT_TRUE(kopf->Gekuerzt());
  EXPECT_FALSE(Kind<TFKurzLabel>(f, "LabN2")->Gekuerzt());
}

TEST(Hauptfenster, TheWindowFitsAScreenOf1024PixelsWithLongCaptions) {
  THauptfensterUmgebung u;
  // A 300-character caption for competition 2's button, to test shortening there.
  u.Ordner.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt", "Tab=" + std::string(300, 'M') + "\r\n");
  // Passes and a DA: every box of the settings is shown.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "ARunden=2\r\nDirektA=2\r\n");
  TFComp& f = u.Starten();
  // Every view lives in the work area, so the window's least size holds for
  // all of them; the window manager's frame takes a few pixels of the screen.
  EXPECT_LE(f.minimumSizeHint().width(), 1010);
  EXPECT_LE(f.minimumSizeHint().height(), 740);
  // Also while the header shows every notice, each a long line.
  for (const char* name : {"LabAushang", "LabAushangStoerung", "LabProtokollStoerung"}) {
    // The three notice labels are filled with 400 characters each and shown, to test the worst
    // case for the header's width.
    Kind<QLabel>(f, name)->setText(QString(400, 'M'));
    Kind<QLabel>(f, name)->show();
  }
  EXPECT_LE(f.minimumSizeHint().width(), 1010);
  EXPECT_LE(f.minimumSizeHint().height(), 740) << "with every notice";
  // Every dialog the window owns fits as well.
  for (QDialog* d : f.findChildren<QDialog*>()) {
    EXPECT_LE(d->minimumSizeHint().width(), 1010) << d->objectName().toStdString();
    EXPECT_LE(d->minimumSizeHint().height(), 740) << d->objectName().toStdString();
  }
  // qobject_cast returns null unless the button is a TFKurzKnopf, and only then can Gekuerzt be
  // asked.
  auto* knopf = qobject_cast<TFKurzKnopf*>(WettKnopf(f, 2));
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->text().size(), 300);
  EXPECT_TRUE(knopf->Gekuerzt());
  EXPECT_FALSE(qobject_cast<TFKurzKnopf*>(WettKnopf(f, 1))->Gekuerzt());
  // The side panel grows to its longest caption instead of cutting it.
  f.resize(1024, 740);
  u.Abarbeiten();
  QPushButton* export_ = Kind<QPushButton>(f, "ButtExport");
  // The export button gets at least its preferred width, so its caption is not cut.
  EXPECT_GE(export_->width(), export_->sizeHint().width());
  // Nothing of the settings, the tallest view, falls off the foot of the window.
  f.SofortAnfordern(NavAllgemein);
  u.Abarbeiten();
  ASSERT_TRUE(export_->isVisible());
  // Every visible button's bottom edge, mapped into the window, must lie within the window's
  // height.
  for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
    if (b->isVisible()) {
      EXPECT_LE(b->mapTo(&f, QPoint(0, b->height())).y(), f.height()) << b->text().toStdString();
    }

  // The question "Rückgängig" asks after a whole pass of long journal lines,
  // in the program's own box: Ja and Nein stay on the screen.
  ASSERT_TRUE(VorSchrittSichern(u.Z(), "Aufsteigen 1. Durchgang"));
  // i % 15 + 1 cycles the tableau numbers through 1 to 15, so i = 15 gives 1. Sixty long lines
  // make a long question text.
  for (int i = 1; i <= 60; ++i)
    ASSERT_FALSE(ProtokollEintragen(u.Z().WettbewerbPfad(),
                                    "Tableau " + std::to_string(i % 15 + 1) +
                                        ": Ergebnis eingetragen, M\xfcller-L\xfc" "denscheid, Hans-Joachim gegen "
                                        "Schwarzenberger-Hohenstein, Karl-Theodor V5 : D4"));
  // The recording Bediener answers Nein, so the click undoes nothing and only records the
  // question.
  u.Bediener.Antworten = {TBediener::Antwort::Nein};
  QTest::mouseClick(Kind<QPushButton>(f, "ButtRueckgaengig"), Qt::LeftButton);
  u.Abarbeiten();
  ASSERT_EQ(u.Bediener.Fragen.size(), 1u);
  QSize box;
  int neinUnten = -1;
  // A zero-delay timer runs once the modal box's own event loop is running. It measures the box,
  // finds Nein, records where its bottom lies, and clicks it. If no modal widget exists, neinUnten
  // stays -1 and the check below fails.
  QTimer::singleShot(0, [&] {
    auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!frage) return;
    box = frage->frameGeometry().size();
    for (QAbstractButton* k : frage->buttons())
      if (k->text() == "Nein") {
        neinUnten = k->mapTo(frage, QPoint(0, k->height())).y();
        k->click();
      }
  });
  TQtBediener echt;
  // The recorded question is shown again in a real box, and Frage returns only when the timer
  // above has clicked Nein.
  EXPECT_EQ(echt.Frage(u.Bediener.Fragen.back(), TBediener::Art::Loeschen, TBediener::Knoepfe::JaNein),
            TBediener::Antwort::Nein);
  EXPECT_LE(box.width(), 1010);
  EXPECT_LE(box.height(), 740) << u.Bediener.Fragen.back();
  EXPECT_GT(neinUnten, 0);
  // Nein's bottom edge lies inside the box, so the button is reachable on screen.
  EXPECT_LE(neinUnten, box.height());
}

// After a crash the stored end of a deadline decides: competition 1's still
// runs and counts on, competition 2's ended meanwhile and the operator hears of it.
TEST(Hauptfenster, ADeadlineSurvivesARestartWithItsEnd) {
  const auto jetzt =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  THauptfensterUmgebung u;
  // Prepared pool lines, written as they stand into competition 1's Runden1.txt.
  const std::string pools = "\"17=  V5D2V5|3|2|12|12|0|667|/1\",\"23=D3  V5D1|3|1|9|14|-5|333|/2\"\r\n";
  // Competition 1's deadline ends 60 seconds ahead, and competition 2's ended five seconds ago.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                     "Status=108\r\nARunden=1\r\nFristEnde=" + std::to_string(jetzt + 60) + "\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", pools);
  u.Ordner.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt",
                     "Name3=Degen\r\nStatus=108\r\nARunden=1\r\nFristEnde=" + std::to_string(jetzt - 5) + "\r\n");
  TFComp& f = u.Starten();
  EXPECT_EQ(u.Z().WettPara.Status, 108);
  const int32_t anfangs = u.Z().TurnPara.Frist[1];
  EXPECT_GT(anfangs, 100);
  EXPECT_LE(anfangs, 120);
  // Abwarten waits up to 3000 for the value to fall, which shows that the restored deadline keeps
  // counting.
  EXPECT_TRUE(Abwarten([&] { return u.Z().TurnPara.Frist[1] < anfangs; }, 3000)) << "the deadline counts on";
  // Competition 2 is finalised without being opened. Its FristEnde line is gone, its status is
  // 112, and a Tab line is added.
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb2/Wettbewerb.txt"),
            "Name3=Degen\r\nStatus=112\r\nARunden=1\r\nTab=Wettbewerb2\r\n");
  // The message's time of day varies, so only its beginning and end are matched.
  EXPECT_NE(std::find_if(u.Bediener.Meldungen.begin(), u.Bediener.Meldungen.end(),
                         [](const std::string& m) {
                           return m.starts_with("Die Einspruchsfrist von „Degen“ ist um ") &&
                                  m.ends_with(" Uhr abgelaufen.");
                         }),
            u.Bediener.Meldungen.end());
  f.close();
}

TEST(Hauptfenster, PastedLineBreaksInHeaderNameAndCaptionNeverReachTheFiles) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  // Puts the text on the clipboard, pastes it with the platform's paste keys, then confirms with
  // Return. Its ASSERT only leaves the lambda.
  auto einfuegen = [](QLineEdit* feld, const QString& text) {
    ASSERT_TRUE(feld->isVisible());
    feld->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(feld, QKeySequence::Paste);
    QTest::keyClick(feld, Qt::Key_Return);
  };
  Doppelklick(Kind<QLabel>(f, "LabWK"));
  // The CRLF in the pasted text becomes a single space, so it cannot add a Status line to the
  // file.
  einfuegen(Kind<TFInplaceEdit>(f, "Name3"), "Florett Damen\r\nStatus=200");
  Doppelklick(Kind<QLabel>(f, "LabN1"));
  // The tab character also becomes a space.
  einfuegen(Kind<TFInplaceEdit>(f, "EdN1"), "Deutsche\tMeisterschaft");
  Doppelklick(WettKnopf(f, 1));
  // Six UTF-16 units with a NUL in the middle. The NUL is dropped, and "Damen" is stored.
  einfuegen(Kind<TFInplaceEdit>(f, "Tab"), QString::fromUtf16(u"Da\0men", 6));
  std::string wettbewerb = u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt");
  EXPECT_NE(wettbewerb.find("Name3=Florett Damen Status=200\r\n"), std::string::npos) << wettbewerb;
  EXPECT_NE(wettbewerb.find("Tab=Damen\r\n"), std::string::npos) << wettbewerb;
  EXPECT_NE(u.Ordner.Lesen("Turnier/Turnier.txt").find("Name1=Deutsche Meisterschaft\r\n"), std::string::npos);

  TFComp& neu = u.Neustart();
  EXPECT_EQ(Kind<QLabel>(neu, "LabWK")->text(), "Florett Damen Status=200");
  EXPECT_EQ(WettKnopf(neu, 1)->text(), "Damen");
  // Status stays 0 after the restart, which shows that the pasted Status=200 never became a line
  // of its own.
  EXPECT_EQ(u.Z().WettPara.Status, 0);
  EXPECT_EQ(Arbeitsbereich(neu)->currentWidget(), Teil<TFWAllgemein>(neu));
  EXPECT_EQ(u.Bediener.Meldungen, std::vector<std::string>{});
}

TEST(Hauptfenster, ACompetitionFolderRenamedWhileRunningIsNotMadeAnewUnasked) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Florett Damen\r\nTab=Damen\r\n");
  TFComp& f = u.Starten();
  // The folder is renamed behind the running window's back.
  std::filesystem::rename(u.Ordner.Pfad() / "Turnier/Wettbewerb1", u.Ordner.Pfad() / "Turnier/Wettbewerb1-alt");
  // Five answers of Nein cover every question the two switches below may ask.
  u.Bediener.Antworten.assign(5, TBediener::Antwort::Nein);
  QTest::mouseClick(WettKnopf(f, 2), Qt::LeftButton);
  u.Abarbeiten();
  QTest::mouseClick(WettKnopf(f, 1), Qt::LeftButton);
  // Switching away and back makes the window look for competition 1's folder again.
  u.Abarbeiten();
  ASSERT_FALSE(u.Bediener.Fragen.empty());
  for (const auto& frage : u.Bediener.Fragen)
    EXPECT_TRUE(frage.starts_with("Der Ordner von Wettbewerb 1 ist verschwunden.")) << frage;
  EXPECT_FALSE(u.Ordner.Existiert("Turnier/Wettbewerb1"));
  // The renamed folder's content stays exactly as it was written.
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1-alt/Wettbewerb.txt"), "Name3=Florett Damen\r\nTab=Damen\r\n");

  // Said so, the folder is made anew, empty.
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  // With the single Ja queued, the same switch away and back recreates the folder.
  QTest::mouseClick(WettKnopf(f, 2), Qt::LeftButton);
  u.Abarbeiten();
  QTest::mouseClick(WettKnopf(f, 1), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_TRUE(u.Ordner.Existiert("Turnier/Wettbewerb1"));
}
