/*
 * Drives the export dialog of the general page through the main-window test environment.
 * ExportDialog writes one competition with two participants and one pool round, starts the
 * program, opens the first tab and returns the page's export dialog. Each test replaces the
 * dialog's file chooser with a lambda and queues the dialog's steps with TModalSkript before
 * Exportieren clicks the button, because the dialog only opens during that click. The checks then
 * read the operator's messages and the files in the temporary folder.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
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

// The settings of a competition in its first pass with its export dialog.
TFExport* ExportDialog(THauptfensterUmgebung& u, const std::string& turnier = {}) {
  // The tournament file is written only when a test passes one; the second test needs its name and
  // place line for the proposed file name and date.
  if (!turnier.empty()) u.Ordner.Schreiben("Turnier/Turnier.txt", turnier);
  // Status=100 is the value the seeding writes in the participant-list tests, so the competition
  // counts as started and the export has a pool round to write, as the check for <TourDePoules
  // shows.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                     "Name3=Degen/Herren\r\nStatus=100\r\nWaffe=2\r\nARunden=1\r\nDurchg1=2|2\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt",
                     "1,1,Alt,Anna,1,,0,\" \",1,\" \",0\r\n2,2,Neu,Nora,1,,0,\" \",1,\" \",0\r\n");
  // One pool line holding participants 1 and 2.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", "1=,2=\r\n");
  TFComp& f = u.Starten();
  QTabBar* tabs = Reiter(f);
  // Tab 0 shows the general page, whose Export member is the dialog returned.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  u.Abarbeiten();
  // EXPECT and not ASSERT, because gtest's ASSERT macros only compile in functions returning void.
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget(), Teil<TFWAllgemein>(f));
  return Teil<TFWAllgemein>(f)->Export;
}

void Exportieren(THauptfensterUmgebung& u) {
  QTest::mouseClick(Teil<TFWAllgemein>(*u.Fenster)->ButtExport, Qt::LeftButton);
  // Processes pending events so that the export and its file writes are finished before the caller
  // checks them.
  u.Abarbeiten();
}

// The button asks for gender, category and date, stores them and writes the file chosen.
TEST(ExportKnopf, TheDialogStoresItsSettingsAndWritesTheFile) {
  THauptfensterUmgebung u;
  TFExport* dialog = ExportDialog(u);
  const std::string ziel = (u.Ordner.Pfad() / "ergebnis.xml").string();
  // Ignores the proposal and the filter and returns a path that already ends in ".xml", so no
  // extension is added.
  dialog->DateiWahl = [ziel](const QString&, QString&) { return QString::fromStdString(ziel); };

  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog&) {
    // Index 1 of the gender box comes out as Sexe="F" in the file.
    dialog->ComboGeschlecht->setCurrentIndex(1);
    dialog->EditKategorie->setText("J");
    // The typed date is stored back into the competition file as Datum=24.12.2026, checked at the
    // end.
    dialog->EditDatum->setText("24.12.2026");
    QTest::mouseClick(dialog->ButtOK, Qt::LeftButton);
  });
  Exportieren(u);
  EXPECT_TRUE(skript.Fertig());
  EXPECT_EQ(u.Bediener.Meldungen, std::vector<std::string>{});
  const std::string xml = u.Ordner.Lesen("ergebnis.xml");
  EXPECT_NE(xml.find("Arme=\"S\""), std::string::npos);
  EXPECT_NE(xml.find("Sexe=\"F\""), std::string::npos);
  EXPECT_NE(xml.find("Categorie=\"J\""), std::string::npos);
  EXPECT_NE(xml.find("<TourDePoules"), std::string::npos);
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Datum=24.12.2026\r\n"), std::string::npos);
}

// "CSV" chosen and a name typed without extension: the file gets ".csv".
// The dialog proposes a name from tournament and competition and the
// tournament's date.
TEST(ExportKnopf, TheChosenTypesExtensionIsAddedAndNameAndDateAreProposed) {
  THauptfensterUmgebung u;
  // The proposed name joins the tournament's Name1 with the competition's Name3, the slash
  // becoming a space: "Stadtpokal Bonn - Degen Herren.xml". The date "3.5.2025" at the end of Ort
  // is proposed as "03.05.2025".
  TFExport* dialog = ExportDialog(u, "Name1=Stadtpokal Bonn\r\nName2=\r\nOrt=Bonn, 3.5.2025\r\n");
  QString vorschlag, datum;
  const QString ohneEndung = QString::fromStdString((u.Ordner.Pfad() / "ergebnis").string());
  // Stands in for an operator who picks "CSV" as the type and types a name without extension; the
  // proposal is kept for the check.
  dialog->DateiWahl = [&](const QString& v, QString& filter) {
    vorschlag = v;
    filter = "CSV (*.csv)";
    return ohneEndung;
  };
  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog&) {
    datum = dialog->EditDatum->text();
    QTest::mouseClick(dialog->ButtOK, Qt::LeftButton);
  });
  Exportieren(u);
  EXPECT_EQ(u.Bediener.Meldungen, std::vector<std::string>{});
  EXPECT_EQ(datum, "03.05.2025");
  EXPECT_EQ(QFileInfo(vorschlag).fileName(), "Stadtpokal Bonn - Degen Herren.xml");
  EXPECT_FALSE(u.Ordner.Existiert("ergebnis"));
  ASSERT_TRUE(u.Ordner.Existiert("ergebnis.csv"));
  // The CSV starts with the UTF-8 byte order mark, followed by the header's first column.
  EXPECT_EQ(u.Ordner.Lesen("ergebnis.csv").substr(0, 8), "\xEF\xBB\xBFPlatz");

  // The file dialog asked about "ergebnis", not about the file that now exists.
  u.Ordner.Schreiben("ergebnis.csv", "alt");
  // The overwrite question is answered Nein, so the old content must stay.
  u.Bediener.Antworten = {TBediener::Antwort::Nein};
  skript.Dann([&](QDialog&) { QTest::mouseClick(dialog->ButtOK, Qt::LeftButton); });
  Exportieren(u);
  ASSERT_EQ(u.Bediener.Fragen.size(), 1u);
  // The question names "ergebnis.csv", so the existence check happens after the extension is
  // added, not on the name the chooser returned.
  EXPECT_NE(u.Bediener.Fragen[0].find("ergebnis.csv“ gibt es schon"), std::string::npos) << u.Bediener.Fragen[0];
  EXPECT_EQ(u.Ordner.Lesen("ergebnis.csv"), "alt");
}

}  // namespace
