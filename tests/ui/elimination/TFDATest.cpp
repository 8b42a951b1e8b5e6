/*
 * Tests the direct-elimination view TFDA through real clicks and keys on the window that
 * TDAUmgebung builds. They cover result entry in the bout columns, refused pairs, moving between
 * bouts, simulation, corrections that clear later tableaux, printing, discarding and the locking
 * of settings. Each test writes a ranked pool pass with Vorbereiten, promotes it with Aufsteigen,
 * then checks widgets, the scripted operator's questions and beeps, and the bout lines of DA.txt
 * on disk. Answers are queued in u.Bediener.Antworten before the action that asks for them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <functional>

#include "QtDAUmgebung.h"
#include "model/lesen/Lesemodell.h"
#include "support/QtAbwarten.h"
#include "support/QtKurzPruefung.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

struct DASicht : TDAUmgebung, ::testing::Test {
  // Collects the letters A to H whose tableau button is visible within the view; isVisibleTo does
  // not depend on the window itself being shown.
  std::vector<char> SichtbareKnoepfe() {
    std::vector<char> sichtbar;
    for (char b = 'A'; b <= 'H'; ++b)
      if (DA().Knopf(b)->isVisibleTo(&DA())) sichtbar.push_back(b);
    return sichtbar;
  }
};

// Zahlen(1, 8) gives "1" to "8"; when von > bis the list is empty.
QStringList Zahlen(int von, int bis) {
  QStringList zahlen;
  for (int n = von; n <= bis; ++n) zahlen << QString::number(n);
  return zahlen;
}

}  // namespace

TEST_F(DASicht, TableauAOf32InTwoColumnsAndOkWritesOnlyTheEditedColumn) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  // Vorbereiten stored status 117; promotion has raised it to 200.
  EXPECT_EQ(Z().WettPara.Status, 200);
  EXPECT_EQ(da.LabTreffer->text(), "Gefechte auf 10 Treffer");
  EXPECT_EQ(da.PanCap->text(), "32-er DA mit Hoffnungslauf");
  // The side panel grows to its caption, which is shown whole.
  EXPECT_LE(da.PanCap->fontMetrics().horizontalAdvance(da.PanCap->text()), da.PanCap->contentsRect().width());
  EXPECT_EQ(da.PanButt->width(), da.PanCap->width());
  EXPECT_EQ(da.PanButt->x(), da.PanCap->mapTo(&da, QPoint()).x());
  EXPECT_EQ(Z().DurchPara.AnzStarter, 32);
  ASSERT_TRUE(da.ZweiSpalten());
  EXPECT_EQ(Texte(da.Spalte1->ListG), Zahlen(1, 8));
  EXPECT_EQ(Texte(da.Spalte2->ListG), Zahlen(9, 16));
  EXPECT_EQ(da.Spalte1->Lab->text(), " Tableau A ");
  // IDs are 100 + rank, so the first bout pairs rank 1 with rank 32 and the second pairs rank 17
  // with rank 16.
  EXPECT_EQ(Texte(da.Spalte1->List).mid(0, 4), (QStringList{"101", "132", "117", "116"}));
  EXPECT_EQ(Texte(da.Spalte2->List).mid(0, 2), (QStringList{"103", "130"}));
  EXPECT_EQ(da.Spalte1->ListE->height(), 8 * 34);
  EXPECT_LT(da.Spalte1->x() + da.Spalte1->width(), da.Spalte2->x());
  EXPECT_LE(da.Spalte2->x() + da.Spalte2->width(), da.PanButt->x());
  EXPECT_EQ(SichtbareKnoepfe(), std::vector<char>{'A'});
  // TiDA=10 sets bouts to 10 touches, so only touch buttons 0 to 10 are enabled.
  for (int wert = 0; wert <= 15; ++wert)
    EXPECT_EQ(da.PanEing->TrefferKnoepfe[size_t(wert)]->isEnabledTo(da.PanEing), wert <= 10);
  EXPECT_FALSE(da.PanEing->isVisibleTo(&da));

  // A single click on the second column starts the entry there.
  Klick(da.Spalte2->ListE, 0);
  ASSERT_EQ(da.AktiveSpalte(), da.Spalte2);
  EXPECT_TRUE(da.PanEing->isVisibleTo(&da));
  // The keypad sits directly below the active column.
  EXPECT_EQ(da.PanEing->pos(), QPoint(da.Spalte2->x(), da.Spalte2->y() + da.Spalte2->height()));
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  Tippen(da, 'V', 10);
  // A complete "V10" moves the selection on to result 1.
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), 1);  // on to the next result, the partner's
  Tippen(da, 'D', 10);
  ASSERT_TRUE(da.PanEing->ButtOk->isEnabled());
  QTest::mouseClick(da.PanEing->ButtOk, Qt::LeftButton);
  EXPECT_FALSE(da.PanEing->isVisibleTo(&da));
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), -1);
  // On disk at once, and only the edited column in the result form.
  EXPECT_EQ(DateiZeile(9), "103|130|V10|D10|");
  EXPECT_EQ(DateiZeile(10), "119|114|||");
  EXPECT_EQ(DateiZeile(1), "101|132|");
  EXPECT_EQ(DateiZeile(8), "129|104|");
  EXPECT_EQ(Texte(da.Spalte2->ListE).mid(0, 2), (QStringList{"V10", "D10"}));
}

// Painting the fencers and their tooltips reads the participants: the one the
// operator chose stays chosen.
TEST_F(DASicht, PaintingTheFencersLeavesTheParticipantCursor) {
  Vorbereiten(2, 16);
  TFDA& da = Aufsteigen();
  // The participant of the first fencer; the last check expects it still to be the current
  // participant.
  TTeiln* gewaehlt = Z().SucheTeiln(da.Spalte1->Fechter(0));
  ASSERT_NE(gewaehlt, nullptr);
  const QStringList namen = GemalteTexte(*da.Spalte1->List);
  const TLeseZeile* zweiter = Lesemodell(Z()).Suche(da.Spalte1->Fechter(1));
  ASSERT_NE(zweiter, nullptr);
  EXPECT_TRUE(namen.contains(QString::fromStdString(zweiter->Name(TNamenForm::NameGross))))
      << namen.join("|").toStdString();
  // A point inside the text of row 1, so the tooltip asks for that fencer's data.
  Tooltip(*da.Spalte1->List, da.Spalte1->List->visualItemRect(da.Spalte1->List->item(1)).topLeft() + QPoint(60, 6));
  EXPECT_EQ(Z().AktTeiln, gewaehlt);
}

// A fencer without a start number shows none, not "0".
TEST_F(DASicht, AFencerWithoutStartNumberShowsNone) {
  Vorbereiten(2, 16);
  TFDA& da = Aufsteigen();
  // Only the first fencer loses its start number.
  for (const auto& t : Z().TeilnListe) t->SNR = t->ID == da.Spalte1->Fechter(0) ? 0 : t->SNR;
  Z().NeueFassung();
  const QStringList texte = GemalteTexte(*da.Spalte1->List);
  EXPECT_FALSE(texte.contains("0")) << texte.join("|").toStdString();
  // The second fencer's number is still painted, so the test proves that only the zero is left
  // out.
  EXPECT_TRUE(texte.contains(QString::number(Lesemodell(Z()).Zeile(da.Spalte1->Fechter(1)).SNR)));
}

TEST_F(DASicht, AnImpossiblePairIsRedWithItsReasonAndKeepsOkAway) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  struct TFall {
    char b1;
    int t1;
    char b2;
    int t2;
    std::string grund;  // empty: the pair is possible
  };
  // Equal touches are accepted. A winner with fewer touches than the loser is refused. So are two
  // V and two D.
  const TFall faelle[] = {
      {'V', 10, 'D', 10, ""},  // equal scores are accepted
      {'V', 5, 'D', 6, "Gefecht 1: der Sieger hat weniger Treffer als der Verlierer"},
      {'D', 3, 'V', 8, ""},
      {'V', 7, 'V', 3, "Gefecht 1: beide Fechter haben gewonnen (zweimal V)"},
      {'D', 0, 'D', 0, "Gefecht 1: beide Fechter haben verloren (zweimal D)"},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(std::string{f.b1} + std::to_string(f.t1) + " " + f.b2 + std::to_string(f.t2));
    // Each refused pair beeps exactly once, an accepted one not at all.
    const int pieps = u.Bediener.Pieps;
    Klick(da.Spalte1->ListE, 0);
    Tippen(da, f.b1, f.t1);
    Tippen(da, f.b2, f.t2);
    EXPECT_EQ(da.PanEing->ButtOk->isEnabled(), f.grund.empty());
    EXPECT_EQ(da.LabFehler->isVisibleTo(&da), !f.grund.empty());
    if (!f.grund.empty()) {
      EXPECT_EQ(da.LabFehler->text().toStdString(), f.grund);
    }
    EXPECT_EQ(u.Bediener.Pieps, pieps + (f.grund.empty() ? 0 : 1));
    // Moving on is never refused; the pair stays red and OK stays away.
    Klick(da.Spalte1->ListE, 2);
    EXPECT_EQ(da.Eingabe().Aktuell(), 2);
    EXPECT_EQ(da.PanEing->ButtOk->isEnabled(), f.grund.empty());
    // Probes pixel (1,1) of rows 0 and 1 in a grab of the viewport: red marks the refused pair.
    const QImage bild = da.Spalte1->ListE->viewport()->grab().toImage();
    for (int zeile : {0, 1}) {
      const QRect feld = da.Spalte1->ListE->visualItemRect(da.Spalte1->ListE->item(zeile));
      EXPECT_EQ(bild.pixelColor(feld.topLeft() + QPoint(1, 1)) == QColor(Qt::red), !f.grund.empty()) << zeile;
    }
    // Escape drops both typed results and the error line, so the next case starts clean.
    QTest::mouseClick(da.PanEing->ButtEsc, Qt::LeftButton);
    EXPECT_EQ(Texte(da.Spalte1->ListE).mid(0, 2), (QStringList{"", ""}));
    EXPECT_FALSE(da.LabFehler->isVisibleTo(&da));
    EXPECT_FALSE(da.Spalte1->Rot(0));
  }
  // A letter without touches stays one character long: not red, but OK
  // stays away, and Enter says why.
  Klick(da.Spalte1->ListE, 0);
  QTest::mouseClick(da.PanEing->SpeedV, Qt::LeftButton);
  EXPECT_TRUE(da.PanEing->SpeedV->isChecked());
  // A letter without touches is shown as "V" alone.
  EXPECT_EQ(da.Spalte1->ListE->item(0)->text(), "V");
  Klick(da.Spalte1->ListE, 1);
  Tippen(da, 'D', 3);
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  EXPECT_FALSE(da.LabFehler->isVisibleTo(&da));
  EXPECT_FALSE(da.Spalte1->Rot(0));
  Klick(da.Spalte1->ListE, 4);
  EXPECT_EQ(da.Eingabe().Aktuell(), 4);
  // Enter with bout 1 incomplete keeps the entry open and names the bout instead of storing.
  QTest::keyClick(da.Spalte1->ListE, Qt::Key_Return);
  EXPECT_TRUE(da.Eingabe().Laeuft());
  EXPECT_EQ(da.LabFehler->text(), "Gefecht 1: das Ergebnis ist nicht vollständig");
  // A touch button without a letter does nothing.
  QTest::mouseClick(da.PanEing->TrefferKnoepfe[4], Qt::LeftButton);
  EXPECT_EQ(da.Spalte1->ListE->item(4)->text(), "");
  QTest::keyClick(da.Spalte1->ListE, Qt::Key_Escape);
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(Texte(da.Spalte1->ListE).mid(0, 2), (QStringList{"", ""}));
  // Nothing from this test reached the file.
  EXPECT_EQ(DateiZeile(1), "101|132|");
}

TEST_F(DASicht, ASingleClickChoosesTheBoutInEitherColumnAndOkJudgesEveryTouchedBout) {
  Vorbereiten(5, 32, "TiDA=15\r\n");
  TFDA& da = Aufsteigen();
  // Bout 9, then a single click on bout 10 below it: each gets its own result.
  Klick(da.Spalte2->ListE, 0);
  ASSERT_EQ(da.AktiveSpalte(), da.Spalte2);
  // Touches are padded to two digits: "D7" shows as "D07".
  QTest::keyClicks(da.Spalte2->ListE, "V15D7");
  EXPECT_EQ(Texte(da.Spalte2->ListE).mid(0, 2), (QStringList{"V15", "D07"}));
  EXPECT_TRUE(da.PanEing->ButtOk->isEnabled());
  Klick(da.Spalte2->ListE, 2);
  EXPECT_EQ(da.Eingabe().Aktuell(), 2);
  QTest::keyClicks(da.Spalte2->ListE, "D10");
  // Bout 10 is only half typed: OK waits for it.
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  QTest::keyClicks(da.Spalte2->ListE, "V15");
  EXPECT_EQ(Texte(da.Spalte2->ListE).mid(0, 4), (QStringList{"V15", "D07", "D10", "V15"}));
  ASSERT_TRUE(da.PanEing->ButtOk->isEnabled());
  // A bout of the other column: the entry typed so far is offered first.
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  Klick(da.Spalte1->ListE, 0);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
  EXPECT_EQ(da.AktiveSpalte(), da.Spalte2);
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), -1);
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), 4);
  // Ja writes both typed bouts of column 2 and then opens the clicked bout 2 of column 1.
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  Klick(da.Spalte1->ListE, 2);
  EXPECT_EQ(DateiZeile(9), "103|130|V15|D07|");
  EXPECT_EQ(DateiZeile(10), "119|114|D10|V15|");
  ASSERT_EQ(da.AktiveSpalte(), da.Spalte1);
  EXPECT_EQ(da.Eingabe().Aktuell(), 2);
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), 2);
  // Nothing typed yet: the other column is taken without a question.
  const size_t fragen = u.Bediener.Fragen.size();
  Klick(da.Spalte2->ListE, 5);
  EXPECT_EQ(da.AktiveSpalte(), da.Spalte2);
  EXPECT_EQ(da.Eingabe().Aktuell(), 5);
  EXPECT_EQ(u.Bediener.Fragen.size(), fragen);
}

TEST_F(DASicht, KeysTypeResultsAndMoveFromBoutToBout) {
  Vorbereiten(4, 32, "TiDA=15\r\n");
  TFDA& da = Aufsteigen();
  QListWidget* liste = da.Spalte1->ListE;
  Klick(liste, 0);
  // "+" types V and "-" types D. Under TiDA=15 a lone 1 may still become 10 to 15, so it waits.
  QTest::keyClicks(liste, "+1");
  EXPECT_EQ(liste->item(0)->text(), "V1");  // waits for a second digit
  QTest::keyClicks(liste, "5-");
  EXPECT_EQ(liste->item(0)->text(), "V15");
  // After a complete V the partner's letter D is preselected.
  EXPECT_TRUE(da.PanEing->SpeedD->isChecked());
  QTest::keyClicks(liste, "9");
  EXPECT_EQ(liste->item(1)->text(), "D09");
  // As in the pool sheet, a complete result moves on to the next one: from
  // fencer 2 to fencer 1 of the next bout, never back to the partner.
  EXPECT_EQ(da.Eingabe().Aktuell(), 2);
  EXPECT_EQ(liste->currentRow(), 2);
  QTest::keyClick(liste, Qt::Key_Tab);
  EXPECT_EQ(da.Eingabe().Aktuell(), 4);
  QTest::keyClick(liste, Qt::Key_Down);
  EXPECT_EQ(da.Eingabe().Aktuell(), 6);
  QTest::keyClick(liste, Qt::Key_Up);
  EXPECT_EQ(da.Eingabe().Aktuell(), 4);
  QTest::keyClick(liste, Qt::Key_Left);
  EXPECT_EQ(da.Eingabe().Aktuell(), 2);
  // Lower-case letters work as well.
  QTest::keyClicks(liste, "d0");
  // The zero may be the start of "05": Enter makes it the touches, and the
  // half-typed bout keeps OK away and says so.
  QTest::keyClick(liste, Qt::Key_Return);
  EXPECT_EQ(liste->item(2)->text(), "D00");
  EXPECT_TRUE(da.Eingabe().Laeuft());
  EXPECT_EQ(da.LabFehler->text(), "Gefecht 2: das Ergebnis ist nicht vollständig");
  EXPECT_EQ(da.Eingabe().Aktuell(), 3);
  QTest::keyClicks(liste, "v12");
  EXPECT_FALSE(da.LabFehler->isVisibleTo(&da));
  EXPECT_EQ(da.Eingabe().Aktuell(), 4);
  // Enter with every touched bout complete writes bouts 1 and 2 and closes the entry.
  QTest::keyClick(liste, Qt::Key_Enter);
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(DateiZeile(1), "101|132|V15|D09|");
  EXPECT_EQ(DateiZeile(2), "117|116|D00|V12|");
}

// Keyboard only: Tab reaches a result list, Enter, Space or F2 opens its first
// bout, Escape closes the entry again, and Tab leaves a list with no entry open.
TEST_F(DASicht, WithoutTheMouseAKeyOpensTheColumnsFirstBout) {
  Vorbereiten(4, 32, "TiDA=15\r\n");
  TFDA& da = Aufsteigen();
  QListWidget* liste = da.Spalte1->ListE;
  for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Space, Qt::Key_F2}) {
    liste->setFocus();
    // With no entry open, Down selects no bout.
    QTest::keyClick(liste, Qt::Key_Down);  // moves nothing while no entry is open
    EXPECT_FALSE(da.Eingabe().Laeuft());
    QTest::keyClick(liste, taste);
    ASSERT_TRUE(da.Eingabe().Laeuft()) << taste;
    EXPECT_EQ(da.Eingabe().Aktuell(), 0);
    EXPECT_TRUE(da.PanEing->isVisibleTo(&da));
    QTest::keyClicks(liste, "+5");
    // Unlike the 1 above, a 5 is completed at once to "05".
    EXPECT_EQ(liste->item(0)->text(), "V05");
    QTest::keyClick(liste, Qt::Key_Escape);
    EXPECT_FALSE(da.Eingabe().Laeuft());
    EXPECT_EQ(liste->item(0)->text(), "");
  }
  liste->setFocus();
  // With no entry open, Tab leaves the list instead of moving between bouts.
  QTest::keyClick(liste, Qt::Key_Tab);
  EXPECT_FALSE(liste->hasFocus());
}

// "Abbrechen" on "Eingaben übernehmen?" stays in the entry, and the keys
// reach it again, whatever the click was that asked.
TEST_F(DASicht, AfterAbbrechenTheKeysGoOnInTheOpenEntry) {
  Vorbereiten(5, 32, "TiDA=15\r\n");
  TFDA& da = Aufsteigen();
  // Tableau A is simulated first so that button B is shown for the second way.
  TableauSimulieren('A');
  ASSERT_FALSE(HasFatalFailure());
  QTabBar* tabs = Reiter(*u.Fenster);
  // Three ways out of the entry: another column, another tableau's button and a main tab.
  const std::vector<std::pair<std::string, std::function<void()>>> wege = {
      {"andere Spalte", [&] { Klick(da.Spalte1->ListE, 2); }},
      {"Tableau-Knopf", [&] { QTest::mouseClick(da.Knopf('B'), Qt::LeftButton); }},
      {"Reiter", [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); }},
  };
  for (const auto& [weg, klick] : wege) {
    SCOPED_TRACE(weg);
    Klick(da.Spalte2->ListE, 0);
    // "D3" completes result 0, so result 1 is current.
    QTest::keyClicks(da.Spalte2->ListE, "D3");
    ASSERT_EQ(da.Eingabe().Aktuell(), 1);
    u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
    klick();
    // Handles pending events, because a tab click may act queued.
    u.Abarbeiten();
    EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
    ASSERT_EQ(da.AktiveSpalte(), da.Spalte2);
    // Focus returns to the result list, so keys reach the entry again.
    EXPECT_EQ(QApplication::focusWidget(), da.Spalte2->ListE);
    // Arrows, letters and digits go on where they left off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(da.Eingabe().Aktuell(), 2);
    QTest::keyClicks(QApplication::focusWidget(), "V12");
    EXPECT_EQ(da.Spalte2->ListE->item(2)->text(), "V12");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(da.Eingabe().Laeuft());
  }
  // Every queued answer has been used: each way asked exactly once.
  EXPECT_TRUE(u.Bediener.Antworten.empty());
  EXPECT_EQ(u.Fenster->AktiveSicht(), &da);
}

// While an entry is open a line at the foot says which keys it takes, and the
// keypad leaves every column free to be clicked.
TEST_F(DASicht, TheKeypadCoversNoColumnAndAHintNamesTheKeys) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  ASSERT_TRUE(da.ZweiSpalten());
  EXPECT_FALSE(da.LabHinweis->isVisibleTo(&da));
  Klick(da.Spalte1->ListE, 0);
  EXPECT_EQ(da.LabHinweis->text(),
            "V/D und Treffer tippen · Tab/Pfeile: nächstes Gefecht · Enter: bestätigen · Esc: abbrechen · "
            "Alt+←/→: Tableau");
  QTest::keyClick(da.Spalte1->ListE, Qt::Key_Escape);
  TastenfeldFrei(da);
}

TEST_F(DASicht, AByeCannotBeatAFencer) {
  Vorbereiten(4, 14);
  TFDA& da = Aufsteigen();
  // Fourteen fencers in a bracket of 32: rank 1 meets a bye, shown as "0".
  ASSERT_EQ(Texte(da.Spalte1->List).mid(0, 2), (QStringList{"101", "0"}));
  Klick(da.Spalte1->ListE, 0);
  // The bye's bout stands decided (V10/D00): D00 first makes two D, then the bye wins.
  Tippen(da, 'D', 0);
  Tippen(da, 'V', 5);
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  // Two beeps: one for the two D, one for the bye beating a fencer.
  EXPECT_EQ(u.Bediener.Pieps, 2);
  EXPECT_TRUE(da.Spalte1->Rot(1));
  EXPECT_EQ(da.LabFehler->text(), "Gefecht 1: ein Freilos kann nicht gegen einen Fechter gewinnen");
  // The other way round the bout is done.
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'V', 5);
  Tippen(da, 'D', 0);
  EXPECT_TRUE(da.PanEing->ButtOk->isEnabled());
  EXPECT_FALSE(da.Spalte1->Rot(1));
  EXPECT_FALSE(da.LabFehler->isVisibleTo(&da));
}

TEST_F(DASicht, RightButtonChoosesTheResultUnderThePointerAndEnterConfirms) {
  Vorbereiten(4, 32);
  TFDA& da = Aufsteigen();
  ASSERT_EQ(da.Spalte1->GewaehltesErgebnis(), -1);
  // A right click starts the entry on the row under the pointer.
  Klick(da.Spalte1->ListE, 3, Qt::RightButton);
  ASSERT_TRUE(da.Eingabe().Laeuft());
  EXPECT_EQ(da.Eingabe().Aktuell(), 3);
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), 3);
  // A complete D4 moves on to result 4; the right click on row 2 goes back for the partner's V10.
  Tippen(da, 'D', 4);
  EXPECT_EQ(da.Eingabe().Aktuell(), 4);
  Klick(da.Spalte1->ListE, 2, Qt::RightButton);
  Tippen(da, 'V', 10);
  QTest::keyClick(da.Spalte1->ListE, Qt::Key_Return);
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(DateiZeile(2), "117|116|V10|D04|");
}

TEST_F(DASicht, TheLastResultOfAShowsBAndDAndTicksA) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  EXPECT_EQ(Haken('A'), 0);
  Simulieren(da, da.Spalte1);
  // After column 1, A is not yet complete; after column 2 it is, and B and D appear.
  EXPECT_FALSE(u.Fenster->Baum().Tableau(1).Komplett);
  EXPECT_EQ(SichtbareKnoepfe(), std::vector<char>{'A'});
  Simulieren(da, da.Spalte2);
  EXPECT_TRUE(u.Fenster->Baum().Tableau(1).Komplett);
  EXPECT_EQ(SichtbareKnoepfe(), (std::vector<char>{'A', 'B', 'D'}));
  EXPECT_GT(Haken('A'), 10);
  EXPECT_EQ(Haken('B'), 0);
  EXPECT_EQ(Haken('D'), 0);
  // The view stays on "A"; "B" shows its eight bouts in one column.
  EXPECT_EQ(da.AktTableau(), 1);
  QTest::mouseClick(da.Knopf('B'), Qt::LeftButton);
  EXPECT_FALSE(da.ZweiSpalten());
  EXPECT_FALSE(da.Spalte2->isVisibleTo(&da));
  EXPECT_EQ(Texte(da.Spalte1->ListG), Zahlen(25, 32));
  EXPECT_EQ(da.Spalte1->Lab->text(), " Tableau B ");
  // A single column is centred in the room left of the side panel.
  EXPECT_EQ(da.Spalte1->x(), (da.PanButt->x() - TFEingabeFeld::Breite) / 2);
}

TEST_F(DASicht, ACorrectionKeepsWhatItDoesNotChangeAndAsksBeforeItClearsResults) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  // After A, B and D are simulated, tableau E is ready.
  for (char b : {'A', 'B', 'D'}) {
    TableauSimulieren(b);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_TRUE(da.Knopf('E')->isVisibleTo(&da));
  const TDAGefecht vorher = Gefecht(1);
  const bool ersterGewann = vorher.Ergebnis1.Buchstabe == 'V';
  // Enters bout 1 with the given winner, 10 touches to the winner, then clicks OK.
  auto bout1 = [&](bool ersterSiegt, int verliererTreffer) {
    Klick(da.Spalte1->ListE, 0);
    ASSERT_TRUE(da.Eingabe().Laeuft());
    Tippen(da, ersterSiegt ? 'V' : 'D', ersterSiegt ? 10 : verliererTreffer);
    Tippen(da, ersterSiegt ? 'D' : 'V', ersterSiegt ? verliererTreffer : 10);
    QTest::mouseClick(da.PanEing->ButtOk, Qt::LeftButton);
  };

  // New touches, the same winner: no question, and B and D keep every result.
  QTest::mouseClick(da.Knopf('A'), Qt::LeftButton);
  const std::string datei = DADatei();
  const size_t gefragt = u.Bediener.Fragen.size();
  bout1(ersterGewann, 9);
  EXPECT_EQ(u.Bediener.Fragen.size(), gefragt);
  EXPECT_EQ(DateiZeile(1), vorher.Fechter1 + "|" + vorher.Fechter2 + (ersterGewann ? "|V10|D09|" : "|D09|V10|"));
  const std::string nachTreffern = DADatei();
  // Everything from bout 2 on is unchanged byte for byte.
  EXPECT_EQ(nachTreffern.substr(nachTreffern.find("\r\n2=")), datei.substr(datei.find("\r\n2=")));
  EXPECT_EQ(SichtbareKnoepfe(), (std::vector<char>{'A', 'B', 'C', 'D', 'E'}));

  // Another winner: the operator learns first what goes, and cancel keeps it.
  const size_t fragen = u.Bediener.Fragen.size();
  // Abbruch on the warning leaves the file as it was and puts the stored result back into the
  // list.
  u.Bediener.Antworten = {TBediener::Antwort::Abbruch};
  bout1(!ersterGewann, 3);
  ASSERT_EQ(u.Bediener.Fragen.size(), fragen + 1);
  // The warning lists, per tableau, how many results would be cleared.
  EXPECT_EQ(u.Bediener.Fragen.back(),
            "Tableau D (Hoffnungslauf, 1. Runde): 1 Ergebnis, Tableau B (Runde der letzten 16): 1 Ergebnis werden "
            "gelöscht");
  EXPECT_EQ(DADatei(), nachTreffern);
  EXPECT_EQ(Texte(da.Spalte1->ListE)[0], QString::fromStdString(DAErgebnisText(Gefecht(1).Ergebnis1)));
  EXPECT_EQ(SichtbareKnoepfe(), (std::vector<char>{'A', 'B', 'C', 'D', 'E'}));

  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  bout1(!ersterGewann, 3);
  const std::string neuerSieger = ersterGewann ? vorher.Fechter2 : vorher.Fechter1;
  const std::string neuerVerlierer = ersterGewann ? vorher.Fechter1 : vorher.Fechter2;
  // The one bout each of B and D that receives another fencer is refilled without a result ...
  EXPECT_EQ(Gefecht(25).Fechter1, neuerSieger);
  EXPECT_EQ(Gefecht(17).Fechter1, neuerVerlierer);
  for (int n : {17, 25}) EXPECT_FALSE(Gefecht(n).Ergebnis1.Vorhanden()) << n;
  for (int n : {18, 24, 26, 32}) EXPECT_TRUE(Gefecht(n).Entschieden()) << n;
  // ... and E, which they feed, is cleared.
  for (int n = 33; n <= 40; ++n) EXPECT_EQ(DateiZeile(n), "|") << n;
  // Button E is hidden again, and B loses its tick.
  EXPECT_EQ(SichtbareKnoepfe(), (std::vector<char>{'A', 'B', 'D'}));
  EXPECT_GT(Haken('A'), 10);
  EXPECT_EQ(Haken('B'), 0);
}

TEST_F(DASicht, SimulatedWinnersScoreSixToTheTouchesOfTheBout) {
  Vorbereiten(4, 32);
  TFDA& da = Aufsteigen();
  da.SimulationsPause = 0;
  Klick(da.Spalte1->ListE, 0);
  // Abbruch on the simulation question leaves all 16 results empty.
  u.Bediener.Antworten = {TBediener::Antwort::Abbruch};
  QTest::mouseClick(da.PanEing->ButtSimul, Qt::LeftButton);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Alle Ergebnisse werden zufällig gesetzt.");
  EXPECT_EQ(Texte(da.Spalte1->ListE), QStringList(16, ""));
  // The list fills bout by bout on a timer; the click returns after the first.
  da.SimulationsPause = 5;
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  QTest::mouseClick(da.PanEing->ButtSimul, Qt::LeftButton);
  EXPECT_TRUE(da.Simuliert());
  EXPECT_NE(Texte(da.Spalte1->ListE)[0], "");
  EXPECT_EQ(Texte(da.Spalte1->ListE)[15], "");
  // Cancelling now would act on a half-filled list: it is not taken.
  QTest::mouseClick(da.PanEing->ButtEsc, Qt::LeftButton);
  EXPECT_TRUE(da.Eingabe().Laeuft());
  ASSERT_TRUE(Abwarten([&da] { return !da.Simuliert(); }));
  EXPECT_FALSE(Texte(da.Spalte1->ListE).contains(""));
  da.SimulationsPause = 0;
  // Five runs with the default draw: each winner gets 6 to 10 touches, each loser no more than the
  // winner.
  for (int lauf = 0; lauf < 5; ++lauf) {
    u.Bediener.Antworten = {TBediener::Antwort::Ok};
    QTest::mouseClick(da.PanEing->ButtSimul, Qt::LeftButton);
    ASSERT_TRUE(Abwarten([&da] { return !da.Simuliert(); }));
    EXPECT_TRUE(da.PanEing->ButtOk->isEnabled());
    const QStringList e = Texte(da.Spalte1->ListE);
    for (int i = 0; i < 16; i += 2) {
      const QString& sieger = e[i].startsWith('V') ? e[i] : e[i + 1];
      const QString& verlierer = e[i].startsWith('V') ? e[i + 1] : e[i];
      ASSERT_TRUE(sieger.startsWith('V') && verlierer.startsWith('D')) << e.join(' ').toStdString();
      EXPECT_GE(sieger.mid(1).toInt(), 6);
      EXPECT_LE(sieger.mid(1).toInt(), 10);
      EXPECT_LE(verlierer.mid(1).toInt(), sieger.mid(1).toInt());
    }
  }
  // Nothing is stored before the operator confirms.
  EXPECT_EQ(DateiZeile(1), "101|132|");
}

TEST_F(DASicht, ASimulationStopsWhenItsEntryIsEndedMeanwhile) {
  Vorbereiten(4, 32);
  TFDA& da = Aufsteigen();
  const std::string datei = DADatei();
  int ziehungen = 0;
  da.SimulationsPause = 0;
  // Counts the draws and always returns 0.
  da.Zufall = [&ziehungen](int) {
    ++ziehungen;
    return 0;
  };
  Klick(da.Spalte1->ListE, 0);
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  // The program is closed while the first bout is on the screen.
  QTimer::singleShot(0, u.Fenster.get(), [this] { u.Fenster->close(); });
  QTest::mouseClick(da.PanEing->ButtSimul, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_FALSE(da.Simuliert());
  // Three draws for one bout, then the simulation stops.
  EXPECT_EQ(ziehungen, 3);  // one bout: winner, loser, which fencer
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(Texte(da.Spalte1->ListE), QStringList(16, ""));
  EXPECT_EQ(DADatei(), datei);
}

TEST_F(DASicht, DiscardingReturnsToTheRankingAndLeavesDAtxtAlone) {
  Vorbereiten(4, 32);
  TFDA& da = Aufsteigen();
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'V', 10);
  Tippen(da, 'D', 1);
  QTest::mouseClick(da.PanEing->ButtOk, Qt::LeftButton);
  const std::string datei = DADatei();
  ASSERT_EQ(DateiZeile(1), "101|132|V10|D01|");

  // A half-typed second bout is open when the discard is asked for.
  Klick(da.Spalte1->ListE, 2);
  Tippen(da, 'V', 9);
  u.Bediener.Antworten = {TBediener::Antwort::Abbruch};
  QTest::mouseClick(da.ButtRetour, Qt::LeftButton);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Der gesamte Direktausscheid wird verworfen.");
  // Abort only cancels the entry.
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(da.Spalte1->ListE->item(2)->text(), "");
  u.Abarbeiten();
  EXPECT_EQ(Z().WettPara.Status, 200);
  EXPECT_EQ(u.Fenster->AktiveSicht(), Teil<TFDA>(*u.Fenster));

  // Ok discards: back to the ranking at status 117, and DASpeichern reports false, so the file
  // stays as it was even after closing.
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  QTest::mouseClick(da.ButtRetour, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Fenster->AktiveSicht(), Teil<TFAufAb>(*u.Fenster));
  // The ranking of the pass is final again.
  EXPECT_EQ(Z().WettPara.Status, 117);
  EXPECT_FALSE(u.Fenster->Baum().DASpeichern());
  u.Fenster->close();
  EXPECT_EQ(DADatei(), datei);
}

TEST_F(DASicht, WithoutItsFileTheViewStaysEmptyAndUsable) {
  // Status 200 without a DA.txt: one message naming the file, no columns or buttons, yet a picture
  // is drawn and printing still works.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=200\r\nARunden=1\r\nDirektA=2\r\n");
  TFComp& f = u.Starten();
  ASSERT_EQ(f.AktiveSicht(), Teil<TFDA>(f));
  TFDA& da = DA();
  ASSERT_EQ(u.Bediener.Meldungen.size(), 1u);
  EXPECT_NE(u.Bediener.Meldungen[0].find("DA.txt"), std::string::npos);
  EXPECT_FALSE(da.Spalte1->isVisibleTo(&da));
  EXPECT_FALSE(da.Spalte2->isVisibleTo(&da));
  EXPECT_TRUE(SichtbareKnoepfe().empty());
  EXPECT_FALSE(da.Image1->pixmap().isNull());
  QTest::mouseClick(da.Button2, Qt::LeftButton);
  EXPECT_EQ(u.Druck.Titel, std::vector<std::string>{"Gefechtszettel"});
  EXPECT_EQ(u.Druck.Auftraege.back().Dokument, TDokument::Gefechtszettel);
  EXPECT_EQ(u.Druck.Auftraege.back().Nummer, da.AktTableau());
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  QTest::mouseClick(da.ButtRetour, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(f.AktiveSicht(), Teil<TFAufAb>(f));
  // Discarding here leaves no DA.txt behind.
  EXPECT_FALSE(u.Ordner.Existiert("Turnier/Wettbewerb1/DA.txt"));
}

TEST_F(DASicht, ToTheSeedingListAndToTheFinal) {
  Vorbereiten(2, 16);
  TFDA& da = Aufsteigen();
  EXPECT_EQ(da.PanCap->text(), "16-er DA ohne Hoffnungslauf");
  // Sixteen fencers without repechage start at tableau B.
  EXPECT_EQ(SichtbareKnoepfe(), std::vector<char>{'B'});
  // ButtEingang opens the seeding list at status 201; ButtTableus returns to the view.
  QTest::mouseClick(da.ButtEingang, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(Z().WettPara.Status, 201);
  ASSERT_EQ(u.Fenster->AktiveSicht(), Teil<TFAufAb>(*u.Fenster));
  auto& aufAb = *Teil<TFAufAb>(*u.Fenster);
  EXPECT_EQ(aufAb.LabTitel->text(), "Setzliste Direktausscheid");
  EXPECT_EQ(aufAb.ListBoxTeiln->count(), 16);
  QTest::mouseClick(aufAb.ButtTableus, Qt::LeftButton);
  u.Abarbeiten();
  ASSERT_EQ(u.Fenster->AktiveSicht(), Teil<TFDA>(*u.Fenster));

  TableauSimulieren('B');
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(SichtbareKnoepfe(), (std::vector<char>{'B', 'H'}));
  // The "H" button leads to the final at status 300.
  QTest::mouseClick(da.Knopf('H'), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(Z().WettPara.Status, 300);
  EXPECT_EQ(u.Fenster->AktiveSicht(), Teil<TFFin>(*u.Fenster));
  EXPECT_EQ(Arbeitsbereich(*u.Fenster)->currentWidget()->objectName(), "Finale");
}

TEST_F(DASicht, SwitchingTableauTabOrCompetitionInTheMiddleOfAnEntryAsks) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  TFComp& f = *u.Fenster;
  TableauSimulieren('A');
  ASSERT_FALSE(HasFatalFailure());
  QTest::mouseClick(da.Knopf('B'), Qt::LeftButton);
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'V', 10);
  // Abbrechen stays in the entry; Nein drops it and shows the other tableau.
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  QTest::mouseClick(da.Knopf('D'), Qt::LeftButton);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
  EXPECT_EQ(da.AktTableau(), u.Fenster->Baum().Position('B'));
  EXPECT_TRUE(da.Eingabe().Laeuft());
  EXPECT_EQ(da.Spalte1->ListE->item(0)->text(), "V10");
  u.Bediener.Antworten = {TBediener::Antwort::Nein};
  QTest::mouseClick(da.Knopf('D'), Qt::LeftButton);
  EXPECT_EQ(da.AktTableau(), u.Fenster->Baum().Position('D'));
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(DateiZeile(25).find("V10"), std::string::npos);

  QTabBar* tabs = Reiter(f);
  auto reiter = [&](int index) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    u.Abarbeiten();
  };
  // The bout number of the first row of D's column; the tab and competition steps below address
  // their lines through it.
  const int bout = da.Spalte1->GefechtNummer(0);
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'V', 10);
  Tippen(da, 'D', 4);
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  reiter(1);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
  // Tab 2 is the DA view's; it stays current after Abbrechen.
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(f.AktiveSicht(), &da);
  EXPECT_EQ(Texte(da.Spalte1->ListE).mid(0, 2), (QStringList{"V10", "D04"}));
  // Ja confirms, as OK does.
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  reiter(1);
  EXPECT_NE(DateiZeile(bout).find("|V10|D04|"), std::string::npos) << DateiZeile(bout);
  EXPECT_NE(f.AktiveSicht(), &da);
  reiter(2);
  ASSERT_EQ(f.AktiveSicht(), &da);

  QTest::mouseClick(da.Knopf('D'), Qt::LeftButton);
  Klick(da.Spalte1->ListE, 2);
  Tippen(da, 'V', 10);
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  // Abbrechen keeps competition 1 and the open entry; Nein switches to competition 2 and drops it.
  QTest::mouseClick(WettKnopf(f, 2), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(Z().WettNr, 1);
  EXPECT_TRUE(WettKnopf(f, 1)->isChecked());
  EXPECT_TRUE(da.Eingabe().Laeuft());
  u.Bediener.Antworten = {TBediener::Antwort::Nein};
  QTest::mouseClick(WettKnopf(f, 2), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(Z().WettNr, 2);
  // The V10 was typed on row 2, which belongs to the next bout.
  EXPECT_EQ(DateiZeile(bout + 1).find("V10"), std::string::npos);
  EXPECT_TRUE(u.Bediener.Antworten.empty());
}

TEST_F(DASicht, TheDASettingsAreLockedFromTheBracketsCreationUntilItIsDiscarded) {
  Vorbereiten(5, 20, "TiDA=10\r\nPlatz3=1\r\n");
  TFDA& da = Aufsteigen();
  TFWAllgemein& einstellungen = *Teil<TFWAllgemein>(*u.Fenster);
  // For each of the four DA settings, whether it is disabled.
  auto gesperrt = [&] {
    std::vector<bool> aus;
    for (QWidget* w : std::initializer_list<QWidget*>{einstellungen.AnzDa->button(0), einstellungen.SpinDA,
                                                      einstellungen.Check2, einstellungen.Check3})
      aus.push_back(!w->isEnabled());
    return aus;
  };
  u.Fenster->SofortAnfordern(NavAllgemein);
  ASSERT_EQ(u.Fenster->AktiveSicht(), &einstellungen);
  EXPECT_EQ(gesperrt(), std::vector<bool>(4, true));
  // Clicks on the locked settings change nothing that is stored.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{einstellungen.AnzDa->button(0),
                                                                    einstellungen.Check2, einstellungen.Check3})
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  QTest::keyClick(einstellungen.SpinDA, Qt::Key_Up);
  u.Fenster->SofortAnfordern(NavAktuell);
  ASSERT_EQ(u.Fenster->AktiveSicht(), &da);
  // Wettbewerb.txt still holds the DA settings of the bracket, and DAArt is still 5.
  const std::string datei = u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt");
  for (const char* zeile : {"DirektA=2\r\n", "TiDA=10\r\n", "HLauf=1\r\n", "Platz3=1\r\n"})
    EXPECT_NE(datei.find(zeile), std::string::npos) << zeile;
  EXPECT_EQ(Z().WettPara.DAArt, 5);

  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  QTest::mouseClick(da.ButtRetour, Qt::LeftButton);
  u.Abarbeiten();
  u.Fenster->SofortAnfordern(NavAllgemein);
  // After discarding, all four settings are enabled again.
  EXPECT_EQ(gesperrt(), std::vector<bool>(4, false));
}

TEST_F(DASicht, AByeBoutIsDecidedAsTypedAndTheEverydayPrintLeavesItOut) {
  Vorbereiten(4, 14);
  TFDA& da = Aufsteigen();
  const std::string kampflos = DateiZeile(1);
  // Stored at promotion as a decided bout: the fencer V10, the bye D00.
  EXPECT_EQ(kampflos, "101|0|V10|D00|");
  EXPECT_EQ(Texte(da.Spalte1->ListE).mid(0, 2), (QStringList{"V10", "D00"}));
  // Fourteen in a bracket of 32: byes decide all of A, and B is ready at once.
  EXPECT_TRUE(da.Knopf('B')->isVisibleTo(&da));
  // The office typing the bye's result stores the very same line.
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'V', 10);
  Tippen(da, 'D', 0);
  QTest::mouseClick(da.PanEing->ButtOk, Qt::LeftButton);
  EXPECT_EQ(DateiZeile(1), kampflos);
  // Button2 prints one bout sheet and ButtAlleZettel prints all of them; both are titled
  // "Gefechtszettel".
  QTest::mouseClick(da.Button2, Qt::LeftButton);
  QTest::mouseClick(da.ButtAlleZettel, Qt::LeftButton);
  ASSERT_EQ(u.Druck.Auftraege.size(), 2u);
  EXPECT_EQ(u.Druck.Titel, std::vector<std::string>(2, "Gefechtszettel"));
  EXPECT_EQ(u.Druck.Auftraege[0].Dokument, TDokument::Gefechtszettel);
  EXPECT_EQ(u.Druck.Auftraege[1].Dokument, TDokument::AlleZettel);
  EXPECT_EQ(u.Druck.Auftraege[1].Nummer, da.AktTableau());
}

TEST_F(DASicht, TheTableauButtonPrintsTheBracketOfTheTableauOnShow) {
  Vorbereiten(4, 14);
  TFDA& da = Aufsteigen();
  // Found by object name, since the fixture offers no member for it.
  auto* knopf = da.findChild<QPushButton*>("ButtTableau");
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->text(), "Tableau drucken");
  QTest::mouseClick(da.Knopf('B'), Qt::LeftButton);
  QTest::mouseClick(knopf, Qt::LeftButton);
  ASSERT_EQ(u.Druck.Auftraege.size(), 1u);
  EXPECT_EQ(u.Druck.Titel[0], "Tableau");
  EXPECT_EQ(u.Druck.Auftraege[0].Dokument, TDokument::DATableau);
  // The number is the position of the shown tableau B.
  EXPECT_EQ(u.Druck.Auftraege[0].Nummer, 2);
}
