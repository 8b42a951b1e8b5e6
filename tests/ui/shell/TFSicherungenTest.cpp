/*
 * Walks a competition back and forth through its backups using the real main window. Klick presses
 * a button only after asserting that it exists, is visible and is enabled, then lets pending
 * events run. The test discards pass 1, undoes that, and then restores the newer backup from the
 * TFSicherungen dialog. At each step it checks the status, the shown view, the tab count, the
 * questions asked, the backup list and the journal. Answers to questions are queued in
 * u.Bediener.Antworten before each click that asks one.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "model/state/KommaZeile.h"
#include "model/state/Protokoll.h"
#include "model/state/Sicherungen.h"
#include "support/PoolBeispiel.h"
#include "support/QtHauptfenster.h"
#include "support/QtModalSkript.h"
#include "ui/pools/TFRunden.h"
#include "ui/shell/TFSicherungen.h"

namespace {

using A = TBediener::Antwort;

void Klick(QPushButton* knopf) {
  ASSERT_NE(knopf, nullptr);
  ASSERT_TRUE(knopf->isVisible() && knopf->isEnabled()) << knopf->objectName().toStdString();
  QTest::mouseClick(knopf, Qt::LeftButton);
  // Lets queued events run, so a view switch started by the click has finished before the caller
  // checks it.
  THauptfensterUmgebung::Abarbeiten();
}

}  // namespace

// A pass discarded by mistake comes back with "Rückgängig"; the list of
// backups then holds both backups and brings back the discarded state again.
TEST(Sicherungen, UndoAndTheListOfBackupsReopenTheCompetitionAtTheRestoredStage) {
  THauptfensterUmgebung u;
  const std::string pools = KommaZeileSchreiben(BeispielPool) + "\r\n";
  // Status 100 makes the competition open on its pools; the same text returns byte for byte after
  // the undo.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Florett\r\nStatus=100\r\nARunden=1\r\n");
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", pools);
  std::string teilnehmer;
  // One participant row in the comma format for each of the four ids.
  for (const char* id : {"17", "23", "31", "40"})
    teilnehmer +=
        KommaZeileSchreiben({id, "0", std::string("NAME") + id, "Vorname", "", "", "0", " ", "1", " ", "0"}) + "\r\n";
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", teilnehmer);
  TFComp& f = u.Starten();
  ASSERT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "Tableaus");

  // Confirms the question asked before the pass is discarded.
  u.Bediener.Antworten = {A::Ok};
  Klick(Teil<TFRunden>(f)->ButtRetour);
  // Discarding the only pass puts the competition back at status 0 and on its general settings.
  ASSERT_EQ(u.Z().WettPara.Status, 0);
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "TFWAllgemein");

  u.Bediener.Antworten = {A::Ja};
  Klick(Kind<QPushButton>(f, "ButtRueckgaengig"));
  ASSERT_FALSE(u.Bediener.Fragen.empty());
  // rfind from position 0 equal to 0 checks that the question begins with this text, naming backup
  // 1 and its reason.
  EXPECT_EQ(u.Bediener.Fragen.back().rfind("Sicherung 1 (vor Verwerfen 1. Durchgang, ", 0), 0u)
      << u.Bediener.Fragen.back();
  EXPECT_NE(u.Bediener.Fragen.back().find("Der Wettbewerb kehrt zurück zu: 1. Durchgang, Tableaus."),
            std::string::npos);
  EXPECT_EQ(u.Z().WettPara.Status, 100);
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt"), "Name3=Florett\r\nStatus=100\r\nARunden=1\r\n");
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "Tableaus");
  // Back on the pools the window has one tab more than on the settings.
  EXPECT_EQ(Reiter(f)->count(), 3);

  TFSicherungen* dialog = Teil<TFSicherungen>(f);
  ASSERT_NE(dialog, nullptr);
  TModalSkript skript(*dialog);
  skript.Dann([&](QDialog& d) {
    auto* liste = d.findChild<QTableWidget*>("Liste");
    // Two rows: backup 1 made by the discard and backup 2 made by the undo.
    ASSERT_EQ(liste->rowCount(), 2);
    // Newest first: the backup the undo made of the discarded state.
    EXPECT_EQ(liste->item(0, 0)->text(), "2");
    EXPECT_EQ(liste->item(0, 2)->text(), "vor Wiederherstellen 1");
    EXPECT_EQ(liste->item(0, 3)->text(), "Anmeldung");
    EXPECT_EQ(liste->item(1, 2)->text(), "vor Verwerfen 1. Durchgang");
    EXPECT_EQ(liste->item(1, 3)->text(), "1. Durchgang, Tableaus");
    // Answers the confirmation that the restore button asks for.
    u.Bediener.Antworten = {A::Ja};
    QTest::mouseClick(d.findChild<QPushButton*>("ButtWiederherstellen"), Qt::LeftButton);
  });
  Klick(Kind<QPushButton>(f, "ButtSicherungen"));
  EXPECT_TRUE(skript.Fertig());
  // Status 0 shows that the restore took backup 2, the registration stage.
  EXPECT_EQ(u.Z().WettPara.Status, 0);
  EXPECT_EQ(Arbeitsbereich(f)->currentWidget()->objectName(), "TFWAllgemein");
  EXPECT_EQ(Reiter(f)->count(), 2);
  // The restore made a backup of its own before it replaced the state, which makes three.
  EXPECT_EQ(SicherungenLesen(u.Z().WettbewerbPfad()).size(), 3u);
  const auto protokoll = ProtokollLesen(u.Z().WettbewerbPfad());
  ASSERT_FALSE(protokoll.empty());
  EXPECT_EQ(protokoll.back().Text.rfind("Sicherung 2 (vor Wiederherstellen 1, ", 0), 0u) << protokoll.back().Text;
  // Any message shown to the operator during the test counts as a failure.
  for (const auto& meldung : u.Bediener.Meldungen) ADD_FAILURE() << meldung;
}
