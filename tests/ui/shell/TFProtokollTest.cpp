/*
 * Drives the settings view's journal dialog and its failure notice through the main window set up
 * by THauptfensterUmgebung. The first test writes four journal lines at fixed times, opens the
 * dialog with a click, and runs its checks inside a TModalSkript step while the dialog is modal.
 * It then filters, prints, switches the source and closes the dialog. The second test injects a
 * write fault into the storage layer that hits only the journal file, and watches the header label
 * appear and then clear.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "model/ablauf/Bezeichnungen.h"
#include "model/state/Protokoll.h"
#include "model/state/TextDatei.h"
#include "support/QtHauptfenster.h"
#include "support/QtModalSkript.h"
#include "ui/shell/TFProtokoll.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

// Collects the texts of the dialog's list in the order it shows them, so checks can index rows
// from the top.
QStringList Zeilen(const TFProtokoll& p) {
  QStringList zeilen;
  for (int i = 0; i < p.ListeZeilen->count(); ++i) zeilen << p.ListeZeilen->item(i)->text();
  return zeilen;
}

}  // namespace

// "Protokoll…" of the settings shows the competition's journal newest first;
// typing narrows it at every key, letter case aside; the tournament's journal
// is one choice away; printing hands over what is shown.
TEST(Protokollansicht, NewestFirstFilteredAsTypedAndPrintedAsShown) {
  THauptfensterUmgebung u;
  // A fixed point in time keeps the entries reproducible; each later entry is one second on, so
  // which entry is newest is clear.
  const auto zeit = std::chrono::system_clock::from_time_t(1'700'000'000);
  const std::filesystem::path wettbewerb = u.Ordner.Pfad() / "Turnier" / "Wettbewerb1";
  // Settings as stored: opening the journal stores them and changes nothing.
  u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                     "Tab=Wettbewerb1\r\nName3=Wettbewerbsbezeichnung\r\nWaffe=0\r\nTidR=5\r\nStatus=0\r\n");
  // A false result means the line was written; the test cannot go on without all four entries.
  ASSERT_FALSE(ProtokollEintragen(wettbewerb, "Teilnehmer angemeldet: M\xfcller, Eva", zeit));
  ASSERT_FALSE(ProtokollEintragen(wettbewerb, "Teilnehmer angemeldet: Meyer, Jan", zeit + std::chrono::seconds(1)));
  ASSERT_FALSE(ProtokollEintragen(wettbewerb, "Runde 1: Meyer\x96Schulz V5/D3 (vorher offen)", zeit + std::chrono::seconds(2)));
  // The only entry in the tournament folder's journal, which the source switch further down must
  // show alone.
  ASSERT_FALSE(ProtokollEintragen(u.Ordner.Pfad() / "Turnier", "Turnierkopf ge\xe4ndert: Ort=Bonn (vorher Ort, Datum)", zeit));
  TFComp& f = u.Starten();
  TFWAllgemein& s = *Teil<TFWAllgemein>(f);
  ASSERT_EQ(f.AktiveSicht(), static_cast<TFSicht*>(&s));
  ASSERT_TRUE(s.ButtProtokoll->isVisible());

  // The step given to Dann runs against the dialog once the click on ButtProtokoll opens it;
  // Fertig afterwards confirms that the step was reached.
  TModalSkript skript(*s.Protokoll);
  // The last line read back is the newest written, with its time as stored; the view must put
  // exactly that text first.
  const QString neuesteZeit = QString::fromStdString(ProtokollLesen(wettbewerb).back().Zeit);
  skript.Dann([&](QDialog& d) {
    auto& p = static_cast<TFProtokoll&>(d);
    ASSERT_EQ(Zeilen(p).size(), 3) << Zeilen(p).join("\n").toStdString();
    EXPECT_EQ(Zeilen(p)[0], neuesteZeit + "   Runde 1: Meyer–Schulz V5/D3 (vorher offen)");
    EXPECT_TRUE(Zeilen(p)[2].endsWith("Teilnehmer angemeldet: Müller, Eva"));
    // Shown lines against all lines in the source; with no filter both counts are 3.
    EXPECT_EQ(p.LabAnzahl->text(), "3 von 3 Zeilen");

    // The filter takes the keys from the start.
    EXPECT_EQ(p.focusWidget(), p.EditFilter);
    QTest::keyClicks(p.EditFilter, "mey");
    // "mey" matches both Meyer lines in either letter case but not the Müller line, so two rows
    // remain, still newest first.
    EXPECT_EQ(Zeilen(p).size(), 2);
    EXPECT_TRUE(Zeilen(p)[0].contains("Runde 1"));
    EXPECT_TRUE(Zeilen(p)[1].contains("Meyer, Jan"));
    QTest::keyClicks(p.EditFilter, "er, j");
    // "meyer, j" no longer matches "Meyer–Schulz", which leaves only the registration of Meyer,
    // Jan.
    EXPECT_EQ(Zeilen(p).size(), 1);
    EXPECT_EQ(p.LabAnzahl->text(), "1 von 3 Zeilen");
    QTest::mouseClick(p.ButtDruck, Qt::LeftButton);
    ASSERT_EQ(u.Druck.Auftraege.size(), 1u);
    EXPECT_EQ(u.Druck.Auftraege[0].Dokument, TDokument::Protokoll);
    // The print job carries the filter text exactly as typed, in lower case, not the rows it
    // selected.
    EXPECT_EQ(u.Druck.Auftraege[0].Filter, "meyer, j");
    // A character the journal cannot hold is in none of its lines.
    QTest::sendKeyEvent(QTest::Click, p.EditFilter, Qt::Key_unknown, QString("Ł"), Qt::NoModifier);
    EXPECT_EQ(Zeilen(p).size(), 0);
    // With no row shown there is nothing to print, so the print button is off.
    EXPECT_FALSE(p.ButtDruck->isEnabled());
    // The filter holds 8 typed characters plus "Ł", 9 in all; ten backspaces empty it with one to
    // spare, and all 3 rows return.
    for (int i = 0; i < 10; ++i) QTest::keyClick(p.EditFilter, Qt::Key_Backspace);
    EXPECT_EQ(Zeilen(p).size(), 3);

    p.ComboQuelle->setFocus();
    // One step down in the source box selects the tournament's journal, which holds the single
    // Turnierkopf line.
    QTest::keyClick(p.ComboQuelle, Qt::Key_Down);
    ASSERT_EQ(Zeilen(p).size(), 1);
    EXPECT_TRUE(Zeilen(p)[0].endsWith("Turnierkopf geändert: Ort=Bonn (vorher Ort, Datum)"));
    QTest::mouseClick(p.ButtDruck, Qt::LeftButton);
    EXPECT_EQ(u.Druck.Auftraege.back().Dokument, TDokument::Turnierprotokoll);
    // Closing the dialog ends the modal wait, so the click that opened it can return and Fertig
    // can be checked.
    QTest::mouseClick(p.ButtSchliessen, Qt::LeftButton);
  });
  QTest::mouseClick(s.ButtProtokoll, Qt::LeftButton);
  EXPECT_TRUE(skript.Fertig());
}

// A journal line that cannot be written is shown in the header until a line
// is written again; the change itself went through.
TEST(Protokollansicht, TheHeaderShowsAJournalThatCannotBeWritten) {
  THauptfensterUmgebung u;
  TFComp& f = u.Starten();
  QLabel* stoerung = Kind<QLabel>(f, "LabProtokollStoerung");
  ASSERT_NE(stoerung, nullptr);
  EXPECT_FALSE(stoerung->isVisible());
  // Every write step to a path named like the journal fails with "no space on device"; any other
  // path gets an empty error code and is written normally.
  u.Z().Ablage.StoerungSetzen([](TDateiSchritt, const std::filesystem::path& pfad) {
    return pfad.filename() == ProtokollDateiName ? std::make_error_code(std::errc::no_space_on_device)
                                                 : std::error_code();
  });
  // The result is taken while the fault is still set, so the check further down sees how the
  // change fared with the journal failing.
  const bool gespeichert = bool(WettTextSetzen(u.Z(), "Name3", "Florett"));
  // The fault is cleared before any check, so the next change can write its journal line.
  u.Z().Ablage.StoerungSetzen({});
  ASSERT_TRUE(gespeichert);
  // The settings file holds the new name even though its journal line failed.
  EXPECT_NE(u.Ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Name3=Florett"), std::string::npos);
  EXPECT_TRUE(stoerung->isVisible());
  EXPECT_TRUE(stoerung->text().startsWith("Protokoll nicht geschrieben: ")) << stoerung->text().toStdString();
  // A journal line written with success hides the notice again.
  ASSERT_TRUE(WettTextSetzen(u.Z(), "Name3", "Degen"));
  EXPECT_FALSE(stoerung->isVisible());
}
