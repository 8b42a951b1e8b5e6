/*
 * Shortens a fixed-width push button's caption only when painting and gives a matching tooltip.
 * Gekuerzt compares the caption's width with the button width less Innenrand. paintEvent and event
 * both ask it, so the drawn caption and the tooltip agree.
 */
#include "ui/common/TFKurzKnopf.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace {

constexpr int Innenrand = 10;  // padding and border of the caption

}  // namespace

TFKurzKnopf::TFKurzKnopf(int breite, QWidget* eltern) : QPushButton(eltern) { setFixedWidth(breite); }

// Example: a 100-pixel button leaves 90 pixels for the caption.
int TFKurzKnopf::Textbreite() const { return width() - Innenrand; }

bool TFKurzKnopf::Gekuerzt() const { return fontMetrics().horizontalAdvance(text()) > Textbreite(); }

void TFKurzKnopf::paintEvent(QPaintEvent* ereignis) {
  if (!Gekuerzt()) {
    QPushButton::paintEvent(ereignis);
    return;
  }
  QStyleOptionButton option;
  initStyleOption(&option);
  // Only the option's copy is shortened; text() keeps the whole caption.
  option.text = fontMetrics().elidedText(text(), Qt::ElideRight, Textbreite());
  QStylePainter maler(this);
  maler.drawControl(QStyle::CE_PushButton, option);
}

bool TFKurzKnopf::event(QEvent* ereignis) {
  // A tooltip set by the caller takes precedence. Otherwise the event is consumed even when no
  // tooltip is shown.
  if (ereignis->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    if (Gekuerzt())
      QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QPushButton::event(ereignis);
}
