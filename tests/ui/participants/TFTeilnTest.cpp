/*
 * Tests the participant list page inside the main-window environment. The fixture writes the
 * competition settings and participant lines, starts the program and opens the list from tab 1.
 * Its helpers read the view's item texts, the state's participant order, item rectangles and the
 * files of competition 1. The tests go through sorting by header, by Ctrl and a digit, and the
 * right-click hint, then presence marks and deletions written at once. They also cover editing and
 * new entries through the registration dialog scripted with TModalSkript, licences in Zusatz.txt
 * and the export XML, seeding through the seeding dialog, and a blocked participant file that must
 * leave list, file and journal unchanged. After seeding, the page turns from the registration list
 * into the participant list, hides the entry buttons and refuses deletion.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "model/aushang/AushangLeser.h"
#include "model/aushang/AushangSeiten.h"
#include "model/exchange/Export.h"
#include "model/exchange/ExportAngaben.h"
#include "model/print/DruckHtml.h"
#include "model/print/DruckListen.h"
#include "model/state/TextDatei.h"
#include "model/state/Zusatz.h"
#include "support/QtHauptfenster.h"
#include "support/QtKurzPruefung.h"
#include "support/QtModalSkript.h"
#include "ui/common/TFSetzen.h"
#include "ui/participants/TFAnmelde.h"
#include "ui/participants/TFTeiln.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

using A = TBediener::Antwort;

struct Teilnehmerliste : ::testing::Test {
  THauptfensterUmgebung u;
  TFTeiln* liste = nullptr;

  // Starts the program on competition 1 with these settings and participant
  // lines and opens the list from its tab.
  TFTeiln& Starten(const std::string& wettbewerb, const std::vector<std::string>& teilnehmer = {}) {
    u.Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", wettbewerb);
    std::string datei;
    for (const auto& zeile : teilnehmer) datei += zeile + "\r\n";
    // Without lines no participant file is written, so a test can start from an empty list.
    if (!teilnehmer.empty()) u.Ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", datei);
    TFComp& f = u.Starten();
    liste = Teil<TFTeiln>(f);
    ListeOeffnen();
    return *liste;
  }
  // Clicks tab 1 and processes events; tests also call it to reopen the list after leaving it.
  void ListeOeffnen() {
    QTabBar* tabs = Reiter(*u.Fenster);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    u.Abarbeiten();
    EXPECT_EQ(Arbeitsbereich(*u.Fenster)->currentWidget(), liste);
  }
  QStringList Items() const {
    QStringList ids;
    for (int i = 0; i < liste->ListBoxTeiln->count(); ++i) ids << liste->ListBoxTeiln->item(i)->text();
    return ids;
  }
  // The state's own order, which a header sort changes too, as the check after the RL sort shows.
  std::string IDs() {
    std::string ids;
    for (const auto& t : u.Z().TeilnListe) ids += (ids.empty() ? "" : " ") + t->ID;
    return ids;
  }
  // The item's rectangle in viewport coordinates. A click at topLeft + (7, 9) hits the presence
  // check box.
  QRect Rechteck(int zeile) { return liste->ListBoxTeiln->visualItemRect(liste->ListBoxTeiln->item(zeile)); }
  void Klicken(QPushButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton);
    u.Abarbeiten();
  }
  void KopfKlick(int spalte, Qt::MouseButton taste = Qt::LeftButton) {
    QHeaderView* kopf = liste->Header1;
    // Clicks 5 pixels into the column's section, in the header viewport's coordinates.
    QTest::mouseClick(kopf->viewport(), taste, {}, QPoint(kopf->sectionViewportPosition(spalte) + 5, 5));
  }
  std::string Datei(const std::string& name) { return u.Ordner.Lesen("Turnier/Wettbewerb1/" + name); }
};

// ID, SNR, Name, Vorname, Nation, Verein, RL, EMail, Anwesend, EndRunde, EndPlatz
const std::vector<std::string> Vier = {
    "1,0,Zander,Eva,1,,0,\" \",1,\" \",0",
    "2,0,Abel,Kai,4,,7,\" \",0,\" \",0",
    "3,0,Meier,Jan,1,,2,\" \",1,\" \",0",
    "4,0,abel,Ina,2,,0,\" \",1,\" \",0",
};

void Tippen(QWidget* feld, const QString& text) { QTest::keyClicks(feld, text); }

}  // namespace

TEST_F(Teilnehmerliste, ALongClubIsShortenedWithItsFullTextAsTooltip) {
  u.Ordner.Schreiben("Vereine.txt", "1=Tsv Bonn\r\n9=FC Tauberbischofsheim Fechtabteilung\r\n");
  // Club 9's long name falls in column 4, the club column, next to the short "Tsv Bonn".
  TFTeiln& t = Starten("ARunden=1\r\n", {"1,0,Zander,Eva,1,9,0,\" \",1,\" \",0", "2,0,Abel,Kai,4,1,7,\" \",0,\" \",0"});
  ASSERT_EQ(Items(), (QStringList{"1", "2"}));
  const int x = t.Header1->sectionPosition(4) + 30;
  // KurzGezeigt, from the test support, gets the full texts and the points in the club column of
  // rows 0 and 1.
  KurzGezeigt(*t.ListBoxTeiln, "FC Tauberbischofsheim Fechtabteilung", {x, Rechteck(0).center().y()}, "Tsv Bonn",
              {x, Rechteck(1).center().y()});
}

TEST_F(Teilnehmerliste, ShowsTheRegistrationList) {
  TFTeiln& t = Starten("ARunden=1\r\n", Vier);
  EXPECT_EQ(t.LabTitel->text(), "Meldeliste");
  EXPECT_EQ(Items(), (QStringList{"1", "2", "3", "4"}));
  // Participant 1 is present (1) and participant 2 absent (0), which the check state mirrors.
  EXPECT_EQ(t.ListBoxTeiln->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(t.ListBoxTeiln->item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(Rechteck(0).height(), 18);
  QStringList koepfe;
  std::vector<int> breiten;
  for (int i = 0; i < 6; ++i) {
    koepfe << t.Header1->model()->headerData(i, Qt::Horizontal).toString();
    breiten.push_back(t.Header1->sectionSize(i));
  }
  EXPECT_EQ(koepfe, (QStringList{"Pos", "SNR", "Name", "Land", "Verein", "RL"}));
  // Fixed widths for the six columns, in header order.
  EXPECT_EQ(breiten, (std::vector<int>{49, 39, 179, 46, 109, 32}));
  for (QPushButton* b : {t.ButtNeu, t.ButtSNR, t.ButtDruck, t.ButtSetzen1}) EXPECT_TRUE(b->isVisible());
  // Deletion is offered while registration is open.
  EXPECT_TRUE(t.MenuLoe->isEnabled());
  Klicken(t.ButtDruck);
  // The print button sends one job titled "Meldeliste" that holds the participant list document.
  EXPECT_EQ(u.Druck.Titel, std::vector<std::string>{"Meldeliste"});
  EXPECT_EQ(u.Druck.Auftraege.at(0).Dokument, TDokument::Teilnehmerliste);
}

TEST_F(Teilnehmerliste, DrawingTheListLeavesTheCurrentParticipantAlone) {
  TFTeiln& t = Starten("ARunden=1\r\n", Vier);
  TTeiln* aktuell = u.Z().SucheTeiln("2");
  ASSERT_NE(aktuell, nullptr);
  // Painting the viewport must not move AktTeiln away from the participant found just before.
  t.ListBoxTeiln->viewport()->grab();
  EXPECT_EQ(u.Z().AktTeiln, aktuell);
}

TEST_F(Teilnehmerliste, HeaderSortsStablyAndExplainsItself) {
  // Empty settings, so registration is open and Status is absent.
  TFTeiln& t = Starten("", Vier);
  // "abel" and "Abel" compare equal, so the first name decides: Ina (4) before Kai (2), then Meier
  // (3) and Zander (1).
  KopfKlick(2);  // Name: abel/Abel by first name after equal surnames
  EXPECT_EQ(Items(), (QStringList{"4", "2", "3", "1"}));
  // Participant 3 has rank 2 and participant 2 rank 7. Participants 4 and 1 have 0, meaning no
  // place, so they come last in their earlier order.
  KopfKlick(5);  // RL: no place last, equal keys keep the name order
  EXPECT_EQ(Items(), (QStringList{"3", "2", "4", "1"}));
  EXPECT_EQ(IDs(), "3 2 4 1");
  // Only participant 2 is absent, so it comes first and the others keep the order 3, 4, 1.
  KopfKlick(0);  // Pos: absent first
  EXPECT_EQ(Items(), (QStringList{"2", "3", "4", "1"}));
  // By nation number, 4 is AUT, 2 is FRA, and 3 and 1 share GER, keeping their earlier order.
  KopfKlick(3);  // Land: AUT, FRA, GER, GER
  EXPECT_EQ(Items(), (QStringList{"4", "2", "3", "1"}));
  EXPECT_TRUE(u.Bediener.Meldungen.empty());
  // A right click only shows the hint and leaves the order.
  KopfKlick(1, Qt::RightButton);
  EXPECT_EQ(u.Bediener.Meldungen,
            std::vector<std::string>{"Tipp: Linksklick auf eine Kopfspalte oder Strg+1 … Strg+6 sortiert die Liste."});
  EXPECT_EQ(Items(), (QStringList{"4", "2", "3", "1"}));
  // The order is stored with the next write of the file.
  t.Deaktiviert();
  // Leaving the list still leaves participant 1 first in the file: the sort has not been written.
  EXPECT_EQ(Datei("Teilnehmer.txt").substr(0, 2), "1,");
  // The non-numeric answer still numbers from 1 in the sorted order 4, 2, 3, 1, so participant 4
  // gets SNR 1 and participant 1 gets 4. The file is written in that order.
  u.Bediener.Eingaben = {std::string("abc")};
  Klicken(t.ButtSNR);
  EXPECT_EQ(u.Bediener.EingabePrompts, std::vector<std::string>{"Startnummern vergeben: beginnen mit"});
  EXPECT_EQ(Datei("Teilnehmer.txt").substr(0, 4), "4,1,");
  EXPECT_EQ(u.Z().SucheTeiln("1")->SNR, 4);
}

// A participant reads the same wherever he is shown: the list view, the
// printed list and the live participants page, in German order once the list
// is sorted by name.
// Ctrl and a column's number sort as a click on that column does, wherever
// the focus is in the view; the column's tooltip says so.
TEST_F(Teilnehmerliste, CtrlAndTheColumnNumberSortsWithoutTheMouse) {
  TFTeiln& t = Starten("", Vier);
  u.Fenster->activateWindow();
  // Shortcuts reach the window only once it is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(u.Fenster.get()));
  t.ListBoxTeiln->setFocus();
  // Columns count from 1, so Ctrl+3 sorts by name like a click on column 2.
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(Items(), (QStringList{"4", "2", "3", "1"}));
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_6, Qt::ControlModifier);
  EXPECT_EQ(Items(), (QStringList{"3", "2", "4", "1"}));
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_7, Qt::ControlModifier);  // no seventh column
  EXPECT_EQ(Items(), (QStringList{"3", "2", "4", "1"}));
  t.ButtDruck->setFocus();
  // With the focus on the print button, Ctrl+1 still sorts and does not print.
  QTest::keyClick(t.ButtDruck, Qt::Key_1, Qt::ControlModifier);  // Pos: absent first
  EXPECT_EQ(Items(), (QStringList{"2", "3", "4", "1"}));
  EXPECT_TRUE(u.Druck.Titel.empty());
  EXPECT_EQ(t.Header1->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "Nach „Name“ sortieren: Klick oder Strg+3");
}

TEST_F(Teilnehmerliste, ViewPrintAndPageShowTheSameNamesInTheSameOrder) {
  u.Ordner.Schreiben("Vereine.txt", "3=FC Tauber\r\n");
  // Meyer's first name is a quoted space, the files' empty value, so he is shown as "Meyer"
  // without a comma.
  TFTeiln& t = Starten("ARunden=1\r\n", {"1,0,Zimmermann,Jan,1,3,0,\" \",1,\" \",0",
                                          "2,0,\xD6zt\xFCrk,Emre,1,,0,\" \",1,\" \",0",
                                          "3,0,Meyer,\" \",1,3,0,\" \",1,\" \",0",
                                          "4,0,\xC4rger,Uwe,1,3,0,\" \",0,\" \",0"});
  KopfKlick(2);
  u.Abarbeiten();
  // German order files Ä with A and Ö with O: Ärger, Meyer, Öztürk, Zimmermann.
  const std::vector<std::string> erwartet = {"Ärger, Uwe", "Meyer", "Öztürk, Emre", "Zimmermann, Jan"};

  std::vector<std::string> sicht;
  for (const QString& text : GemalteTexte(*t.ListBoxTeiln)) {
    const QString zelle = text.trimmed();
    bool zahl = false;
    zelle.toInt(&zahl);
    // Drops numbers, empty cells, the nation code and the one club name, leaving the name cells in
    // painted order.
    if (!zahl && !zelle.isEmpty() && zelle != "GER" && zelle != "FC Tauber") sicht.push_back(zelle.toStdString());
  }
  EXPECT_EQ(sicht, erwartet);

  // Each block of the first section is one row, with the name in bold.
  const TDruckDokument druck = TeilnehmerlistenDokument(u.Z(), "Meldeliste");
  ASSERT_FALSE(druck.Abschnitte.empty());
  const auto& zeilen = druck.Abschnitte[0].Bloecke;
  ASSERT_EQ(zeilen.size(), erwartet.size());
  for (size_t i = 0; i < zeilen.size(); ++i)
    EXPECT_NE(zeilen[i].find("<b>" + HtmlText(erwartet[i]) + "</b>"), std::string::npos) << zeilen[i];

  // The page reader reads the competition from the folder, not from the state, and its single
  // table has the name in column 1.
  TAushangLeser leser(u.Ordner.Pfad());
  leser.TurnierLesen();
  ASSERT_TRUE(leser.WettbewerbLesen(1));
  const TAushangSeite seite = WettbewerbsSeiten(leser, 1).at(0);
  ASSERT_EQ(seite.Tabellen.size(), 1u);
  std::vector<std::string> aushang;
  for (const auto& zeile : seite.Tabellen[0].Zeilen) aushang.push_back(zeile.at(1).Text);
  EXPECT_EQ(aushang, erwartet);
}

TEST_F(Teilnehmerliste, PresenceMarksAndDeletionsAreWrittenAtOnce) {
  TFTeiln& t = Starten("", Vier);
  QWidget* feld = t.ListBoxTeiln->viewport();
  // The click on the check box marks participant 2 present and writes the file at once.
  QTest::mouseClick(feld, Qt::LeftButton, {}, Rechteck(1).topLeft() + QPoint(7, 9));
  EXPECT_EQ(t.ListBoxTeiln->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(u.Z().SucheTeiln("2")->Anwesend, 1);
  // A crash now must not lose the mark.
  EXPECT_NE(Datei("Teilnehmer.txt").find("2,0,Abel,Kai,4,,7,\" \",1,"), std::string::npos);

  // The context menu opens only on release of the right button, on the item below.
  QTest::mousePress(feld, Qt::RightButton, {}, Rechteck(3).center());
  EXPECT_FALSE(t.PopupMenu->isVisible());
  QTest::mouseRelease(feld, Qt::RightButton, {}, Rechteck(3).center());
  EXPECT_TRUE(t.PopupMenu->isVisible());
  EXPECT_EQ(t.ListBoxTeiln->currentRow(), 3);
  t.PopupMenu->hide();
  // The Delete key asks and gets Nein, so all four stay. The menu entry asks again and gets Ja, so
  // participant 4 is removed from view, state and file.
  u.Bediener.Antworten = {A::Nein, A::Ja};
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Delete);
  EXPECT_EQ(Items().size(), 4);
  t.MenuLoe->trigger();
  // The question names whom it deletes.
  EXPECT_EQ(u.Bediener.Fragen, (std::vector<std::string>{"Soll der Teilnehmer „abel, Ina“ gelöscht werden?",
                                                         "Soll der Teilnehmer „abel, Ina“ gelöscht werden?"}));
  EXPECT_EQ(Items(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(IDs(), "1 2 3");
  EXPECT_EQ(Datei("Teilnehmer.txt"),
            "1,0,Zander,Eva,1,,0,\" \",1,\" \",0\r\n2,0,Abel,Kai,4,,7,\" \",1,\" \",0\r\n"
            "3,0,Meier,Jan,1,,2,\" \",1,\" \",0\r\n");
}

TEST_F(Teilnehmerliste, MarksSurviveOpeningTheListAgain) {
  TFTeiln& t = Starten("", Vier);
  QTest::mouseClick(t.ListBoxTeiln->viewport(), Qt::LeftButton, {}, Rechteck(1).topLeft() + QPoint(7, 9));
  ListeOeffnen();
  // Reopening the list and switching to competition 2 keeps the mark that was written at the
  // click.
  QTest::mouseClick(WettKnopf(*u.Fenster, 2), Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_NE(Datei("Teilnehmer.txt").find("2,0,Abel,Kai,4,,7,\" \",1,"), std::string::npos);
}

TEST_F(Teilnehmerliste, EnterEditsTheSelectedParticipant) {
  TFTeiln& t = Starten("", Vier);
  TModalSkript skript(*t.Anmelde);
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    EXPECT_EQ(a.EditName->text(), "Meier");
    a.EditVor->clear();
    Tippen(a.EditVor, "jan-ole");
    QTest::keyClick(a.EditVor, Qt::Key_Return);
  });
  // No current row, so Return opens no dialog.
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Return);  // nothing selected: nothing happens
  EXPECT_EQ(skript.Gezeigt(), 0);
  t.ListBoxTeiln->setCurrentRow(2);
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Return);
  EXPECT_EQ(skript.Gezeigt(), 1);
  // "jan-ole" is stored as "Jan-Ole"; the edit keeps the presence mark and writes the file.
  EXPECT_EQ(u.Z().SucheTeiln("3")->Vorname, "Jan-Ole");
  EXPECT_EQ(u.Z().SucheTeiln("3")->Anwesend, 1);
  EXPECT_NE(Datei("Teilnehmer.txt").find("3,0,Meier,Jan-Ole,1,,2,"), std::string::npos);

  // Insert starts a new registration with an empty form.
  skript.Dann([](QDialog& d) {
    EXPECT_TRUE(static_cast<TFAnmelde&>(d).EditName->text().isEmpty());
    QTest::keyClick(static_cast<TFAnmelde&>(d).EditName, Qt::Key_Escape);
  });
  // Escape cancels the empty form, so the list keeps four entries.
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Insert);
  EXPECT_EQ(skript.Gezeigt(), 2);
  EXPECT_EQ(Items().size(), 4);
}

// A hand-entered fencer carries his licence into the side file and the FIE
// export; the same licence for another one is refused, naming the holder.
TEST_F(Teilnehmerliste, ATypedLicenceIsStoredRefusedTwiceAndExported) {
  TFTeiln& t = Starten("", Vier);
  TModalSkript skript(*t.Anmelde);
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    EXPECT_TRUE(a.EditLizenz->text().isEmpty());
    Tippen(a.EditName, "neu");
    Tippen(a.EditVor, "nora");
    // The leading space is dropped, so "GER-9" is stored.
    Tippen(a.EditLizenz, " GER-9");
    QTest::keyClick(a.EditLizenz, Qt::Key_Return);
  });
  // The list keeps opening new forms after each accepted one. The second form asks for the same
  // licence, is refused naming its holder, and Escape ends the batch.
  skript.Dann([this](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    Tippen(a.EditName, "zweit");
    Tippen(a.EditLizenz, "GER-9");
    QTest::keyClick(a.EditLizenz, Qt::Key_Return);
    EXPECT_TRUE(a.isVisible()) << "the form stays for a correction";
    EXPECT_TRUE(a.EditLizenz->hasFocus());
    ASSERT_EQ(u.Bediener.Meldungen.size(), 1u);
    EXPECT_EQ(u.Bediener.Meldungen[0],
              "Die Lizenz „GER-9“ ist schon für Neu, Nora gemeldet. Eine Lizenz gehört zu genau einem Teilnehmer des "
              "Wettbewerbs.");
    QTest::keyClick(a.EditName, Qt::Key_Escape);
  });
  Klicken(t.ButtNeu);
  EXPECT_TRUE(skript.Fertig());
  EXPECT_EQ(IDs(), "1 2 3 4 5");
  // The new participant gets ID 5, after 1 to 4, and the side file holds his line with the
  // licence.
  EXPECT_EQ(Datei("Zusatz.txt"), "5,Neu,Nora,GER-9,,,,\r\n");

  // Opened again he shows his licence, and a changed one is stored.
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    EXPECT_EQ(a.EditLizenz->text(), "GER-9");
    a.EditLizenz->clear();
    Tippen(a.EditLizenz, "GER-10");
    QTest::keyClick(a.EditLizenz, Qt::Key_Return);
  });
  // Row 4 is the new participant, the list not having been re-sorted.
  t.ListBoxTeiln->setCurrentRow(4);
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Return);
  EXPECT_EQ(skript.Gezeigt(), 3);
  EXPECT_EQ(Datei("Zusatz.txt"), "5,Neu,Nora,GER-10,,,,\r\n");

  // The export is built from the state, the side file and the export settings, and carries the
  // changed licence.
  const std::string xml = ErgebnisXml(u.Z(), ZusatzLaden(u.Z()).value(), ExportAngabenLesen(u.Z()));
  EXPECT_NE(xml.find("<Tireur ID=\"5\" Nom=\"Neu\" Prenom=\"Nora\" Licence=\"GER-10\""), std::string::npos)
      << xml.substr(0, 1500);
}

TEST_F(Teilnehmerliste, BatchEntryThenSeedingThroughTheDialogs) {
  TFTeiln& t = Starten("ARunden=1\r\nDurchg1=6|4\r\n");
  EXPECT_TRUE(Items().isEmpty());
  // Only the first spelling of each club asks, so two Ja answers cover six entries.
  u.Bediener.Antworten = {A::Ja, A::Ja};  // the two new clubs
  TModalSkript anmeldung(*t.Anmelde);
  struct Meldung {
    const char* name;
    const char* verein;
  };
  for (Meldung m : {Meldung{"abel", "tsv bonn"},
                    {"berg", "TSV Bonn"},
                    {"claus", "fc k\u00f6ln"},
                    {"dorn", "FC K\u00d6LN"},
                    {"ernst", "tsv bonn"},
                    {"falk", "Fc K\u00f6ln"}})
    anmeldung.Dann([m](QDialog& d) {
      auto& a = static_cast<TFAnmelde&>(d);
      EXPECT_TRUE(a.EditName->text().isEmpty());
      Tippen(a.EditName, m.name);
      Tippen(a.ComboNat->lineEdit(), "ger");
      // The club names hold ö and Ö, so every character goes as a key event with its text.
      for (QChar c : QString(m.verein))
        QTest::sendKeyEvent(QTest::Click, a.ComboVer->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::keyClick(a.EditName, Qt::Key_Return);
    });
  // OK on the untouched form ends the batch.
  anmeldung.Dann([](QDialog& d) { QTest::keyClick(static_cast<TFAnmelde&>(d).EditName, Qt::Key_Return); });
  Klicken(t.ButtNeu);
  EXPECT_TRUE(anmeldung.Fertig());
  EXPECT_EQ(u.Bediener.Fragen,
            (std::vector<std::string>{"Verein unbekannt. Neu aufnehmen?", "Verein unbekannt. Neu aufnehmen?"}));
  EXPECT_EQ(Items(), (QStringList{"1", "2", "3", "4", "5", "6"}));
  // The first spelling of a club enters the catalogue as typed; later ones in any case find it.
  EXPECT_EQ(u.Ordner.Lesen("Vereine.txt"), "1=tsv bonn\r\n2=fc k\xF6ln\r\n");
  // The name starts upper case, the empty first name is the quoted space, and the new registration
  // is absent (0), which is why all six are ticked next.
  EXPECT_EQ(Datei("Teilnehmer.txt").substr(0, 36), "1,0,Abel,\" \",1,1,0,\" \",0,\" \",0\r\n2,0,");
  EXPECT_EQ(u.Z().SucheTeiln("6")->Verein, "2");

  // Tick everybody present, then seed two pools of three.
  for (int i = 0; i < 6; ++i)
    QTest::mouseClick(t.ListBoxTeiln->viewport(), Qt::LeftButton, {}, Rechteck(i).topLeft() + QPoint(7, 9));
  TModalSkript setzen(*Teil<TFSetzen>(*u.Fenster));
  setzen.Dann([](QDialog& d) {
    auto& s = static_cast<TFSetzen&>(d);
    EXPECT_EQ(s.windowTitle(), "Rundendurchgang setzen");
    // The option texts line up in columns: every character has the same advance.
    const QFontMetrics masse(s.ComboBox1->font());
    // Equal advances for narrow and wide characters mean a fixed-pitch font, which keeps the
    // option texts in columns.
    EXPECT_EQ(masse.horizontalAdvance('i'), masse.horizontalAdvance('M'));
    EXPECT_EQ(masse.horizontalAdvance(' '), masse.horizontalAdvance('='));
    ASSERT_EQ(s.ComboBox1->count(), 3);
    // Index 2, one pool of six, is preselected; index 1 gives two pools of three.
    EXPECT_EQ(s.ComboBox1->currentIndex(), 2);  // one pool of six
    EXPECT_EQ(s.ComboBox1->itemText(1), " 2 Runden:  2 x 3              =    6 Gefechte gesamt");
    s.ComboBox1->setCurrentIndex(1);
    QTest::mouseClick(s.ButtSetzen, Qt::LeftButton);
  });
  Klicken(t.ButtSetzen1);
  EXPECT_EQ(setzen.Gezeigt(), 1);
  EXPECT_EQ(u.Bediener.Meldungen.back(), "Aufsteigerzahlen sollten jetzt festgelegt werden!");
  // Seeding order 1 2 5 | 3 4 6 (Bonn, then Köln). 5 met 2 and gave its seat
  // to 3, then met 1 and gave it to 4; each pool ends ordered by club.
  EXPECT_EQ(Datei("Runden1.txt"), "1=,5=,4=\r\n2=,3=,6=\r\n");
  // Seeding sets Status=100 and switches to the general page. In the tab text "Te&ilnehmer" the
  // ampersand marks the shortcut letter.
  EXPECT_NE(Datei("Wettbewerb.txt").find("Status=100\r\n"), std::string::npos);
  EXPECT_EQ(Arbeitsbereich(*u.Fenster)->currentWidget(), static_cast<QWidget*>(Teil<TFWAllgemein>(*u.Fenster)));
  EXPECT_EQ(Reiter(*u.Fenster)->tabText(1), "Te&ilnehmer");

  ListeOeffnen();
  // After the start the title changes, the entry buttons are hidden and deletion is disabled.
  EXPECT_EQ(t.LabTitel->text(), "Teilnehmerliste");
  for (QPushButton* b : {t.ButtNeu, t.ButtSNR, t.ButtSetzen1}) EXPECT_FALSE(b->isVisible());
  EXPECT_TRUE(t.ButtDruck->isVisible());
  EXPECT_FALSE(t.MenuLoe->isEnabled());
  t.ListBoxTeiln->setCurrentRow(0);
  // The Delete key is refused after the start without a question, so all six stay.
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Delete);  // refused after the start, without a question
  EXPECT_EQ(Items().size(), 6);
}

TEST_F(Teilnehmerliste, AbsentRegistrationsAreDeletedOnTheFirstClickAndSeededOnTheSecond) {
  TFTeiln& t = Starten("ARunden=2\r\n", Vier);
  // Participant 2 is absent. The first click asks once, gets Ja, deletes him and asks for a check
  // without opening the seeding dialog.
  u.Bediener.Antworten = {A::Ja};
  TModalSkript setzen(*Teil<TFSetzen>(*u.Fenster));
  Klicken(t.ButtSetzen1);
  EXPECT_EQ(setzen.Gezeigt(), 0);
  EXPECT_EQ(u.Bediener.Meldungen,
            std::vector<std::string>{"Bitte Teilnehmerliste kontrollieren, dann erneute Setzaufforderung."});
  EXPECT_EQ(Items(), (QStringList{"1", "3", "4"}));
  EXPECT_EQ(Datei("Teilnehmer.txt").find("\r\n2,"), std::string::npos);

  // The second click opens the seeding dialog, and its default option seeds one pool, with
  // participant 3, ranked 2, first.
  setzen.Dann([](QDialog& d) { QTest::mouseClick(static_cast<TFSetzen&>(d).ButtSetzen, Qt::LeftButton); });
  Klicken(t.ButtSetzen1);
  EXPECT_EQ(setzen.Gezeigt(), 1);
  EXPECT_EQ(u.Z().WettPara.Status, 100);
  EXPECT_EQ(Datei("Runden1.txt"), "3=,1=,4=\r\n");
}

// A change whose participant file cannot be written is not made: list, file
// and journal stay as they were, the operator is told, and leaving the list
// writes nothing.
TEST_F(Teilnehmerliste, AParticipantFileThatCannotBeWrittenLeavesListFileAndJournalAsTheyWere) {
  TFTeiln& t = Starten("ARunden=2\r\n", Vier);
  // Every write of the participant file fails while it is blocked; its copy into a backup does not.
  struct TSperre {
    TDateiablage& ablage;
    void Setzen() {
      // The hook fails only the Anlegen step, and only for files whose names start with
      // "Teilnehmer.txt" inside Wettbewerb1. Other steps, such as the copy into a backup, go
      // through.
      ablage.StoerungSetzen([](TDateiSchritt s, const std::filesystem::path& p) {
        return s == TDateiSchritt::Anlegen && p.filename().string().starts_with("Teilnehmer.txt") &&
                       p.parent_path().filename() == "Wettbewerb1"
                   ? std::make_error_code(std::errc::permission_denied)
                   : std::error_code();
      });
    }
    void Aufheben() { ablage.StoerungSetzen({}); }
    // Clearing the hook in the destructor keeps it from outliving the test when an assertion
    // returns early.
    ~TSperre() { Aufheben(); }
  } sperre{u.Z().Ablage};
  // Reads the file after leaving the list and before reopening it, to show that leaving writes
  // nothing.
  auto verlassenUndOeffnen = [&] {
    QTabBar* tabs = Reiter(*u.Fenster);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    u.Abarbeiten();
    const std::string datei = Datei("Teilnehmer.txt");
    ListeOeffnen();
    return datei;
  };
  const std::string vorher = Datei("Teilnehmer.txt");
  // The journal may not exist; then it compares as an empty text.
  const std::string journal = u.Ordner.Existiert("Turnier/Wettbewerb1/Protokoll.txt") ? Datei("Protokoll.txt") : "";

  sperre.Setzen();
  TModalSkript anmeldung(*t.Anmelde);
  anmeldung.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    Tippen(a.EditName, "neu");
    QTest::keyClick(a.EditName, Qt::Key_Return);
  });
  Klicken(t.ButtNeu);
  // The failed write ends the batch, so only one form is shown.
  EXPECT_EQ(anmeldung.Gezeigt(), 1);  // the batch ends with the error
  ASSERT_EQ(u.Bediener.Meldungen.size(), 1u);
  EXPECT_TRUE(u.Bediener.Meldungen[0].starts_with("Teilnehmerdaten können nicht gespeichert werden"));
  EXPECT_EQ(Items(), (QStringList{"1", "2", "3", "4"}));
  QWidget* feld = t.ListBoxTeiln->viewport();
  QTest::mouseClick(feld, Qt::LeftButton, {}, Rechteck(1).topLeft() + QPoint(7, 9));
  // The failed write leaves the box unchecked and Anwesend at 0, matching the file.
  EXPECT_EQ(t.ListBoxTeiln->item(1)->checkState(), Qt::Unchecked) << "the mark shows what stands";
  EXPECT_EQ(u.Z().SucheTeiln("2")->Anwesend, 0);
  u.Bediener.Antworten = {A::Ja};
  // The click tries to delete the absent participant 2 and fails. The list stays, and the three
  // failed commands (entry, mark, deletion) make three messages.
  Klicken(t.ButtSetzen1);
  EXPECT_EQ(Items(), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(u.Bediener.Meldungen.size(), 3u);
  EXPECT_EQ(Datei("Teilnehmer.txt"), vorher);
  sperre.Aufheben();
  EXPECT_EQ(verlassenUndOeffnen(), vorher);
  EXPECT_EQ(u.Ordner.Existiert("Turnier/Wettbewerb1/Protokoll.txt") ? Datei("Protokoll.txt") : "", journal);

  // Written again, the same commands work.
  u.Bediener.Antworten = {A::Ja};
  // With the hook cleared, the same click deletes participant 2.
  Klicken(t.ButtSetzen1);
  EXPECT_EQ(Items(), (QStringList{"1", "3", "4"}));
  EXPECT_EQ(Datei("Teilnehmer.txt").find("\r\n2,"), std::string::npos);
}

TEST_F(Teilnehmerliste, TypedTextInTheSeedingDialogChoosesTheOptionItNamesOrTheFirst) {
  // Vier[1] is absent and left out, so all six are present.
  const std::vector<std::string> sechs = {Vier[0],
                                          Vier[2],
                                          Vier[3],
                                          "5,0,Dorn,Ute,1,,0,\" \",1,\" \",0",
                                          "6,0,Ernst,Udo,1,,0,\" \",1,\" \",0",
                                          "7,0,Falk,Uwe,1,,0,\" \",1,\" \",0"};
  struct TFall {
    QString text;
    size_t pools;
  };
  // "zwei" names no option, so the first one is used, giving three pools. The exact text of option
  // 1 gives two pools.
  for (const TFall& f : {TFall{"zwei", 3}, TFall{" 2 Runden:  2 x 3              =    6 Gefechte gesamt", 2}}) {
    SCOPED_TRACE(f.text.toStdString());
    // The environment stays across both cases, so the previous case's pool file is removed first.
    std::filesystem::remove(u.Ordner.Pfad() / "Turnier/Wettbewerb1/Runden1.txt");
    TFTeiln& t = Starten("ARunden=2\r\n", sechs);
    auto setzenPtr = std::make_unique<TModalSkript>(*Teil<TFSetzen>(*u.Fenster));
    TModalSkript& setzen = *setzenPtr;
    setzen.Dann([&f](QDialog& d) {
      auto& s = static_cast<TFSetzen&>(d);
      s.ComboBox1->lineEdit()->selectAll();
      QTest::keyClicks(s.ComboBox1->lineEdit(), f.text);
      QTest::mouseClick(s.ButtSetzen, Qt::LeftButton);
    });
    Klicken(t.ButtSetzen1);
    ASSERT_EQ(setzen.Gezeigt(), 1);
    const std::string runden = Datei("Runden1.txt");
    EXPECT_EQ(size_t(std::count(runden.begin(), runden.end(), '\n')), f.pools) << runden;
    setzenPtr.reset();  // before the dialog it watches goes with the window
    u.Fenster->close();
    // Closing and dropping the window lets Starten build a new one for the next case.
    u.Fenster.reset();
  }
}

TEST_F(Teilnehmerliste, TooFewParticipants) {
  TFTeiln& t = Starten("ARunden=2\r\n");
  // An empty list asks for no first number, so no input is queued.
  Klicken(t.ButtSNR);  // an empty list asks for no first number
  Klicken(t.ButtSetzen1);
  // Seeding is refused with fewer than two participants and Status stays 0.
  EXPECT_EQ(u.Bediener.Meldungen, std::vector<std::string>{"Minimal 2 Teilnehmer müssten es schon sein."});
  EXPECT_EQ(u.Z().WettPara.Status, 0);
}

TEST_F(Teilnehmerliste, LeavingTheSeedingDialogReturnsToRegistration) {
  TFTeiln& t = Starten("ARunden=2\r\n", {Vier[0], Vier[2], Vier[3]});
  TModalSkript setzen(*Teil<TFSetzen>(*u.Fenster));
  // Button1 leaves the dialog without seeding.
  setzen.Dann([](QDialog& d) { QTest::mouseClick(static_cast<TFSetzen&>(d).Button1, Qt::LeftButton); });
  Klicken(t.ButtSetzen1);
  EXPECT_EQ(setzen.Gezeigt(), 1);
  EXPECT_EQ(u.Z().WettPara.Status, 0);
  // Leaving writes nothing: the settings file is unchanged, there is no pool file, the list stays
  // shown and the tab count stays at two.
  EXPECT_EQ(Datei("Wettbewerb.txt"), "ARunden=2\r\n");
  EXPECT_FALSE(u.Ordner.Existiert("Turnier/Wettbewerb1/Runden1.txt"));
  EXPECT_EQ(Arbeitsbereich(*u.Fenster)->currentWidget(), liste);
  EXPECT_EQ(Reiter(*u.Fenster)->count(), 2);
  // Registration goes on at once: deletion works again.
  u.Bediener.Antworten = {A::Ja};
  t.ListBoxTeiln->setCurrentRow(0);
  QTest::keyClick(t.ListBoxTeiln, Qt::Key_Delete);
  // Deleting participant 1 after a Ja shows that registration goes on.
  EXPECT_EQ(Items(), (QStringList{"3", "4"}));
}
