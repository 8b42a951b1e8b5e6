/*
 * An edit field laid over a label or button: Beginnen shows it with its text selected, and Return,
 * Enter, Escape (old text restored) or loss of focus hides it and emits Verlassen.
 */
#include "ui/shell/TFInplaceEdit.h"

#include <QKeyEvent>

TFInplaceEdit::TFInplaceEdit(QWidget* eltern) : QLineEdit(eltern) { hide(); }

void TFInplaceEdit::Beginnen(const QString& text, QWidget* danach) {
  alterText_ = text;
  danach_ = danach;
  setText(text);
  aktiv_ = true;
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

void TFInplaceEdit::keyPressEvent(QKeyEvent* ereignis) {
  const bool fertig = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
  const bool zurueck = ereignis->key() == Qt::Key_Escape;
  if (fertig || zurueck) {
    if (zurueck) setText(alterText_);
    Beenden();
    if (danach_) danach_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QLineEdit::keyPressEvent(ereignis);
}

void TFInplaceEdit::focusOutEvent(QFocusEvent* ereignis) {
  QLineEdit::focusOutEvent(ereignis);
  Beenden();
}

void TFInplaceEdit::Beenden() {
  // Hiding the focused field makes it lose focus, which calls Beenden again; aktiv_ is already
  // false then, so Verlassen is emitted once.
  if (!aktiv_) return;
  aktiv_ = false;
  hide();
  emit Verlassen(text());
}
