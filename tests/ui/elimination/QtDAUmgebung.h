#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <map>
#include <set>
#include <string>

#include "model/state/DAGefecht.h"
#include "support/QtAbwarten.h"
#include "support/QtHauptfenster.h"
#include "ui/elimination/TFDA.h"
#include "ui/elimination/TFEingabeFeld.h"
#include "ui/elimination/TFFin.h"
#include "ui/elimination/TFGefechtSpalte.h"
#include "ui/passes/TFAufAb.h"

// A competition of one pool pass whose final ranking is stored: the fencer of
// rank r has the ID 100 + r and the start number r. The promotion through the
// ranking view builds the direct elimination, as the office does it.
struct TDAUmgebung {
  THauptfensterUmgebung u;

  static std::string Id(int rang) { return std::to_string(100 + rang); }

  // "DirektA" and "HLauf" of a bracket variant.
  static std::string DASchluessel(int daArt) {
    static const std::map<int, std::string> schluessel = {
        {2, "DirektA=1\r\n"},          {3, "DirektA=1\r\nHLauf=1\r\n"}, {4, "DirektA=2\r\n"},
        {5, "DirektA=2\r\nHLauf=1\r\n"}, {6, "DirektA=3\r\n"},          {7, "DirektA=3\r\nHLauf=1\r\n"},
        {8, "DirektA=3\r\nHLauf=2\r\n"}, {9, "DirektA=4\r\n"},          {10, "DirektA=5\r\n"}};
    return schluessel.at(daArt);
  }
  // Files of the ranked pass; `weitere` adds lines to "Wettbewerb.txt".
  void Vorbereiten(int daArt, int anzahl, const std::string& weitere = "TiDA=10\r\n") {
    std::string teilnehmer;
    for (int r = 1; r <= anzahl; ++r)
      teilnehmer += Id(r) + "," + std::to_string(r) + ",Name" + std::to_string(r) + ",Vor,1,,0,\" \",1,1," +
                    std::to_string(r) + "\r\n";
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", teilnehmer);
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                       "Status=117\r\nARunden=1\r\nDurchg1=" + std::to_string(anzahl) + "|" + std::to_string(anzahl) +
                           "\r\n" + DASchluessel(daArt) + weitere);
    // Pools of eight; the better the rank, the better the difference.
    std::string runden;
    for (int r = 1; r <= anzahl; ++r) {
      runden += "\"" + Id(r) + "=  V5V5D2|7|3|" + std::to_string(60 - r) + "|10|" + std::to_string(50 - r) + "|429|/" +
                std::to_string(r) + "\"";
      runden += r % 8 == 0 || r == anzahl ? "\r\n" : ",";
    }
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", runden);
  }
  // Starts the program on the ranking and promotes into the direct elimination.
  TFDA& Aufsteigen() {
    TFComp& f = u.Starten();
    EXPECT_EQ(f.AktiveSicht(), Teil<TFAufAb>(f));
    QTest::mouseClick(Teil<TFAufAb>(f)->ButtSetzen, Qt::LeftButton);
    u.Abarbeiten();
    EXPECT_EQ(f.AktiveSicht(), Teil<TFDA>(f));
    return DA();
  }
  TFDA& DA() { return *Teil<TFDA>(*u.Fenster); }
  TFFin& Fin() { return *Teil<TFFin>(*u.Fenster); }
  TZustand& Z() { return u.Z(); }

  TDAGefecht Gefecht(int n) { return Z().DAListe.Gefecht(n); }
  std::string DADatei() { return u.Ordner.Lesen("Turnier/Wettbewerb1/DA.txt"); }
  // The bout line as "DA.txt" holds it on disk.
  std::string DateiZeile(int n) {
    const std::string datei = DADatei();
    const std::string key = "\r\n" + std::to_string(n) + "=";
    size_t anfang = ("\r\n" + datei).find(key);
    if (anfang == std::string::npos) return {};
    size_t ende = datei.find("\r\n", anfang);
    return datei.substr(anfang + key.size() - 2, ende - anfang - key.size() + 2);
  }

  static QPoint Mitte(QListWidget* liste, int zeile) { return liste->visualItemRect(liste->item(zeile)).center(); }
  static void Klick(QListWidget* liste, int zeile, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(liste->viewport(), knopf, {}, Mitte(liste, zeile));
  }
  // A click through the window, as the pointer lands: whatever lies on top of the row takes it.
  static void FensterKlick(QListWidget* liste, int zeile) {
    QWidget* fenster = liste->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
                      liste->viewport()->mapTo(fenster, Mitte(liste, zeile)));
  }
  static void DoppelKlick(QListWidget* liste, int zeile) {
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, Mitte(liste, zeile));
  }
  static QStringList Texte(QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i) texte << liste->item(i)->text();
    return texte;
  }
  // "V" or "D" and the touches on the keypad.
  static void Tippen(TFBaumSicht& sicht, char buchstabe, int treffer) {
    QTest::mouseClick(buchstabe == 'V' ? sicht.PanEing->SpeedV : sicht.PanEing->SpeedD, Qt::LeftButton);
    QTest::mouseClick(sicht.PanEing->TrefferKnoepfe[size_t(treffer)], Qt::LeftButton);
  }
  // Starts an entry on the first result of the column (a double click works
  // in both views), simulates it and confirms.
  void Simulieren(TFBaumSicht& sicht, TFGefechtSpalte* spalte) {
    sicht.SimulationsPause = 0;
    if (!sicht.Zufall) sicht.Zufall = [zug = 0](int bis) mutable { return zug++ % (bis + 1); };
    DoppelKlick(spalte->ListE, 0);
    ASSERT_EQ(sicht.AktiveSpalte(), spalte);
    u.Bediener.Antworten.push_back(TBediener::Antwort::Ok);
    QTest::mouseClick(sicht.PanEing->ButtSimul, Qt::LeftButton);
    ASSERT_TRUE(Abwarten([&sicht] { return !sicht.Simuliert(); }));
    ASSERT_TRUE(sicht.PanEing->ButtOk->isEnabled());
    QTest::mouseClick(sicht.PanEing->ButtOk, Qt::LeftButton);
  }
  // Lime pixels of the check mark above the left end of the button of a letter.
  int Haken(char buchstabe) {
    const QImage bild = DA().Image1->pixmap().toImage();
    const qreal dpr = bild.devicePixelRatio();
    const QRect knopf = DA().Knopf(buchstabe)->geometry();
    int lime = 0;
    for (int y = knopf.y() - 14; y < knopf.y(); ++y)
      for (int x = knopf.x() - 3; x < knopf.x() + 11; ++x) {
        const QColor c = bild.pixelColor(int(x * dpr), int(y * dpr));
        if (c.alpha() > 200 && c.green() > 200 && c.red() < 80 && c.blue() < 80) ++lime;
      }
    return lime;
  }
  // Simulates the shown tableau of the DA view, part by part and column by column.
  void TableauSimulieren(char buchstabe) {
    TFDA& da = DA();
    ASSERT_TRUE(da.Knopf(buchstabe)->isVisibleTo(&da)) << buchstabe;
    QTest::mouseClick(da.Knopf(buchstabe), Qt::LeftButton);
    ASSERT_EQ(da.AktTableau(), u.Fenster->Baum().Position(buchstabe));
    for (int teil = 0; teil < da.Teile(); ++teil) {
      if (da.Teile() > 1) QTest::mouseClick(da.TeilKnoepfe[size_t(teil)], Qt::LeftButton);
      ASSERT_EQ(da.AktTeil(), teil);
      const bool zwei = da.ZweiSpalten();
      Simulieren(da, da.Spalte1);
      if (zwei) Simulieren(da, da.Spalte2);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
  }
  // Simulates ready tableaux column by column until "FINALE" is offered or
  // `hoechstens` tableaux are done.
  void DASpielen(int hoechstens = 99) {
    TFDA& da = DA();
    int gespielt = 0;
    // Each round completes at least one tableau, so a bracket that stops filling cannot hang.
    for (int runde = 0; runde < TDABaum::MaxTableaus && !da.Knopf('H')->isVisibleTo(&da); ++runde)
      for (int k = 1; k < u.Fenster->Baum().VariantenZeilen(); ++k) {
        const char b = u.Fenster->Baum().Tableau(k).Buchstabe;
        if (k == 0 || !da.Knopf(b)->isVisibleTo(&da) || u.Fenster->Baum().Tableau(k).Komplett) continue;
        if (gespielt++ == hoechstens) return;
        TableauSimulieren(b);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
      }
    ASSERT_TRUE(da.Knopf('H')->isVisibleTo(&da));
    for (int k = 1; k < u.Fenster->Baum().VariantenZeilen(); ++k)
      EXPECT_TRUE(u.Fenster->Baum().Tableau(k).Komplett) << k;
  }
  // At 1024×768 and at 1600×1000, the keypad opened on any shown column of
  // the view stays in the work area and covers no bout column, its result
  // list least of all, nor the hint line.
  void TastenfeldFrei(TFBaumSicht& sicht) {
    for (const QSize groesse : {QSize(1024, 768), QSize(1600, 1000)}) {
      u.Fenster->resize(groesse);
      u.Abarbeiten();
      ASSERT_EQ(u.Fenster->size(), groesse);
      for (TFGefechtSpalte* aktiv : sicht.Spalten()) {
        if (!aktiv->isVisibleTo(&sicht)) continue;
        SCOPED_TRACE(aktiv->objectName().toStdString() + " " + std::to_string(groesse.width()));
        Klick(aktiv->ListE, 0);
        ASSERT_EQ(sicht.AktiveSpalte(), aktiv);
        const QRect feld = sicht.PanEing->geometry();
        EXPECT_TRUE(QRect(0, 0, sicht.PanButt->x(), sicht.height()).contains(feld)) << feld.x() << "," << feld.y();
        EXPECT_TRUE(sicht.LabHinweis->isVisibleTo(&sicht));
        EXPECT_FALSE(feld.intersects(sicht.LabHinweis->geometry()));
        for (TFGefechtSpalte* s : sicht.Spalten()) {
          if (!s->isVisibleTo(&sicht)) continue;
          EXPECT_FALSE(feld.intersects(QRect(s->ListE->mapTo(&sicht, QPoint()), s->ListE->size())))
              << s->objectName().toStdString();
          EXPECT_FALSE(feld.intersects(s->geometry())) << s->objectName().toStdString();
        }
        QTest::keyClick(aktiv->ListE, Qt::Key_Escape);
        EXPECT_FALSE(sicht.LabHinweis->isVisibleTo(&sicht));
      }
    }
  }
  // Simulates the final panels `ab` to `bis`.
  void FinaleSpielen(int ab = 1, int bis = 4) {
    TFFin& fin = Fin();
    for (int a = ab; a <= bis; ++a) {
      ASSERT_TRUE(fin.Panel(a)->isVisibleTo(&fin)) << a;
      Simulieren(fin, fin.Panel(a));
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
  }
};
