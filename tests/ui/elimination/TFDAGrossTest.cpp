#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "QtDAUmgebung.h"
#include "model/elimination/DABaum.h"
#include "model/elimination/DAVarianten.h"

namespace {

struct DAGross : TDAUmgebung, ::testing::Test {
  void Bildschirm(QSize groesse = QSize(1024, 768)) {
    u.Fenster->resize(groesse);
    u.Abarbeiten();
    ASSERT_EQ(u.Fenster->size(), groesse);
  }
  static QRect In(QWidget* w, QWidget* bezug) { return QRect(w->mapTo(bezug, QPoint()), w->size()); }
  // The picture, every tableau button and every command of the side panel
  // inside the window and apart; the columns and the part line apart from
  // each other and from the panel, above the hint line.
  void LagePruefen() {
    TFDA& da = DA();
    const QRect sicht = da.rect();
    const QRect bild = In(da.Image1, &da);
    EXPECT_TRUE(In(da.PanButt, &da).contains(bild));
    std::vector<std::pair<std::string, QRect>> teile;
    for (const auto& kasten : da.BildPlan().Kaesten) {
      QPushButton* knopf = da.Knopf(kasten.Buchstabe);
      if (!knopf->isVisibleTo(&da)) continue;
      EXPECT_TRUE(bild.contains(In(knopf, &da))) << kasten.Buchstabe;
      teile.emplace_back(std::string("Tableau ") + kasten.Buchstabe, In(knopf, &da));
    }
    // Room for one more command above "DA verwerfen".
    EXPECT_GE(da.ButtRetour->y() - da.ButtAlleZettel->geometry().bottom(), 2 * da.ButtAlleZettel->height());
    for (QPushButton* befehl : {da.ButtEingang, da.Button2, da.ButtAlleZettel, da.ButtRetour}) {
      EXPECT_FALSE(In(befehl, &da).intersects(bild)) << befehl->objectName().toStdString();
      teile.emplace_back(befehl->objectName().toStdString(), In(befehl, &da));
    }
    const int unten = da.height() - da.LabHinweis->height();
    std::vector<std::pair<std::string, QRect>> arbeit;
    for (QWidget* w : std::initializer_list<QWidget*>{da.Spalte1, da.Spalte2, da.PanTeile})
      if (w->isVisibleTo(&da)) arbeit.emplace_back(w->objectName().toStdString(), In(w, &da));
    for (const auto& [name, r] : arbeit) {
      EXPECT_TRUE(QRect(0, 0, da.PanButt->x(), unten).contains(r)) << name;
      teile.emplace_back(name, r);
    }
    for (size_t i = 0; i < teile.size(); ++i) {
      EXPECT_TRUE(sicht.contains(teile[i].second)) << teile[i].first;
      for (size_t j = i + 1; j < teile.size(); ++j)
        EXPECT_FALSE(teile[i].second.intersects(teile[j].second)) << teile[i].first << " / " << teile[j].first;
    }
  }
  QString ErsteNummer() { return DA().Spalte1->ListG->item(0)->text(); }
};

struct DA256 : DAGross, ::testing::WithParamInterface<int> {};

}  // namespace

