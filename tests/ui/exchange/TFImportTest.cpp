/*
 * Tests the participant import from the participant list of competition 1. The fixture writes the
 * competition settings, starts the main window, finds the import dialog by its object name,
 * replaces its file chooser with a lambda that returns the given path, and opens the list's tab.
 * Klicken presses the list's import button and processes events; the preview dialog's steps are
 * queued beforehand with TModalSkript. The tests cover the preview text, importing and cancelling,
 * a file without a recognisable header, and the button hidden once the competition has started.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <filesystem>

#include "support/QtHauptfenster.h"
#include "support/QtModalSkript.h"
#include "ui/exchange/TFImport.h"
#include "ui/participants/TFTeiln.h"

namespace {

namespace fs = std::filesystem;

// TIRELO_FIXTURES comes from the build; the first test expects 157 participants in this file.
const fs::path Melun = fs::path(TIRELO_FIXTURES) / "austausch" / "melun_2009.xml";

// The participant list of competition 1 with its import dialog, choosing
// the file the test gives.
struct ImportKnopf : ::testing::Test {
  THauptfensterUmgebung u;
  TFTeiln* liste = nullptr;
  TFImport* dialog = nullptr;

  void Starten(const std::string& wettbewerb, const fs::path& datei) {
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", wettbewerb);
    TFComp& f = u.Starten();
    liste = Teil<TFTeiln>(f);
    dialog = f.findChild<TFImport*>("TFImport");
    ASSERT_NE(dialog, nullptr);
    // The path is captured by value, so the chooser still has it after Starten returns.
    dialog->DateiWahl = [datei] { return QString::fromStdString(datei.string()); };
    QTabBar* tabs = Reiter(f);
    // Tab 1 holds the participant list.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    u.Abarbeiten();
    ASSERT_EQ(Arbeitsbereich(f)->currentWidget(), liste);
  }
  void Klicken() {
    QTest::mouseClick(liste->ButtImport, Qt::LeftButton);
    u.Abarbeiten();
  }
  size_t Zeilen() {
    std::string datei = u.Ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt");
    // Counts line ends; each participant line ends in one, so this is the number of participants
    // in the file.
    return size_t(std::count(datei.begin(), datei.end(), '\n'));
  }
};

TEST_F(ImportKnopf, ThePreviewShowsWhatWillBeAddedAndJaImportsIntoTheList) {
  // Status=0 means registration is still open, which is when the import button is shown.
  Starten("Status=0\r\n", Melun);
  ASSERT_TRUE(liste->ButtImport->isVisible());
  EXPECT_EQ(liste->ButtImport->text(), "Importieren…");
  QString vorschau;
  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog&) {
    vorschau = dialog->Vorschau->toPlainText();
    QTest::mouseClick(dialog->ButtJa, Qt::LeftButton);
  });
  Klicken();
  EXPECT_TRUE(skript.Fertig());
  EXPECT_TRUE(vorschau.startsWith("157 Teilnehmer werden hinzugefügt, 0 schon gemeldete übersprungen"))
      << vorschau.toStdString();
  // Each participant by name, with where he comes from and his ranking.
  EXPECT_TRUE(vorschau.contains("Werden hinzugefügt:\n  Zeile 1: ANASTASSIOU, Leo (FRA, ANTONY), RL 141\n"))
      << vorschau.toStdString();
  EXPECT_EQ(liste->ListBoxTeiln->count(), 157);
  // The import writes the participant file as well as filling the view.
  EXPECT_EQ(Zeilen(), 157u);

  // The same file again: nothing to add, so "Ja" is not offered.
  bool jaAktiv = true;
  // The second run finds every participant already registered, so the Ja button is disabled and
  // Abbrechen closes the dialog.
  skript.Dann([&](QDialog&) {
    jaAktiv = dialog->ButtJa->isEnabled();
    QTest::mouseClick(dialog->ButtAbbrechen, Qt::LeftButton);
  });
  Klicken();
  EXPECT_FALSE(jaAktiv);
  EXPECT_EQ(liste->ListBoxTeiln->count(), 157);
}

// A full list of 999 with faults among them: the faults come first, the
// whole list scrolls, and the dialog fits a 1024×768 screen.
TEST_F(ImportKnopf, ALongListScrollsAndNamesRefusedSkippedAndDroppedEntries) {
  std::string csv = "Nachname;Vorname;Land;Ranglistenplatz\n";
  for (int i = 1; i <= 999; ++i)
    csv += "Fechter" + std::to_string(i) + ";Max;GER;" + (i == 5 ? "-3" : std::to_string(i)) + "\n";
  csv += ";Ohne;GER;1\nFechter7;Max;GER;7\nSpaet;Sam;GER;1200\n";
  u.Ordner.Schreiben("meldungen.csv", csv);
  Starten("Status=0\r\n", u.Ordner.Pfad() / "meldungen.csv");
  QString vorschau;
  QSize groesse;
  int scrollMax = 0;
  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog& d) {
    vorschau = dialog->Vorschau->toPlainText();
    groesse = d.frameGeometry().size();
    scrollMax = dialog->Vorschau->verticalScrollBar()->maximum();
    QTest::mouseClick(dialog->ButtAbbrechen, Qt::LeftButton);
  });
  Klicken();
  EXPECT_LE(groesse.width(), 1024);
  // 40 pixels of the height are left for a task bar.
  EXPECT_LE(groesse.height(), 768 - 40);  // a task bar
  // A maximum above 900 shows that the preview lists each entry on its own line instead of
  // summarising them.
  EXPECT_GT(scrollMax, 900) << "one line per entry";
  const std::string text = vorschau.toStdString();
  for (const char* zeile : {"999 Teilnehmer werden hinzugefügt, 1 schon gemeldete übersprungen, 2 Zeilen abgelehnt.",
                            "  Zeile 1001: Name fehlt\n", "  Zeile 1003: mehr als 999 Teilnehmer im Wettbewerb\n",
                            "  Zeile 1002: Fechter7, Max (GER) – schon gemeldet\n",
                            "  Zeile 6: Fechter5, Max – Ranglistenplatz „-3“ (erlaubt 1 bis 999) verworfen\n", "  Zeile 1000: Fechter999, Max (GER), RL 999\n"})
    EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
  // The refused lines come before the list of additions.
  EXPECT_LT(text.find("Abgelehnt"), text.find("Werden hinzugefügt")) << "what needs a look comes first";
}

TEST_F(ImportKnopf, AbbrechenChangesNothing) {
  Starten("Status=0\r\n", Melun);
  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog&) { QTest::mouseClick(dialog->ButtAbbrechen, Qt::LeftButton); });
  Klicken();
  EXPECT_EQ(skript.Gezeigt(), 1);
  // Cancelling after the one showing leaves the view empty and writes no participant file.
  EXPECT_EQ(liste->ListBoxTeiln->count(), 0);
  EXPECT_FALSE(u.Ordner.Existiert("Turnier/Wettbewerb1/Teilnehmer.txt"));
}

TEST_F(ImportKnopf, ABadFileIsReportedWithoutTheDialog) {
  // No surname column, so the header is not recognised; a message is shown and the dialog never
  // opens.
  u.Ordner.Schreiben("kaputt.csv", "Vorname;Nation\nHans;GER\n");
  Starten("Status=0\r\n", u.Ordner.Pfad() / "kaputt.csv");
  TModalSkript skript(*dialog);
  Klicken();
  EXPECT_EQ(skript.Gezeigt(), 0);
  ASSERT_EQ(u.Bediener.Meldungen.size(), 1u);
  EXPECT_NE(u.Bediener.Meldungen[0].find("keine erkennbare Kopfzeile"), std::string::npos);
}

TEST_F(ImportKnopf, AfterTheStartTheButtonIsGone) {
  // After the start, Status=100, the import button is hidden.
  Starten("Status=100\r\nARunden=1\r\nDurchg1=2|2\r\n", Melun);
  EXPECT_FALSE(liste->ButtImport->isVisible());
}

}  // namespace
