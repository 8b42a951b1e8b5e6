/*
 * Keeps a line edit to one line and to characters that NachAnsi accepts. Line breaks are replaced
 * at once. Any other refused character reverts the field to the last accepted text, with a beep
 * and a tooltip naming the character.
 */
#include "ui/common/QtAnsiEingabe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QToolTip>

#include "model/state/Bediener.h"
#include "ui/common/QtText.h"

namespace {

QString ErstesFremdesZeichen(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    // A surrogate pair is tested as one character, so a character outside the basic plane is named
    // whole and not as half a pair.
    int laenge = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QString zeichen = text.mid(i, laenge);
    if (!NachAnsi(zeichen)) return zeichen;
    // Skips the low surrogate of a pair just tested.
    i += laenge - 1;
  }
  return {};
}

}  // namespace

QString Einzeilig(const QString& text) {
  QString aus;
  aus.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    // The CR of a CR LF pair is dropped, so "a\r\nb" becomes "a b" and not "a  b".
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    if (c == u'\r' || c == u'\n' || c == u'\t')
      aus += u' ';
    else if (c.unicode() >= 32)
      aus += c;
  }
  return aus;
}

void AnsiEingabeSichern(QLineEdit* edit, TBediener& bediener) {
  // The last accepted text lives on the heap and is shared by the handler; it is deleted when the
  // edit is destroyed.
  auto* letzterGueltiger = new QString(edit->text());
  QObject::connect(edit, &QObject::destroyed, [letzterGueltiger] { delete letzterGueltiger; });
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, &bediener, letzterGueltiger](const QString& text) {
    // A copied spreadsheet cell ends in CR LF; in a file a line break would split the record.
    QString einzeilig = Einzeilig(text);
    if (einzeilig != text) {
      // The cursor moves back by the number of characters removed: text of 10, one line of 9,
      // cursor at 10 gives 9.
      int cursor = std::max(0, edit->cursorPosition() - int(text.size() - einzeilig.size()));
      edit->setText(einzeilig);  // comes back here for the Windows-1252 check
      edit->setCursorPosition(std::min(cursor, int(edit->text().size())));
      return;
    }
    QString fremd = ErstesFremdesZeichen(text);
    if (fremd.isEmpty()) {
      *letzterGueltiger = text;
      return;
    }
    // The cursor moves back by how much longer the refused text is than the restored one, and
    // never past its end.
    int cursor = std::max(0, edit->cursorPosition() - int(text.size() - letzterGueltiger->size()));
    edit->setText(*letzterGueltiger);
    edit->setCursorPosition(std::min(cursor, int(letzterGueltiger->size())));
    // A beep and a hint beside the field: a message box would take the keys typed next.
    bediener.Piep();
    QToolTip::showText(
        edit->mapToGlobal(QPoint(0, edit->height())),
        "Das Zeichen „" + fremd + "“ kann in den Turnierdateien nicht gespeichert werden und wurde nicht übernommen.",
        edit, QRect(), 5000);
  });
}

void AnsiEingabeSichern(QComboBox* box, TBediener& bediener) {
  // Only an editable combo box has a line edit; otherwise nothing is guarded.
  if (box->lineEdit()) AnsiEingabeSichern(box->lineEdit(), bediener);
}
