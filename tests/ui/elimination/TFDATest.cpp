#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

#include "QtDAUmgebung.h"
#include "ui/elimination/QtBaumBild.h"

namespace {

struct DASicht : TDAUmgebung, ::testing::Test {
  // Lime pixels of the check mark above the button of a letter.
  int Haken(char buchstabe) {
    const QImage bild = DA().Image1->pixmap().toImage();
    const qreal dpr = bild.devicePixelRatio();
    int lime = 0;
    for (int y = DAKnopfOben(buchstabe) - 14; y < DAKnopfOben(buchstabe); ++y)
      for (int x = 32; x < 46; ++x) {
        const QColor c = bild.pixelColor(int(x * dpr), int(y * dpr));
        if (c.alpha() > 200 && c.green() > 200 && c.red() < 80 && c.blue() < 80) ++lime;
      }
    return lime;
  }
  std::vector<char> SichtbareKnoepfe() {
    std::vector<char> sichtbar;
    for (char b = 'A'; b <= 'H'; ++b)
      if (DA().Knopf(b)->isVisibleTo(&DA())) sichtbar.push_back(b);
    return sichtbar;
  }
};

QStringList Zahlen(int von, int bis) {
  QStringList zahlen;
  for (int n = von; n <= bis; ++n) zahlen << QString::number(n);
  return zahlen;
}

}  // namespace

TEST_F(DASicht, TableauAOf32InTwoColumnsAndOkWritesOnlyTheEditedColumn) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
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
  EXPECT_EQ(Texte(da.Spalte1->List).mid(0, 4), (QStringList{"101", "132", "117", "116"}));
  EXPECT_EQ(Texte(da.Spalte2->List).mid(0, 2), (QStringList{"103", "130"}));
  EXPECT_EQ(da.Spalte1->ListE->height(), 8 * 34);
  EXPECT_LT(da.Spalte1->x() + da.Spalte1->width(), da.Spalte2->x());
  EXPECT_LE(da.Spalte2->x() + da.Spalte2->width(), da.PanButt->x());
  EXPECT_EQ(SichtbareKnoepfe(), std::vector<char>{'A'});
  for (int wert = 0; wert <= 15; ++wert)
    EXPECT_EQ(da.PanEing->TrefferKnoepfe[size_t(wert)]->isEnabledTo(da.PanEing), wert <= 10);
  EXPECT_FALSE(da.PanEing->isVisibleTo(&da));

  // A single click on the second column only moves its highlight; a double click starts.
  Klick(da.Spalte2->ListE, 0);
  EXPECT_EQ(da.AktiveSpalte(), nullptr);
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), 0);
  DoppelKlick(da.Spalte2->ListE, 0);
  ASSERT_EQ(da.AktiveSpalte(), da.Spalte2);
  EXPECT_TRUE(da.PanEing->isVisibleTo(&da));
  EXPECT_EQ(da.PanEing->pos(), QPoint(da.Spalte2->x(), da.Spalte2->y() + da.Spalte2->height()));
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  Tippen(da, 'V', 10);
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), 1);  // on to the partner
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

TEST_F(DASicht, APairIsConfirmedOrLeftOnlyWhenItIsValid) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  struct TFall {
    char b1;
    int t1;
    char b2;
    int t2;
    bool gueltig;
  };
  const TFall faelle[] = {
      {'V', 10, 'D', 10, true},  // equal scores are accepted
      {'V', 5, 'D', 6, false},   // the winner with fewer touches
      {'D', 3, 'V', 8, true},   {'V', 7, 'V', 3, false}, {'D', 0, 'D', 0, false},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(std::string{f.b1} + std::to_string(f.t1) + " " + f.b2 + std::to_string(f.t2));
    Klick(da.Spalte1->ListE, 0);
    Tippen(da, f.b1, f.t1);
    Tippen(da, f.b2, f.t2);
    EXPECT_EQ(da.PanEing->ButtOk->isEnabled(), f.gueltig);
    Klick(da.Spalte1->ListE, 2);
    EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), f.gueltig ? 2 : 0);
    EXPECT_EQ(da.Eingabe().Aktuell(), f.gueltig ? 2 : 0);
    QTest::mouseClick(da.PanEing->ButtEsc, Qt::LeftButton);
    EXPECT_EQ(Texte(da.Spalte1->ListE).mid(0, 2), (QStringList{"", ""}));
  }
  // A letter without touches stays one character long.
  Klick(da.Spalte1->ListE, 0);
  QTest::mouseClick(da.PanEing->SpeedV, Qt::LeftButton);
  EXPECT_TRUE(da.PanEing->SpeedV->isChecked());
  EXPECT_EQ(da.Spalte1->ListE->item(0)->text(), "V");
  Klick(da.Spalte1->ListE, 1);
  Tippen(da, 'D', 3);
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  Klick(da.Spalte1->ListE, 4);
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), 0);
  // A touch button without a letter does nothing.
  QTest::mouseClick(da.PanEing->TrefferKnoepfe[4], Qt::LeftButton);
  EXPECT_EQ(da.Spalte1->ListE->item(0)->text(), "V");
  // While the entry runs in one column, a single click on the other only moves
  // its highlight, and a double click there is turned away.
  Klick(da.Spalte2->ListE, 0);
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), 0);
  EXPECT_EQ(da.AktiveSpalte(), da.Spalte1);
  DoppelKlick(da.Spalte2->ListE, 0);
  EXPECT_EQ(da.Spalte2->GewaehltesErgebnis(), -1);
  EXPECT_EQ(da.AktiveSpalte(), da.Spalte1);
  QTest::keyClick(da.Spalte1->ListE, Qt::Key_Escape);
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(Texte(da.Spalte1->ListE).mid(0, 2), (QStringList{"", ""}));
  EXPECT_EQ(DateiZeile(1), "101|132|");
}

