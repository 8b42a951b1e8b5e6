#include "ui/shell/TFInplaceEdit.h"

#include <QKeyEvent>

TFInplaceEdit::TFInplaceEdit(QWidget* eltern) : QLineEdit(eltern) { hide(); }

void TFInplaceEdit::Beginnen(const QString& text) {
  alterText_ = text;
  setText(text);
  aktiv_ = true;
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

void TFInplaceEdit::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    Beenden();
    return;
  }
  if (ereignis->key() == Qt::Key_Escape) {
    setText(alterText_);
    Beenden();
    return;
  }
  QLineEdit::keyPressEvent(ereignis);
}

void TFInplaceEdit::focusOutEvent(QFocusEvent* ereignis) {
  QLineEdit::focusOutEvent(ereignis);
  Beenden();
}

void TFInplaceEdit::Beenden() {
  if (!aktiv_) return;
  aktiv_ = false;
  hide();
  emit Verlassen(text());
}
