/*
 * Drives the pool result-entry dialog TFMemo with key clicks, mouse clicks and its keypad buttons,
 * then checks the sheet cells, the current cell, the cell colours, the notice label and the
 * dialog's size and result. The fixture keeps a state over a temporary folder and a scripted
 * operator; the operator's queued answers stand in for questions, and it records the questions
 * asked and the beeps given. Laden must load the sheet before Oeffnen creates and shows a dialog
 * over it. Modal runs are driven from zero-delay timers queued before exec, each followed by a
 * NichtHaengen timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "model/pools/Blatt.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/QtAbwarten.h"
#include "support/TempOrdner.h"
#include "ui/pools/TFMemo.h"

namespace {

using TZelle = std::pair<int, int>;

// The dialog is held by pointer so each Oeffnen builds a fresh one over the same state and sheet.
struct Memo : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TBlatt blatt;
  std::unique_ptr<TFMemo> memo;

  // Keys run "1" to "n" with fresh entries. A failed ASSERT here returns only from this helper, so
  // the test itself carries on.
  void Laden(int n) {
    TTableau pool;
    for (int i = 1; i <= n; ++i) pool.push_back(FrischerPoolEintrag(std::to_string(i)));
    ASSERT_TRUE(blatt.LadeBlatt(pool));
  }
  // A pause of 0 lets a simulation finish inside the click that starts it; a test that wants the
  // timer-driven run raises the pause after this call.
  void Oeffnen(int treffer = 5) {
    memo = std::make_unique<TFMemo>(z, blatt, nullptr);
    memo->Treffer = treffer;
    memo->SimulationsPause = 0;
    memo->show();
  }
  void Tippen(const std::string& tasten) {
    // Each character becomes its own key click on the dialog, so "v5" is a letter followed by a
    // digit.
    for (char c : tasten) QTest::keyClick(memo.get(), c);
  }
  TZelle Akt() const { return {memo->Eingabe().AktZeile(), memo->Eingabe().AktSpalte()}; }
  // Closes a modal run that the keys did not end, so a fault fails instead of hanging.
  void NichtHaengen() {
    // Ending with -1 gives a result that is neither Accepted nor Rejected, so an exec that the
    // keys should have ended fails its check instead of blocking the test.
    if (memo->isVisible()) memo->done(-1);
  }
  // The centre of cell (i, j), 13 pixels into its box; j = 0 lands in the names column and i = 0
  // in the header row.
  static QPoint Mitte(int i, int j) { return {NamenBreite + SpaltenBreite * j + 13, ZeilenHoehe * i + 13}; }
  // A corner of the cell box, outside the current-cell marker and the text.
  QColor Ecke(int i, int j) const {
    // grab() renders the dialog anew on each call, so the colour reflects the latest repaint.
    return memo->grab().toImage().pixelColor(NamenBreite + SpaltenBreite * j + 2, ZeilenHoehe * i + 2);
  }
  QColor Hintergrund() const { return memo->palette().color(QPalette::Window); }
};

}  // namespace

// Seven fencers with the default of five hits: the digit 5 is on the keypad, the empty sheet
// cannot be confirmed, and the cursor starts at (1, 2), the first cell off the diagonal.
TEST_F(Memo, OpensSizedToTheSheetWithTheKeypadBelow) {
  Laden(7);
  Oeffnen();
  EXPECT_EQ(memo->windowTitle(), "Eingabe der Gefechtsergebnisse");
  EXPECT_FALSE(memo->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_GE(memo->width(), BlattBreite(7));
  EXPECT_EQ(memo->Tastenfeld->geometry(), QRect(0, BlattHoehe(7), memo->width(), memo->Tastenfeld->height()));
  EXPECT_EQ(memo->height(), BlattHoehe(7) + memo->Tastenfeld->height());
  EXPECT_TRUE(memo->Ziffern[5]->isVisible());
  EXPECT_FALSE(memo->ButtOk->isEnabled());
  EXPECT_EQ(Akt(), TZelle(1, 2));
  ASSERT_TRUE(QTest::qWaitForWindowActive(memo.get()));
  EXPECT_EQ(QApplication::focusWidget(), memo.get());
  // Clicking the letter button must leave the focus on the dialog itself.
  QTest::mouseClick(memo->ButtV, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), memo.get());  // keys keep reaching the sheet

  // The dialog lives on and opens for the next pool at that pool's size.
  memo->hide();
  // Loading a smaller pool while hidden; showing again resizes to the new sheet and clears the
  // letter choice.
  Laden(3);
  memo->show();
  EXPECT_EQ(memo->height(), BlattHoehe(3) + memo->Tastenfeld->height());
  EXPECT_EQ(memo->width(), std::max(BlattBreite(3), memo->Tastenfeld->sizeHint().width()));
  EXPECT_FALSE(memo->ButtV->isChecked());
}

TEST_F(Memo, LetterKeysChooseTheLetterButton) {
  Laden(3);
  Oeffnen();
  // '+', 'V' and 'v' choose V; '-', 'D' and 'd' choose D; the two buttons are never checked
  // together.
  for (char taste : std::string("+Vv-Dd")) {
    Tippen(std::string(1, taste));
    bool v = taste == '+' || taste == 'V' || taste == 'v';
    EXPECT_EQ(memo->ButtV->isChecked(), v) << taste;
    EXPECT_EQ(memo->ButtD->isChecked(), !v) << taste;
  }
  Tippen("x7");  // neither a letter nor a touch
  EXPECT_TRUE(memo->ButtD->isChecked());
  EXPECT_EQ(blatt.Zelle(1, 2), "");
}

// Two fencers: a complete result moves the cursor to the partner cell, and Return only accepts
// once every cell is filled.
TEST_F(Memo, KeyboardFillsThePoolAndEnterConfirmsOnlyWhenComplete) {
  Laden(2);
  Oeffnen();
  Tippen("v5");
  EXPECT_EQ(blatt.Zelle(1, 2), "V5");
  EXPECT_EQ(Akt(), TZelle(2, 1));
  // Return while (2, 1) is still empty keeps the dialog open.
  QTest::keyClick(memo.get(), Qt::Key_Return);
  EXPECT_TRUE(memo->isVisible());
  Tippen("D3");
  EXPECT_EQ(blatt.Zelle(2, 1), "D3");
  // After the last cell the cursor wraps back to (1, 2), the first cell.
  EXPECT_EQ(Akt(), TZelle(1, 2));
  EXPECT_TRUE(memo->ButtOk->isEnabled());
  // A consistent pair is painted in the window colour.
  EXPECT_EQ(Ecke(2, 1), Hintergrund());
  QTest::keyClick(memo.get(), Qt::Key_Return);
  EXPECT_FALSE(memo->isVisible());
  EXPECT_EQ(memo->result(), QDialog::Accepted);
}

// With four hits the 5 button is hidden, yet the typed digit still lands, and V5 against the
// partner's D3 is a contradiction.
TEST_F(Memo, Treffer4HidesTheFiveButItsKeyStillEntersAnInconsistentFive) {
  Laden(3);
  blatt.ZelleSetzen(2, 1, "D3");
  Oeffnen(4);
  EXPECT_TRUE(memo->Ziffern[5]->isHidden());
  EXPECT_TRUE(memo->Ziffern[4]->isVisible());
  Tippen("v5");
  EXPECT_EQ(blatt.Zelle(1, 2), "V5");
  // The inconsistent cell sends the cursor to its partner with one beep, marks both cells red and
  // shows the notice.
  EXPECT_EQ(Akt(), TZelle(2, 1));  // to the partner cell instead of on
  EXPECT_EQ(bediener.Pieps, 1);
  EXPECT_EQ(Ecke(1, 2), QColor(Qt::red));
  EXPECT_EQ(Ecke(2, 1), QColor(Qt::red));
  EXPECT_TRUE(memo->LabHinweis->text().contains("Der Sieger hat 5 Treffer, gefochten wird auf 4."));
  // Down from (2, 1) goes back to (1, 2) and beeps a second time, since the pair is still
  // inconsistent.
  QTest::keyClick(memo.get(), Qt::Key_Down);
  EXPECT_EQ(Akt(), TZelle(1, 2));
  EXPECT_EQ(bediener.Pieps, 2);

  // V4 against D3 is consistent: no further beep, the cursor moves on to (1, 3) and the notice
  // disappears.
  Tippen("v4");
  EXPECT_EQ(Akt(), TZelle(1, 3));
  EXPECT_EQ(Ecke(2, 1), Hintergrund());
  EXPECT_EQ(bediener.Pieps, 2);
  EXPECT_TRUE(memo->LabHinweis->isHidden());
}

// A confirmed 0:5 corrected into 5:3: the first digit makes two winners; the
// notice says so, the cursor stands on the partner, and there it is mended.
TEST_F(Memo, ACorrectionThatContradictsIsExplainedAndMendedAtThePartner) {
  Laden(2);
  blatt.ZelleSetzen(1, 2, "D0");
  blatt.ZelleSetzen(2, 1, "V5");
  Oeffnen();
  EXPECT_TRUE(memo->LabHinweis->isHidden());
  // Kept to check that the dialog grows for the notice and shrinks back once it is gone.
  const int hoehe = memo->height();
  Tippen("v5");
  EXPECT_EQ(Akt(), TZelle(2, 1));
  EXPECT_EQ(Ecke(1, 2), QColor(Qt::red));
  ASSERT_TRUE(memo->LabHinweis->isVisible());
  EXPECT_EQ(memo->LabHinweis->text(),
            "Gefecht 1 gegen 2: Beide sind als Sieger eingetragen (V5 und V5) — ein Gefecht hat genau einen Sieger. "
            "Korrigieren Sie dieses Feld oder den Partnerwert in Zeile 1, Spalte 2; eine Pfeiltaste springt dorthin.");
  // The notice stands between the sheet and the keypad, whole; the dialog grew for it.
  EXPECT_GE(memo->LabHinweis->y(), BlattHoehe(2));
  EXPECT_EQ(memo->LabHinweis->geometry().bottom() + 1, memo->Tastenfeld->y());
  EXPECT_GE(memo->LabHinweis->height(), memo->LabHinweis->heightForWidth(memo->width()));
  EXPECT_GT(memo->height(), hoehe);
  EXPECT_FALSE(memo->ButtOk->isEnabled());

  // Mending at the partner hides the notice, restores the old height and makes the pool
  // confirmable.
  Tippen("d3");
  EXPECT_EQ(blatt.Zelle(2, 1), "D3");
  EXPECT_EQ(Akt(), TZelle(1, 2));
  EXPECT_EQ(Ecke(2, 1), Hintergrund());
  EXPECT_TRUE(memo->LabHinweis->isHidden());
  EXPECT_EQ(memo->height(), hoehe);
  EXPECT_TRUE(memo->ButtOk->isEnabled());
  QTest::keyClick(memo.get(), Qt::Key_Return);
  EXPECT_EQ(memo->result(), QDialog::Accepted);
}

// The question counts only cells whose value differs from the one held when the dialog opened.
TEST_F(Memo, EscapeAsksBeforeTypedResultsAreDropped) {
  Laden(4);
  blatt.ZelleSetzen(1, 2, "V5");
  blatt.ZelleSetzen(2, 1, "D3");
  Oeffnen();
  QTest::keyClick(memo.get(), Qt::Key_Escape);  // nothing typed: no question
  EXPECT_FALSE(memo->isVisible());
  EXPECT_TRUE(bediener.Fragen.empty());

  memo->show();
  // Retyping V5 into (1, 2) changes nothing, so only the two new cells count.
  Tippen("v5d2v1");  // (1, 2) typed as it was; (1, 3) and (1, 4) are new
  // Nein keeps the dialog open with the typed values still in the sheet.
  bediener.Antworten.push_back(TBediener::Antwort::Nein);
  QTest::keyClick(memo.get(), Qt::Key_Escape);
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Die 2 eingegebenen Ergebnisse verwerfen?"});
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(blatt.Zelle(1, 4), "V1");
  Tippen("v");  // blanks (2, 1): that is lost, too
  bediener.Antworten.push_back(TBediener::Antwort::Ja);
  // The Esc button takes the same path as the Escape key; Ja closes the dialog as Rejected.
  QTest::mouseClick(memo->ButtEsc, Qt::LeftButton);
  EXPECT_EQ(bediener.Fragen.back(), "Die 3 eingegebenen Ergebnisse verwerfen?");
  EXPECT_FALSE(memo->isVisible());
  EXPECT_EQ(memo->result(), QDialog::Rejected);
}

TEST_F(Memo, ChoosingALetterOverAResultThenMovingLeavesTheCellEmpty) {
  // The pool is loaded from result strings, so (1, 2) starts as D3.
  ASSERT_TRUE(
      blatt.LadeBlatt(Pool({"1=  D3V5|2|1|8|5|3|500|", "2=V5  D1|2|1|6|5|1|500|", "3=D1V5  |2|1|6|10|-4|500|"})));
  Oeffnen();
  EXPECT_EQ(blatt.Zelle(1, 2), "D3");
  Tippen("V");
  QTest::keyClick(memo.get(), Qt::Key_Right);
  EXPECT_EQ(blatt.Zelle(1, 2), "");
  EXPECT_EQ(Akt(), TZelle(1, 3));
  EXPECT_FALSE(memo->ButtOk->isEnabled());
  EXPECT_EQ(Ecke(2, 1), QColor(192, 192, 192));  // an open pair stays silver
}

// Four fencers where (1, 2) V5 and (2, 1) V2 already name two winners; mouse clicks move the
// cursor without checking that pair.
TEST_F(Memo, MouseAndKeypadButtons) {
  Laden(4);
  blatt.ZelleSetzen(1, 2, "V5");
  blatt.ZelleSetzen(2, 1, "V2");
  Oeffnen();
  QTest::mouseClick(memo.get(), Qt::LeftButton, {}, Mitte(3, 1));
  EXPECT_EQ(Akt(), TZelle(3, 1));
  // The right button selects a cell just as the left one does.
  QTest::mouseClick(memo.get(), Qt::RightButton, {}, Mitte(4, 2));
  EXPECT_EQ(Akt(), TZelle(4, 2));
  // The diagonal, the names column, the header row, a row below the last fencer and a point among
  // the names all leave the cursor unchanged.
  for (QPoint daneben : {Mitte(2, 2), Mitte(1, 0), Mitte(0, 3), Mitte(5, 1), QPoint(60, 40)}) {
    QTest::mouseClick(memo.get(), Qt::LeftButton, {}, daneben);
    EXPECT_EQ(Akt(), TZelle(4, 2));
  }
  EXPECT_EQ(bediener.Pieps, 0);  // the mouse runs no check

  // Choosing D and then 2 on the keypad writes D2 into (4, 2); the step that follows runs the
  // check and lands on the old contradiction.
  QTest::mouseClick(memo->ButtD, Qt::LeftButton);
  QTest::mouseClick(memo->Ziffern[2], Qt::LeftButton);
  EXPECT_EQ(blatt.Zelle(4, 2), "D2");
  EXPECT_EQ(Akt(), TZelle(1, 2));  // the contradiction at (1, 2) takes the step there
  EXPECT_EQ(bediener.Pieps, 1);
}

TEST_F(Memo, SimulationAsksFirstThenFillsEveryPairConsistently) {
  Laden(5);
  Oeffnen(4);
  int zug = 0;
  // Each draw returns the draw count modulo bis + 1, so the results are fixed and zug counts the
  // draws.
  memo->Zufall = [&zug](int bis) { return zug++ % (bis + 1); };
  // Abbrechen declines the simulation: nothing is filled and no draw is taken.
  bediener.Antworten.push_back(TBediener::Antwort::Abbrechen);
  QTest::mouseClick(memo->ButtSimul, Qt::LeftButton);
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Alle Ergebnisse werden zufällig gesetzt."});
  EXPECT_EQ(blatt.Zelle(1, 2), "");
  EXPECT_EQ(zug, 0);

  // A digit with no letter chosen is ignored.
  QTest::mouseClick(memo->Ziffern[0], Qt::LeftButton);  // nothing chosen: ignored
  bediener.Antworten.push_back(TBediener::Antwort::Ok);
  QTest::mouseClick(memo->ButtSimul, Qt::LeftButton);
  ASSERT_TRUE(Abwarten([this] { return !memo->Simuliert(); }));
  // Five fencers give ten bouts, that is twenty cells off the diagonal.
  EXPECT_EQ(zug, 20);
  EXPECT_TRUE(memo->ButtOk->isEnabled());
  EXPECT_EQ(Akt(), TZelle(1, 2));
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      if (i == j) continue;
      EXPECT_TRUE(ZelleKomplett(blatt.Zelle(i, j))) << i << "," << j;
      // The cell under the cursor is left out of the colour check.
      if (TZelle(i, j) != Akt()) {
        EXPECT_EQ(Ecke(i, j), Hintergrund()) << i << "," << j;
      }
    }
  EXPECT_TRUE(memo->CheckAlle());
  EXPECT_EQ(bediener.Pieps, 0);
}

TEST_F(Memo, SimulationFillsPairByPairWhileTheWindowStaysLiveAndDeaf) {
  Laden(5);
  Oeffnen(4);
  // A pause above zero makes the remaining pairs follow on the timer after the click returns.
  memo->SimulationsPause = 5;
  bediener.Antworten.push_back(TBediener::Antwort::Ok);
  QTest::mouseClick(memo->ButtSimul, Qt::LeftButton);
  // The click returns after the first pair; the rest follows on the timer.
  EXPECT_TRUE(memo->Simuliert());
  EXPECT_TRUE(ZelleKomplett(blatt.Zelle(1, 2)));
  EXPECT_EQ(blatt.Zelle(4, 5), "");
  // Keys and clicks given meanwhile do not act on the half-filled sheet.
  QTest::keyClick(memo.get(), Qt::Key_Escape);
  QTest::mouseClick(memo->ButtEsc, Qt::LeftButton);
  EXPECT_TRUE(memo->isVisible());
  // ASSERT stops the test if Abwarten returns false.
  ASSERT_TRUE(Abwarten([this] { return !memo->Simuliert(); }));
  EXPECT_TRUE(ZelleKomplett(blatt.Zelle(4, 5)));
  EXPECT_TRUE(memo->ButtOk->isEnabled());
  EXPECT_EQ(Akt(), TZelle(1, 2));
}

// The dialog is hidden before exec so the modal run opens it; the timers fire in queue order
// inside that run.
TEST_F(Memo, ModalRunEndsWithEscapeOrOk) {
  Laden(2);
  Oeffnen();
  memo->hide();
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, 'v');
    QTest::keyClick(dialog, '5');
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QTimer::singleShot(0, [this] { NichtHaengen(); });
  bediener.Antworten.push_back(TBediener::Antwort::Ja);
  EXPECT_EQ(memo->exec(), QDialog::Rejected);
  // One changed cell gives the singular form of the question.
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Das eingegebene Ergebnis verwerfen?"});
  EXPECT_EQ(blatt.Zelle(1, 2), "V5");  // the caller reloads the pool to drop edits

  QTimer::singleShot(0, [this] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_EQ(dialog, memo.get());
    // Right steps from (1, 2) to (2, 1); D2 there completes the pool so that OK can accept it.
    EXPECT_FALSE(memo->ButtOk->isEnabled());  // each opening starts afresh
    QTest::keyClick(dialog, Qt::Key_Right);
    QTest::keyClick(dialog, 'd');
    QTest::keyClick(dialog, '2');
    QTest::mouseClick(memo->ButtOk, Qt::LeftButton);
  });
  QTimer::singleShot(0, [this] { NichtHaengen(); });
  EXPECT_EQ(memo->exec(), QDialog::Accepted);
  EXPECT_EQ(blatt.Zelle(2, 1), "D2");
}
