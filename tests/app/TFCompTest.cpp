/*
 * Starts the main window in an empty folder. The test expects a message for each of the two
 * missing name lists, nine competition folders with matching button captions, default captions for
 * the tournament labels, the program title, the first competition chosen, the general settings
 * view shown, and two tabs with "Meldungen" second.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "app/TFInplaceEdit.h"
#include "app/TFWAllgemein.h"
#include "support/QtHauptfenster.h"

TEST(Hauptfenster, FirstStartInAnEmptyFolder) {
  THauptfensterUmgebung u(false);
  TFComp& f = u.Starten();
  EXPECT_EQ(u.Bediener.Meldungen, (std::vector<std::string>{"Nationen.txt konnte nicht gelesen werden",
                                                             "Vereine.txt konnte nicht gelesen werden"}));
  // WettButtons is indexed from 1 here, so competition k has button k.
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
