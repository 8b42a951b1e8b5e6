/*
 * Lets a label shrink below its text's width and paints a shortened copy of the text once it no
 * longer fits, with the full text as tooltip. minimumSizeHint caps the minimum width so layouts
 * may narrow the label. Gekuerzt decides whether the text is cut, and both paintEvent and event
 * ask it.
 */
#include "ui/common/TFKurzLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TFKurzLabel::TFKurzLabel(QWidget* eltern) : QLabel(eltern) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // With plain text, text() is exactly what is measured and drawn.
  setTextFormat(Qt::PlainText);
}

QSize TFKurzLabel::minimumSizeHint() const {
  QSize groesse = QLabel::minimumSizeHint();
  const QMargins rand = contentsMargins();
  // The minimum is at most three wide letters and an ellipsis plus the margins. A shorter text
  // keeps its own smaller minimum.
  groesse.setWidth(std::min(groesse.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…")) + rand.left() +
                                                 rand.right() + 2 * margin()));
  return groesse;
}

bool TFKurzLabel::Gekuerzt() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

void TFKurzLabel::paintEvent(QPaintEvent* ereignis) {
  if (!Gekuerzt()) {
    QLabel::paintEvent(ereignis);
    return;
  }
  // QFrame's paint draws the frame only; QLabel's would paint the full text under the shortened
  // one.
  QFrame::paintEvent(ereignis);  // background and border of a style sheet
  QPainter maler(this);
  const QRect platz = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString kurz = fontMetrics().elidedText(text(), Qt::ElideRight, platz.width());
  // visualAlignment swaps left and right in right-to-left layouts.
  style()->drawItemText(&maler, platz, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                        isEnabled(), kurz, foregroundRole());
}

bool TFKurzLabel::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    if (Gekuerzt())
      QToolTip::showText(hilfe->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QLabel::event(ereignis);
}
