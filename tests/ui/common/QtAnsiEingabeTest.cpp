/*
 * Checks that a line edit guarded by AnsiEingabeSichern turns pasted multi-line or control-laden
 * text into one line at the cursor, and that it refuses a paste holding a character the files
 * cannot hold. Each case pastes through the real clipboard and the Paste key sequence, then checks
 * the text, the cursor and what the scripted operator was told. The last test reaches the modal
 * input box of TQtBediener::Eingabe from a zero-delay timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QTimer>

#include "support/BedienerSkript.h"
#include "ui/common/QtAnsiEingabe.h"
#include "ui/common/QtBediener.h"

namespace {

// Goes through the clipboard and the Paste shortcut, so the text takes the same path as an
// operator's paste and not the path of setText.
void PerZwischenablage(QLineEdit* feld, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keySequence(feld, QKeySequence::Paste);
}

struct TEinfuegeFall {
  const char* Name;
  QString Eingefuegt;
  QString Danach;
};

void PrintTo(const TEinfuegeFall& fall, std::ostream* os) { *os << fall.Name; }

// Traced cases: "a\r\rb\n\nc" gives "a  b  c", so each lone CR and each LF becomes one space;
// "Anna\r\nZweite" gives "Anna Zweite", so a CR LF pair counts once; a tab becomes a space; NUL,
// 0x01, ESC and 0x1F vanish.
const TEinfuegeFall EinfuegeFaelle[] = {
    {"SpreadsheetCells", QString("Anna\r\nZweite\rDritte\tTab\r\n"), "Anna Zweite Dritte Tab "},
    {"Nul", QString::fromUtf16(u"WONG\0X", 6), "WONGX"},
    {"ALineThatLooksLikeAKey", "Florett Damen\nStatus=200", "Florett Damen Status=200"},
    {"OtherControls",
     QString::fromUtf16(u"\x01"
                        "A\x1b"
                        "B\x1f",
                        5),
     "AB"},
    {"LoneCrThenLf", "a\r\rb\n\nc", "a  b  c"},
};

class Einfuegen : public ::testing::TestWithParam<TEinfuegeFall> {};

}  // namespace

TEST_P(Einfuegen, APastedTextBecomesOneLineInTheField) {
  TBedienerSkript bediener;
  QLineEdit feld;
  AnsiEingabeSichern(&feld, bediener);
  feld.setText("[]");
  // The cursor sits between the brackets, so the inserted text must land there, and the cursor
  // must end behind it: a 5-character result leaves it at 6.
  feld.setCursorPosition(1);
  PerZwischenablage(&feld, GetParam().Eingefuegt);
  EXPECT_EQ(feld.text(), "[" + GetParam().Danach + "]");
  EXPECT_EQ(feld.cursorPosition(), 1 + GetParam().Danach.size());
  EXPECT_EQ(bediener.Meldungen, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Faelle, Einfuegen, ::testing::ValuesIn(EinfuegeFaelle),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Einfuegen, AControlBesideACharacterTheFilesCannotHoldLeavesTheFieldAsItWas) {
  TBedienerSkript bediener;
  QLineEdit feld;
  AnsiEingabeSichern(&feld, bediener);
  feld.setText("Köln");
  feld.selectAll();
  // The CR LF alone would be accepted; the "Ł" beside it rejects the whole paste with one beep, no
  // message box, and a tooltip quoting the character.
  PerZwischenablage(&feld, QString::fromUtf8("Łódź\r\n"));
  EXPECT_EQ(feld.text(), QString::fromUtf8("Köln"));
  EXPECT_TRUE(bediener.Meldungen.empty());
  EXPECT_EQ(bediener.Pieps, 1);
  EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("„Ł“"))) << QToolTip::text().toStdString();
}

TEST(Einfuegen, TheInputBoxKeepsItsAnswerOneLine) {
  TQtBediener bediener;
  bool eingefuegt = false;
  // Eingabe blocks in the dialog's own event loop, so the work is queued beforehand; it runs
  // inside that loop and picks the visible QInputDialog among the top-level widgets.
  QTimer::singleShot(0, [&] {
    QInputDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    auto* feld = dialog->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->selectAll();
    PerZwischenablage(feld, "12\r\n");
    eingefuegt = true;
    dialog->accept();
  });
  // "12\r\n" comes back as "12 ": the trailing CR LF turns into one space here as well.
  EXPECT_EQ(bediener.Eingabe("Startnummern vergeben", "beginnen mit", "1"), "12 ");
  EXPECT_TRUE(eingefuegt);
}