// Part by part with the keys: the table of 256 in eight parts of 16 bouts;
// the last part's typed results go into the file and on into "M".
TEST_P(DA256, EveryPartIsReachedByKeysAndTheLastOnesResultsGoOn) {
  const int anzahl = GetParam();
  Vorbereiten(10, anzahl);
  TFDA& da = Aufsteigen();
  Bildschirm();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(da.PanCap->text(), "256-er DA ohne Hoffnungslauf");
  ASSERT_EQ(da.Teile(), 8);
  EXPECT_EQ(da.AktTeil(), 0);
  EXPECT_TRUE(da.ZweiSpalten());
  EXPECT_EQ(da.LabTeil->text(), "Teil 1 von 8, Gefechte 1–16");
  EXPECT_EQ(da.LabZiel->text(), "Sieger → Tableau M, Gefechte 129–136");
  EXPECT_EQ(da.Knopf('L')->toolTip(), "Runde der letzten 256");
  LagePruefen();
  const auto vorher = u.Daten();

  QListWidget* liste = da.Spalte1->ListE;
  liste->setFocus();
  for (int teil = 1; teil <= 8; ++teil) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    const int erwartet = std::min(teil, 7);  // the last part stays
    ASSERT_EQ(da.AktTeil(), erwartet);
    EXPECT_EQ(ErsteNummer(), QString::number(16 * erwartet + 1));
    EXPECT_EQ(da.Spalte2->ListG->item(7)->text(), QString::number(16 * erwartet + 16));
    EXPECT_TRUE(da.TeilKnoepfe[size_t(erwartet)]->isChecked());
  }
  EXPECT_EQ(da.LabTeil->text(), "Teil 8 von 8, Gefechte 113–128");
  EXPECT_EQ(da.LabZiel->text(), "Sieger → Tableau M, Gefechte 185–192");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(da.AktTeil(), 6);
  LagePruefen();
  da.grab();
  // Turning the parts and painting them writes nothing.
  EXPECT_EQ(u.Daten(), vorher);

  for (int teil = 0; teil < 7; ++teil) {
    QTest::mouseClick(da.TeilKnoepfe[size_t(teil)], Qt::LeftButton);
    Simulieren(da, da.Spalte1);
    Simulieren(da, da.Spalte2);
    ASSERT_FALSE(HasFatalFailure());
  }
  QTest::mouseClick(da.TeilKnoepfe[7], Qt::LeftButton);
  Simulieren(da, da.Spalte1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(da.Knopf('M')->isVisibleTo(&da));

  // The last column by keys, the fencer beating a bye or else fencer 1;
  // leaving the part half typed asks first.
  liste = da.Spalte2->ListE;
  std::vector<std::string> tasten;
  for (int gefecht = 0; gefecht < 8; ++gefecht) {
    const bool zweiterSiegt = da.Spalte2->Fechter(2 * gefecht) == "0";
    tasten.push_back(zweiterSiegt ? "D0" : "V10");
    tasten.push_back(zweiterSiegt ? "V10" : "D0");
  }
  const std::string sieger = da.Spalte2->Fechter(tasten[14] == "V10" ? 14 : 15);
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Return);
  ASSERT_TRUE(da.Eingabe().Laeuft());
  QTest::keyClicks(liste, QString::fromStdString(tasten[0]));
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
  EXPECT_EQ(da.AktTeil(), 7);
  ASSERT_TRUE(da.Eingabe().Laeuft());
  ASSERT_EQ(QApplication::focusWidget(), liste);
  for (size_t i = 1; i < tasten.size(); ++i) QTest::keyClicks(liste, QString::fromStdString(tasten[i]));
  QTest::keyClick(liste, Qt::Key_Return);
  EXPECT_FALSE(da.Eingabe().Laeuft());
  EXPECT_EQ(DateiZeile(128), da.Spalte2->Fechter(14) + "|" + da.Spalte2->Fechter(15) + "|" +
                                (tasten[14] == "V10" ? "V10|D00|" : "D00|V10|"));
  // The winner goes on into bout 192, the last of "M".
  EXPECT_TRUE(u.Fenster->Baum().Tableau(1).Komplett);
  EXPECT_EQ(Gefecht(192).Fechter2, sieger);
  EXPECT_TRUE(da.Knopf('M')->isVisibleTo(&da));
  EXPECT_EQ(da.AktTeil(), 7);

  // Alt+Right to the next ready tableau and back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(da.AktTableau(), u.Fenster->Baum().Position('M'));
  EXPECT_EQ(da.Teile(), 4);
  EXPECT_EQ(da.AktTeil(), 0);
  EXPECT_EQ(ErsteNummer(), "129");
  EXPECT_EQ(da.LabZiel->text(), "Sieger → Tableau N, Gefechte 193–200");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);  // "N" is not ready
  EXPECT_EQ(da.AktTableau(), u.Fenster->Baum().Position('M'));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(da.AktTableau(), 1);
  LagePruefen();
  TastenfeldFrei(da);
}

INSTANTIATE_TEST_SUITE_P(Teilnehmer, DA256, ::testing::Values(256, 150));

// Sixty-four with repechage down to the last eight: eleven tableaux, each
// button appearing when its tableau is ready, and ticked when complete.
TEST_F(DAGross, SixtyFourWithRepechageShowsAllElevenTableaux) {
  Vorbereiten(7, 64);
  TFDA& da = Aufsteigen();
  Bildschirm();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(da.PanCap->text(), "64-er DA mit Hoffnungslauf");
  ASSERT_EQ(da.BildPlan().Kaesten.size(), 11u);
  LagePruefen();
  const TDABaum& baum = u.Fenster->Baum();
  auto knoepfePruefen = [&] {
    for (const TDAZeile& zeile : DAVariante(7))
      EXPECT_EQ(da.Knopf(zeile.Buchstabe)->isVisibleTo(&da), baum.Tableau(baum.Position(zeile.Buchstabe)).Bereit)
          << zeile.Buchstabe;
  };
  for (int runde = 0; runde < TDABaum::MaxTableaus && !da.Knopf('H')->isVisibleTo(&da); ++runde) {
    knoepfePruefen();
    DASpielen(1);
    ASSERT_FALSE(HasFatalFailure());
  }
  knoepfePruefen();
  for (const TDAZeile& zeile : DAVariante(7)) {
    EXPECT_TRUE(da.Knopf(zeile.Buchstabe)->isVisibleTo(&da)) << zeile.Buchstabe;
    if (zeile.Buchstabe != 'H') {
      EXPECT_GT(Haken(zeile.Buchstabe), 10) << zeile.Buchstabe;
    }
  }
  EXPECT_EQ(da.Knopf('O')->text(), "Tableau O");
  EXPECT_EQ(da.Knopf('O')->toolTip(), "Hoffnungslauf, 1. Runde");
  LagePruefen();
}