TEST_F(DASicht, AByeCannotBeatAFencer) {
  Vorbereiten(4, 14);
  TFDA& da = Aufsteigen();
  ASSERT_EQ(Texte(da.Spalte1->List).mid(0, 2), (QStringList{"101", "0"}));
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'D', 0);
  Tippen(da, 'V', 5);
  EXPECT_FALSE(da.PanEing->ButtOk->isEnabled());
  EXPECT_EQ(u.Bediener.Pieps, 1);
  Klick(da.Spalte1->ListE, 2);
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), 0);
  // The other way round the bout is done.
  Klick(da.Spalte1->ListE, 0);
  Tippen(da, 'V', 5);
  Tippen(da, 'D', 0);
  EXPECT_TRUE(da.PanEing->ButtOk->isEnabled());
}

TEST_F(DASicht, RightButtonChoosesTheResultUnderThePointerAndEnterConfirms) {
  Vorbereiten(4, 32);
  TFDA& da = Aufsteigen();
  ASSERT_EQ(da.Spalte1->GewaehltesErgebnis(), -1);
  Klick(da.Spalte1->ListE, 3, Qt::RightButton);
  ASSERT_TRUE(da.Eingabe().Laeuft());
  EXPECT_EQ(da.Eingabe().Aktuell(), 3);
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), 3);
  Tippen(da, 'D', 4);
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
  EXPECT_EQ(da.Spalte1->x(), (da.PanButt->x() - TFEingabeFeld::Breite) / 2);
}

TEST_F(DASicht, AChangeInAUsedTableauAsksFirstThenRefillsAndClearsItsDependents) {
  Vorbereiten(5, 32);
  TFDA& da = Aufsteigen();
  for (char b : {'A', 'B', 'D'}) {
    TableauSimulieren(b);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_TRUE(da.Knopf('E')->isVisibleTo(&da));
  QTest::mouseClick(da.Knopf('A'), Qt::LeftButton);
  u.Bediener.Antworten = {TBediener::Antwort::Abbruch};
  Klick(da.Spalte1->ListE, 0);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingabe setzt abhängige Tableaus neu!");
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_FALSE(da.PanEing->isVisibleTo(&da));
  EXPECT_EQ(da.Spalte1->GewaehltesErgebnis(), -1);

  const TDAGefecht vorher = Gefecht(1);
  const bool ersterGewann = vorher.Ergebnis1[0] == 'V';
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  Klick(da.Spalte1->ListE, 0);
  ASSERT_TRUE(da.Eingabe().Laeuft());
  Tippen(da, ersterGewann ? 'D' : 'V', ersterGewann ? 2 : 10);
  Tippen(da, ersterGewann ? 'V' : 'D', ersterGewann ? 10 : 2);
  QTest::mouseClick(da.PanEing->ButtOk, Qt::LeftButton);

  const std::string neuerSieger = ersterGewann ? vorher.Fechter2 : vorher.Fechter1;
  const std::string neuerVerlierer = ersterGewann ? vorher.Fechter1 : vorher.Fechter2;
  // The direct dependents are filled afresh, without their results ...
  EXPECT_EQ(Gefecht(25).Fechter1, neuerSieger);
  EXPECT_EQ(Gefecht(17).Fechter1, neuerVerlierer);
  for (int n : {17, 25}) EXPECT_EQ(Gefecht(n).Ergebnis1, "") << n;
  // ... and what they fed is cleared.
  for (int n = 33; n <= 40; ++n) EXPECT_EQ(DateiZeile(n), "|") << n;
  EXPECT_EQ(SichtbareKnoepfe(), (std::vector<char>{'A', 'B', 'D'}));
  EXPECT_GT(Haken('A'), 10);
  EXPECT_EQ(Haken('B'), 0);
}

TEST_F(DASicht, SimulatedWinnersScoreSixToTheTouchesOfTheBout) {
  Vorbereiten(4, 32);
  TFDA& da = Aufsteigen();
  da.SimulationsPause = 0;
  Klick(da.Spalte1->ListE, 0);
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
  ASSERT_TRUE(QTest::qWaitFor([&da] { return !da.Simuliert(); }));
  EXPECT_FALSE(Texte(da.Spalte1->ListE).contains(""));
  da.SimulationsPause = 0;
  for (int lauf = 0; lauf < 5; ++lauf) {
    u.Bediener.Antworten = {TBediener::Antwort::Ok};
    QTest::mouseClick(da.PanEing->ButtSimul, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&da] { return !da.Simuliert(); }));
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
  EXPECT_FALSE(u.Ordner.Existiert("Turnier/Wettbewerb1/DA.txt"));
}

TEST_F(DASicht, ToTheSeedingListAndToTheFinal) {
  Vorbereiten(2, 16);
  TFDA& da = Aufsteigen();
  EXPECT_EQ(da.PanCap->text(), "16-er DA ohne Hoffnungslauf");
  EXPECT_EQ(SichtbareKnoepfe(), std::vector<char>{'B'});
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
  QTest::mouseClick(da.Knopf('H'), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(Z().WettPara.Status, 300);
  EXPECT_EQ(u.Fenster->AktiveSicht(), Teil<TFFin>(*u.Fenster));
  EXPECT_EQ(Arbeitsbereich(*u.Fenster)->currentWidget()->objectName(), "Finale");
}
