#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "support/QtHauptfenster.h"
#include "support/QtModalSkript.h"
#include "ui/exchange/TFExport.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

// The settings of a competition in its first pass: the export button asks for
// gender, category and date, stores them and writes the file chosen.
TEST(ExportKnopf, TheDialogStoresItsSettingsAndWritesTheFile) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nWaffe=2\r\nARunden=1\r\nDurchg1=2|2\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt",
                     "1,1,Alt,Anna,1,,0,\" \",1,\" \",0\r\n2,2,Neu,Nora,1,,0,\" \",1,\" \",0\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", "1=,2=\r\n");
  TFComp& f = u.Starten();
  QTabBar* tabs = Reiter(f);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  u.Abarbeiten();
  ASSERT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
  TFExport* dialog = Teil<TFWAllgemein>(f)->Export;
  const std::string ziel = (u.Ordner.Pfad() / "ergebnis.xml").string();
  dialog->DateiWahl = [ziel] { return QString::fromStdString(ziel); };

  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog&) {
    dialog->ComboGeschlecht->setCurrentIndex(1);
    dialog->EditKategorie->setText("J");
    dialog->EditDatum->setText("24.12.2026");
    QTest::mouseClick(dialog->ButtOK, Qt::LeftButton);
  });
  QTest::mouseClick(Teil<TFWAllgemein>(f)->ButtExport, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_TRUE(skript.Fertig());
  EXPECT_EQ(u.Bediener.Meldungen, std::vector<std::string>{});
  const std::string xml = u.Ordner.Lesen("ergebnis.xml");
  EXPECT_NE(xml.find("Arme=\"S\""), std::string::npos);
  EXPECT_NE(xml.find("Sexe=\"F\""), std::string::npos);
  EXPECT_NE(xml.find("Categorie=\"J\""), std::string::npos);
  EXPECT_NE(xml.find("<TourDePoules"), std::string::npos);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Datum=24.12.2026\r\n"), std::string::npos);
}

}  // namespace
