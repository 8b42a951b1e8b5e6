/*
 * Tests the registration dialog on its own, without the main window. The fixture builds a state
 * over a temporary folder with a scripted operator, gives it nation and club catalogues, and
 * constructs the dialog and a modal script for it. Each test queues steps with skript.Dann and
 * then calls exec(). The step runs while the dialog is shown and closes it with Enter, Escape or a
 * button. The test then checks the participant buffer, the catalogue files and the operator's
 * questions and messages. Tippen sends characters beyond ASCII as key events that carry their
 * text, and Eintraege reads a combo box's items in order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/QtModalSkript.h"
#include "support/TempOrdner.h"
#include "ui/participants/TFAnmelde.h"

namespace {

using A = TBediener::Antwort;

// Members are built in declaration order: the state needs the folder's path and the operator, the
// dialog needs the state, and the script needs the dialog.
struct Anmeldedialog : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TFAnmelde dialog{z, nullptr};
  TModalSkript skript{dialog};

  Anmeldedialog() {
    // Catalogue lines read "number=code,name". The buffer stores the number, so Nation "4" shows
    // FRA and a typed "aut" becomes "2".
    z.NationKatalog.Zeilen = {"1=GER,Deutschland", "2=AUT,\xD6sterreich", "4=FRA,Frankreich"};
    z.VereinKatalog.Zeilen = {"1=TSV M\xFCnchen", "2=FC Bonn"};
  }
  // keyClicks knows ASCII only; other characters arrive as key events with their text.
  static void Tippen(QWidget* feld, const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 0x80)
        QTest::keyClick(feld, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  // Return triggers the default OK button.
  static void Enter(QWidget* feld) { QTest::keyClick(feld, Qt::Key_Return); }
  static QStringList Eintraege(QComboBox* box) {
    QStringList texte;
    for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
    return texte;
  }
};

}  // namespace

TEST_F(Anmeldedialog, LooksAsTheOperatorKnowsIt) {
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dialog.LabKopf->text(), "Teilnehmerangaben");
  EXPECT_EQ(dialog.ButtOK->text(), "OK");
  EXPECT_EQ(dialog.ButtCancel->text(), "Abbruch");
  EXPECT_TRUE(dialog.ButtOK->isDefault());
  // Both boxes carry the same one-entry menu, and their line edits ask for a custom context menu
  // instead of the standard one.
  for (QComboBox* box : {dialog.ComboNat, dialog.ComboVer}) {
    auto* menu = box->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Vereinskurznamen bearbeiten");
    EXPECT_EQ(box->lineEdit()->contextMenuPolicy(), Qt::CustomContextMenu);
  }
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    Tippen(a.EditName, "abcdefghijklmnopqrstuvwxyz");
    Tippen(a.EditRL, "123456");
    Tippen(a.EditEMail, QString(40, 'm'));
    EXPECT_EQ(a.EditName->text().size(), 22);
    // The field opens with "0" and takes four characters, so typing "123456" leaves "0123". The
    // name is cut at 22 characters and the e-mail at 30.
    EXPECT_EQ(a.EditRL->text(), "0123");  // opened with "0"
    EXPECT_EQ(a.EditEMail->text().size(), 30);
    // Escape rejects the dialog, so nothing reaches the buffer.
    QTest::keyClick(a.EditName, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(z.TeilnPuffer.Name, "");
}

TEST_F(Anmeldedialog, OpensFromTheBufferAndAnUntouchedOkCancels) {
  // A Swedish locale files Ö after Z; the boxes must not follow it.
  struct TZurueck {
    QLocale vorher;
    // Restores the previous default locale on leaving the test, also when an expectation fails.
    ~TZurueck() { QLocale::setDefault(vorher); }
  } zurueck{QLocale()};
  // In a Swedish locale Ö would sort after Z. The expected club order puts "Ötztaler FC" between
  // "FC Bonn" and "TSV München", so the boxes sort the same under any locale.
  QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
  z.VereinKatalog.Zeilen.push_back("3=\xD6tztaler FC");
  z.VereinKatalog.Zeilen.push_back("5=Z\xFCrcher SV");
  // Nation "4" must appear as FRA and Verein "2" as FC Bonn when the dialog opens.
  z.TeilnPuffer = {
      .ID = "3", .SNR = 7, .RLPlatz = 12, .Verein = "2", .Nation = "4", .Name = "Abel", .Vorname = "Eva", .EMail = ""};
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    EXPECT_EQ(a.EditName->text(), "Abel");
    EXPECT_EQ(a.EditVor->text(), "Eva");
    EXPECT_EQ(a.ComboNat->currentText(), "FRA");
    EXPECT_EQ(a.ComboVer->currentText(), "FC Bonn");
    EXPECT_EQ(a.EditRL->text(), "12");
    EXPECT_EQ(a.EditSNR->text(), "7");
    EXPECT_EQ(Eintraege(a.ComboNat), (QStringList{"AUT", "FRA", "GER"}));
    EXPECT_EQ(Eintraege(a.ComboVer),
              (QStringList{"FC Bonn", "\u00d6tztaler FC", "TSV M\u00fcnchen", "Z\u00fcrcher SV"}));
    // OK on a form nobody changed rejects the dialog, so the buffer keeps its values and no
    // question is asked.
    Enter(a.EditName);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(z.TeilnPuffer.Name, "Abel");
  EXPECT_EQ(z.TeilnPuffer.Verein, "2");
  EXPECT_TRUE(bediener.Fragen.empty());
}

TEST_F(Anmeldedialog, TypedEntryIsNormalisedAndResolved) {
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    // Each part of a name starts upper case, also after a hyphen or space: "müller-lüdenscheidt"
    // becomes "Müller-Lüdenscheidt" and "hans peter" becomes "Hans Peter".
    Tippen(a.EditName, "m\u00fcller-l\u00fcdenscheidt");
    Tippen(a.EditVor, "hans peter");
    Tippen(a.ComboNat->lineEdit(), "aut");
    // The club is found in the catalogue whatever the case, here as club 1.
    Tippen(a.ComboVer->lineEdit(), "tsv m\u00fcnchen");
    // Selecting first makes the typing replace the opening "0"; the spaces around " 12 " are
    // dropped to give 12.
    a.EditRL->selectAll();
    Tippen(a.EditRL, " 12 ");
    // The e-mail is stored as typed, without case changes.
    Tippen(a.EditEMail, "Hans@Example.org");
    Enter(a.EditEMail);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  const TTeiln& t = z.TeilnPuffer;
  EXPECT_EQ(t.Name,
            "M\xFCller-L\xFC"
            "denscheidt");
  EXPECT_EQ(t.Vorname, "Hans Peter");
  EXPECT_EQ(t.Nation, "2");
  EXPECT_EQ(t.Verein, "1");
  EXPECT_EQ(t.RLPlatz, 12);
  EXPECT_EQ(t.EMail, "Hans@Example.org");
  EXPECT_TRUE(bediener.Fragen.empty());
}

TEST_F(Anmeldedialog, RefusedNumbersAndAnEmptyNameKeepTheDialogOpen) {
  skript.Dann([this](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    a.EditRL->selectAll();
    // With the name still empty, Enter keeps the dialog open, shows a message and moves the focus
    // to the name.
    Tippen(a.EditRL, "12");
    Enter(a.EditRL);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.focusWidget(), a.EditName);
    EXPECT_EQ(bediener.Meldungen, std::vector<std::string>{"Bitte den Namen des Teilnehmers eingeben."});
    bediener.Meldungen.clear();
    Tippen(a.EditName, "Abel");
    a.EditRL->selectAll();
    // 1000 is refused with a message and the buffer keeps 0; 999 is then accepted.
    Tippen(a.EditRL, "1000");
    Enter(a.EditRL);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(bediener.Meldungen, std::vector<std::string>{"Maximum für RL ist 999"});
    EXPECT_EQ(z.TeilnPuffer.RLPlatz, 0);
    a.EditRL->selectAll();
    Tippen(a.EditRL, "999");
    QTest::mouseClick(a.ButtOK, Qt::LeftButton);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(z.TeilnPuffer.RLPlatz, 999);
}

TEST_F(Anmeldedialog, UnknownNationIsAddedAndUnknownClubRefused) {
  // Ja answers the nation question and Nein the club question.
  bediener.Antworten = {A::Ja, A::Nein};
  skript.Dann([this](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    Tippen(a.EditName, "Abel");
    // BEL is unknown. Accepting it appends "3=BEL" to Nationen.txt, 3 being the number free
    // between the catalogue's 2 and 4, and puts it into the box at once.
    Tippen(a.ComboNat->lineEdit(), "bel");
    Tippen(a.ComboVer->lineEdit(), "sc lyon");
    Enter(a.EditName);
    EXPECT_EQ(bediener.Fragen,
              (std::vector<std::string>{"Nation unbekannt. Neu aufnehmen?", "Verein unbekannt. Neu aufnehmen?"}));
    EXPECT_TRUE(a.isVisible());
    // The refused club keeps the dialog open with the focus on the club box, and Vereine.txt is
    // never written.
    EXPECT_EQ(a.focusWidget(), a.ComboVer);
    // The nation stays upper-cased in its box, the club as typed; the new nation is at once in
    // box, catalogue and file.
    EXPECT_EQ(a.ComboNat->currentText(), "BEL");
    EXPECT_EQ(a.ComboVer->currentText(), "sc lyon");
    EXPECT_EQ(Eintraege(a.ComboNat), (QStringList{"AUT", "BEL", "FRA", "GER"}));
    EXPECT_EQ(ordner.Lesen("Nationen.txt"),
              "1=GER,Deutschland\r\n2=AUT,\xD6sterreich\r\n4=FRA,Frankreich\r\n3=BEL\r\n");
    EXPECT_FALSE(ordner.Existiert("Vereine.txt"));
    QTest::mouseClick(a.ButtCancel, Qt::LeftButton);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  // Cancelling leaves the buffer empty, but the new nation stays in the catalogue.
  EXPECT_EQ(z.TeilnPuffer.Name, "");

  // The next showing offers the new nation from the box without a question.
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    EXPECT_EQ(Eintraege(a.ComboNat), (QStringList{"AUT", "BEL", "FRA", "GER"}));
    // Index 1 is BEL in the sorted box.
    a.ComboNat->setCurrentIndex(1);
    Tippen(a.EditName, "Abel");
    Enter(a.EditName);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(z.TeilnPuffer.Nation, "3");
  // Still two questions, so BEL was found in the catalogue without asking again.
  EXPECT_EQ(bediener.Fragen.size(), 2u);
}

TEST_F(Anmeldedialog, CharactersTheFilesCannotHoldAreRefused) {
  skript.Dann([this](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    // Ł has no Windows-1252 byte, ž has. The refusal restores the text, which
    // must not make the typing before it count as untouched.
    // No message box takes the keys typed next: a beep and a hint beside the field.
    Tippen(a.EditName, "\u00f3d\u017e\u0141x");
    EXPECT_EQ(a.EditName->text(), "\u00f3d\u017ex");
    EXPECT_TRUE(bediener.Meldungen.empty());
    EXPECT_EQ(bediener.Pieps, 1);
    EXPECT_EQ(a.focusWidget(), a.EditName);
    EXPECT_TRUE(QToolTip::text().contains("\u0141")) << QToolTip::text().toStdString();
    // Removing the x leaves "ódž". The name starts upper case and is stored in the files'
    // single-byte encoding, which the expected bytes show.
    a.EditName->backspace();
    Enter(a.EditName);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(z.TeilnPuffer.Name,
            "\xD3"
            "d\x9E");  // capitalised ó
}

TEST_F(Anmeldedialog, PastedSpreadsheetCellsBecomeOneLineFields) {
  skript.Dann([](QDialog& d) {
    auto& a = static_cast<TFAnmelde&>(d);
    auto einfuegen = [](QLineEdit* feld, const QString& text) {
      QApplication::clipboard()->setText(text);
      QTest::keySequence(feld, QKeySequence::Paste);
    };
    // A pasted line break becomes one space, so "anna\r\nzweite" is stored as "Anna Zweite".
    einfuegen(a.EditName, "anna\r\nzweite");
    // The NUL does not survive the paste: four of the five characters remain.
    einfuegen(a.EditVor, QString::fromUtf16(u"Eva\0X", 5));
    // The tab becomes a space, and "FC Bonn" is found as club 2 without a question.
    einfuegen(a.ComboVer->lineEdit(), "FC\tBonn");
    // The trailing line break also becomes one space, which stays in the stored e-mail.
    einfuegen(a.EditEMail, "eva@example.org\r\n");
    Enter(a.EditName);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  const TTeiln& t = z.TeilnPuffer;
  EXPECT_EQ(t.Name, "Anna Zweite");
  EXPECT_EQ(t.Vorname.size(), 4u);
  EXPECT_EQ(t.Verein, "2");
  EXPECT_EQ(t.EMail, "eva@example.org ");
  EXPECT_TRUE(bediener.Fragen.empty());
}
